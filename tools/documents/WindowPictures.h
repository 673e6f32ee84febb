#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <memory>

#include "core/app/ProductRegistry.h"

namespace corlinth::documents {

// Pictures of one product's windows for its help document, taken offscreen from a run of the
// program itself: the product chosen on the selection window, one of its example documents
// opened from the folder the examples were written to, and the window that shows what the
// help explains. What a picture shows is named as
//
//   window     the product's editor with the example open
//   N          the example's N-th setting in its dialog: Edit Setting on the N-th setting of a
//              text document, a double-click on row N of the routing list, or on the box of
//              channel N of the velocity curves
//   user       the velocity unit's User Curve dialog
//
// A picture that cannot be taken as named stops the generator.
class WindowPictures {
  public:
    WindowPictures(const ProductRecord& product, const QDir& examples);
    ~WindowPictures();
    WindowPictures(const WindowPictures&) = delete;
    WindowPictures& operator=(const WindowPictures&) = delete;

    // The picture, drawn at twice the window's size so that it prints sharply; its device
    // pixel ratio says so.
    QImage take(const QString& exampleResource, const QString& what);

  private:
    class Run;
    std::unique_ptr<Run> m_run;
};

}  // namespace corlinth::documents

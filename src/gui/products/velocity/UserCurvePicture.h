#pragma once

#include <QWidget>

#include "core/products/velocity/UserCurve.h"

namespace corlinth::gui {

// The velocity window's small picture of the user curve, 89 by 89 pixels.
class UserCurvePicture : public QWidget {
    Q_OBJECT
  public:
    explicit UserCurvePicture(QWidget* parent = nullptr);

    void setCurve(const UserCurve& curve);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    UserCurve m_curve;
};

}  // namespace corlinth::gui

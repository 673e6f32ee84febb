#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <functional>

#include "core/app/ProductRegistry.h"

namespace corlinth::documents {

// The help document of a product, written as a PDF from its text source "<Product>.md" in
// `sources`. The source is Markdown with a few lines of our own, each alone on its line:
//
//   @include NAME.md      the text of another source file, read the same way
//   @set NAME TEXT        {{NAME}} stands for TEXT from here on; {{product}} is preset
//   @dialog ROLE          the dialog "T" + product + ROLE as the program builds it: caption,
//                         heading, its lists and their items, and what OK writes when the
//                         dialog is left as it opens
//   @picture EXAMPLE WHAT CAPTION
//                         a picture of the program's window WHAT (see WindowPictures) showing
//                         the example document of resource name EXAMPLE, with its caption
//                         under it
//
// so that the help quotes the dialogs and their texts exactly as the program shows them.
using PictureSource = std::function<QImage(const QString& example, const QString& what)>;
void writeHelpDocument(const ProductRecord& product, const QDir& sources, const QString& path,
                       const PictureSource& pictures);

}  // namespace corlinth::documents

/*
 * Gives the structured editors' windows a grey palette and picks their fonts by platform mode. In
 * Mac mode, fixed fonts from structuredMacLabelFont and structuredMacListFont are turned into Qt
 * fonts by qtFont; otherwise each font starts from the window's own. The functions keep no state,
 * so they can be called in any order.
 */
#include "gui/products/StructuredLook.h"

#include <QPalette>
#include <QWidget>

#include "core/products/StructuredFrame.h"
#include "gui/app/QtText.h"

namespace corlinth::gui::structuredlook {

void paintBackground(QWidget& window) {
    QPalette palette = window.palette();
    const QColor grey(structuredBackgroundGrey, structuredBackgroundGrey, structuredBackgroundGrey);
    palette.setColor(QPalette::Window, grey);
    palette.setColor(QPalette::Button, grey);
    window.setPalette(palette);
    // A plain QWidget does not paint its Window colour unless auto-fill is on, so without this the
    // grey would not show.
    window.setAutoFillBackground(true);
}

QFont headingFont(PlatformMode mode, const QFont& windowFont) {
    if (mode == PlatformMode::Mac) {
        return qtFont(structuredMacLabelFont(true));
    }
    QFont font = windowFont;
    font.setBold(true);
    return font;
}

namespace {

// A label or list inside a bold group title would inherit the bold weight unless its own font
// says otherwise.
QFont regular(QFont font) {
    font.setBold(false);
    return font;
}

}  // namespace

QFont labelFont(PlatformMode mode, const QFont& windowFont) {
    return regular(mode == PlatformMode::Mac ? qtFont(structuredMacLabelFont(false)) : windowFont);
}

QFont buttonFont(PlatformMode mode, const QFont& windowFont) {
    return mode == PlatformMode::Mac ? headingFont(mode, windowFont) : regular(windowFont);
}

QFont listFont(PlatformMode mode, const QFont& windowFont) {
    return regular(mode == PlatformMode::Mac ? qtFont(structuredMacListFont()) : windowFont);
}

}  // namespace corlinth::gui::structuredlook

#pragma once

#include <QFont>
#include <QStringList>

#include "core/app/FixedTexts.h"
#include "gui/app/QtText.h"

class QWidget;

namespace corlinth::gui::structuredlook {

// The look the windows and dialogs of the two structured editors share.

// The grey background, RGB (240, 240, 240), for a window and everything on it.
void paintBackground(QWidget& window);

// Headings ("SETTINGS:", "COMMENTS:", group titles) are bold; Mac mode writes them and the
// other labels in Arial 10. Outside Mac mode a label keeps the window's font.
QFont headingFont(PlatformMode mode, const QFont& windowFont);
QFont labelFont(PlatformMode mode, const QFont& windowFont);
// Buttons: bold Arial 10 in Mac mode, the window's font (never a bold group's) elsewhere.
QFont buttonFont(PlatformMode mode, const QFont& windowFont);
// The velocity windows' lists: MS Sans Serif 8 in Mac mode.
QFont listFont(PlatformMode mode, const QFont& windowFont);

// A list's entries, from the core's texts (strings or string views).
QStringList listItems(const auto& texts) {
    QStringList items;
    for (const auto& text : texts) {
        items << qt(text);
    }
    return items;
}

}  // namespace corlinth::gui::structuredlook

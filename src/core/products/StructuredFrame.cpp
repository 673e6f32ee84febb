#include "core/products/StructuredFrame.h"

#include "core/products/StructuredTexts.h"

namespace corlinth {

StructuredEditMenu structuredEditMenu(const StructuredEditState& s) {
    StructuredEditMenu menu;
    menu.undo = s.canUndo;
    if (s.settingCommands) {
        // Cut, Copy and Delete always have something to act on: the comments' selection or
        // the selected row. Paste needs what the target takes: text for the comments, a
        // setting of this program's own for the list.
        menu.cut = true;
        menu.copy = true;
        menu.remove = true;
        menu.paste = s.commentsFocused ? s.clipboardHasText : s.clipboardHoldsSetting;
        return menu;
    }
    menu.cut = s.commentsFocused;
    menu.copy = s.commentsFocused;
    menu.remove = s.commentsFocused;
    menu.paste = s.commentsFocused && s.clipboardHasText;
    return menu;
}

std::string structuredProposedName(std::string_view product) {
    return std::string(product) + std::string(texts::proposedNameSuffix);
}

std::uint64_t structuredSaveSpaceNeeded(std::size_t fileSize) {
    // The track length counts everything after the first 22 bytes of the file.
    return static_cast<std::uint64_t>(fileSize) + 2;
}

FontSpec structuredMacLabelFont(bool bold) {
    return {"Arial", 10, bold};
}

FontSpec structuredMacListFont() {
    return {"MS Sans Serif", 8};
}

}  // namespace corlinth

/*
 * Builds the editor captions that depend on a product name, and gives a chosen file name an
 * extension when it has none.
 */
#include "core/document/EditorTexts.h"

#include "core/document/EditorProfile.h"

namespace corlinth::editor_texts {

std::string windowTitle(std::string_view product, std::string_view fileNameWithoutFolder) {
    std::string title = "Quarnell ";
    title += product;
    title += " Corlinth - ";
    if (fileNameWithoutFolder.empty()) {
        title += "[Untitled]";
    } else {
        title += fileNameWithoutFolder;
    }
    return title;
}

std::string programItem(std::string_view product) {
    const EditorProfile* profile = editorProfile(product);
    // A profile's own programItem wins; unknown products and profiles without one get the default
    // wording.
    const std::string item = profile != nullptr && !profile->programItem.empty()
                                 ? std::string(profile->programItem)
                                 : "Program the " + std::string(product) + "...";
    // Padded like macMenuCaption: five blanks before the item, eight after it.
    return "     " + item + "        ";
}

std::string helpItem(std::string_view product) {
    return std::string(product) + " Corlinth Help...";
}

std::string proposedDocumentName(std::string_view product) {
    return std::string(product) + " Settings.rtf";
}

std::string proposedMidiName(std::string_view product) {
    return std::string(product) + " Settings.mid";
}

std::string macMenuCaption(std::string_view caption) {
    return "     " + std::string(caption) + "        ";
}

std::string withExtension(std::string_view path, std::string_view extension) {
    // Only the last path component is checked, so a dot in a folder name does not count:
    // withExtension("old.docs/Settings", "rtf") gives "old.docs/Settings.rtf".
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Any dot in the name, even a leading one, counts as an extension and leaves the path
    // unchanged.
    if (name.find('.') != std::string_view::npos) {
        return std::string(path);
    }
    return std::string(path) + "." + std::string(extension);
}

}  // namespace corlinth::editor_texts

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/FixedTexts.h"

namespace corlinth {

// What the windows of the two structured editors (routing and velocity) share beyond their
// documents: which Edit items can be chosen, the name an untitled document is offered under
// and the room a save needs.

// Where the Edit items act. The routing editor's items act on the comments while the
// comments editor has the focus and on the selected setting otherwise; the velocity editor's
// act on the comments only.
struct StructuredEditState {
    bool settingCommands = false;        // the editor has settings to cut, copy and paste
    bool commentsFocused = false;        // the comments editor has the focus
    bool clipboardHasText = false;       // the system clipboard holds text
    bool clipboardHoldsSetting = false;  // a setting was copied or cut last
    bool canUndo = false;
};

struct StructuredEditMenu {
    bool undo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool remove = false;  // "Delete"

    bool operator==(const StructuredEditMenu&) const = default;
};

StructuredEditMenu structuredEditMenu(const StructuredEditState& state);

// "Daskin Settings.MID": the name a Save As of an untitled document offers.
std::string structuredProposedName(std::string_view product);

// The free space a save asks for: the track length plus 24 bytes, which comes to the whole
// file's size plus 2.
std::uint64_t structuredSaveSpaceNeeded(std::size_t fileSize);

// The windows' and dialogs' background, RGB (240, 240, 240).
inline constexpr int structuredBackgroundGrey = 240;

// Mac mode's fonts: labels, boxes and buttons in Arial 10 (headings and buttons bold), the
// velocity windows' lists in MS Sans Serif 8.
FontSpec structuredMacLabelFont(bool bold);
FontSpec structuredMacListFont();

}  // namespace corlinth

#pragma once

#include <string_view>

// Texts the two structured editors (routing and velocity) share.
namespace corlinth::texts {

inline constexpr std::string_view settingsChangedPrompt =
    "The settings have changed. Do you want to save the changes?";
inline constexpr std::string_view commentsChangedPrompt =
    "The comments has changed. Do you want to save the changes?";
inline constexpr std::string_view commentsHeading = "COMMENTS:";
// The Edit menu's Paste item carries blanks after its caption, as the menu has always shown it.
inline constexpr std::string_view pasteItem = "Paste     ";
// An untitled document is offered as the product's name followed by this.
inline constexpr std::string_view proposedNameSuffix = " Settings.MID";

}  // namespace corlinth::texts

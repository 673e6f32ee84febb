#pragma once

#include <string_view>

#include "core/products/common/SettingForm.h"

namespace corlinth {

// The System Exclusive entry popup of the footswitch and relay units' dialogs, as the rules of
// the dialog whose text field `field` it fills (the field's `entryPopup` names the window):
// - the dialog becoming active with the field empty opens the popup at once with an empty
//   entry (pending action 4), and Cancel then closes the dialog as well;
// - a click in the field opens the popup with the field's text (pending action 5), and Cancel
//   then leaves the text as it was;
// - a good entry, normalised by `systest`, fills the field.
void attachSysexEntryPopup(SettingForm& form, std::string_view field);

namespace sysexPopupActions {
inline constexpr int openedByItself = 4;
inline constexpr int openedByClick = 5;
}  // namespace sysexPopupActions

}  // namespace corlinth

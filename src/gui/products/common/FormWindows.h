#pragma once

#include <string_view>

namespace corlinth::gui {

class WindowFactory;

// Registers the windows of a text product that its catalogue describes as data: every setting
// dialog as a SettingDialog and every entry popup as an EntryPopupDialog, under the window
// names of the product table.
void registerFormWindows(WindowFactory& factory, std::string_view product);

}  // namespace corlinth::gui

#pragma once

namespace corlinth::gui {

class WindowFactory;

// The rule units' setting dialogs and System Exclusive entries, for Vantrel and Sodrin.
void registerRuleWindows(WindowFactory& factory);

}  // namespace corlinth::gui

/*
 * Installs on a dialog the entry popup for one System Exclusive text field: its window, caption,
 * prompt and entry check, a rule for when an event opens it, and a rule for what its closing does.
 * The rules reach the field through the name the lambdas captured. The pending action a rule
 * passes on opening is handed back to popupClosed, which uses it to pick the Cancel behaviour.
 */
#include "core/products/common/SysexPopup.h"

#include <string>

#include "core/products/common/SysexEntry.h"

namespace corlinth {

void attachSysexEntryPopup(SettingForm& form, std::string_view field) {
    // The lambdas outlive this call, so they capture their own copy rather than the view.
    const std::string name(field);
    form.popup.windowName = form.field(field)->entryPopup;
    form.popup.caption = std::string(sysexEntryTexts::caption);
    form.popup.lines = {std::string(sysexEntryTexts::prompt)};
    // An empty string accepts the entry; any other string is the warning shown.
    form.popup.check = [](std::string& text) {
        const SysexEntryResult result = checkSysexEntry(text);
        return result.valid ? std::string() : std::string(sysexEntryWarning(result));
    };
    form.opensPopup = [name](const FormChoices& c,
                             std::string_view event) -> std::optional<PopupRequest> {
        // An empty field when the dialog becomes active opens the popup at once, with nothing in
        // it.
        if (event == kFormActivated && c.text(name).empty()) {
            return PopupRequest{name, sysexPopupActions::openedByItself, {}};
        }
        if (event == name) {
            return PopupRequest{name, sysexPopupActions::openedByClick, c.text(name)};
        }
        return std::nullopt;
    };
    form.popupClosed = [name](FormChoices& c, int pendingAction,
                              const std::optional<std::string>& entry) {
        // Any other pending action belongs to some other popup, so the dialog is left as it is.
        if (pendingAction != sysexPopupActions::openedByItself &&
            pendingAction != sysexPopupActions::openedByClick) {
            return AfterPopup::Stay;
        }
        if (entry) {
            c.setText(name, *entry);
            return AfterPopup::Stay;
        }
        // No entry means Cancel: a popup that opened by itself closes the dialog, while after a
        // click the field keeps its text.
        return pendingAction == sysexPopupActions::openedByItself ? AfterPopup::Close
                                                                  : AfterPopup::Stay;
    };
}

}  // namespace corlinth

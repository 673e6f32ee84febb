#include "gui/products/common/FormWindows.h"

#include "core/app/ProductRegistry.h"
#include "core/products/TextCatalogue.h"
#include "core/products/common/SettingForm.h"
#include "gui/app/PlainWindow.h"
#include "gui/app/Shell.h"
#include "gui/app/TextEditorMain.h"
#include "gui/app/WindowFactory.h"
#include "gui/document/TextEditorWindow.h"
#include "gui/products/common/EntryPopupDialog.h"
#include "gui/products/common/SettingDialog.h"

namespace corlinth::gui {
namespace {

// The dialogs hand their settings to the product's text editor, created before them.
SettingEditor* settingEditorOf(const Shell& shell) {
    auto* main = dynamic_cast<TextEditorMain*>(shell.mainWindow());
    return main != nullptr ? &main->editor() : nullptr;
}

// The popup a dialog of the Setting menu opens, by the popup's window name.
const EntryPopupForm* entryPopupNamed(const TextCatalogue& catalogue, std::string_view name) {
    for (const SettingMenuItem& item : catalogue.settingMenu()) {
        const SettingForm* form =
            item.dialog.empty() ? nullptr : catalogue.settingForm(item.dialog);
        if (form != nullptr && form->popup.windowName == name) {
            return &form->popup;
        }
    }
    return nullptr;
}

template <typename Create>
WindowCreator withEditor(Create create) {
    return [create](Shell& shell, const ProductRecord&, std::string_view windowName) -> QWidget* {
        SettingEditor* editor = settingEditorOf(shell);
        // Without a text editor to hand settings to (another main window stands in for it)
        // the window is a plain one of its name.
        if (editor == nullptr) {
            return new PlainWindow(shell, windowName);
        }
        return create(shell, *editor);
    };
}

}  // namespace

void registerFormWindows(WindowFactory& factory, std::string_view productName) {
    const ProductRecord* product = findProduct(productName);
    const TextCatalogue* catalogue = textCatalogue(productName);
    if (product == nullptr || catalogue == nullptr) {
        return;
    }
    for (const std::string_view name : product->companionWindows) {
        if (const SettingForm* form = catalogue->settingForm(name)) {
            factory.registerWindow(name, withEditor([form](Shell& shell, SettingEditor& editor) {
                                       return new SettingDialog(shell, editor, *form);
                                   }));
        } else if (const EntryPopupForm* popup = entryPopupNamed(*catalogue, name)) {
            factory.registerWindow(name, withEditor([popup](Shell& shell, SettingEditor& editor) {
                                       return new EntryPopupDialog(shell, editor, *popup);
                                   }));
        }
    }
}

}  // namespace corlinth::gui

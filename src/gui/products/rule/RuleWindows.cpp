/*
 * Registers two window factories with the factory for each rule profile, Vantrel and Sodrin: one
 * under the profile's settingWindow name and one under its sysPopWindow name. Each factory looks
 * up the shell's text editor through settingEditorOf. It builds a RuleSettingDialog or a
 * RuleSysPopWindow around that editor, or returns nullptr when there is no such editor.
 */
#include "gui/products/rule/RuleWindows.h"

#include "core/products/rule/RuleProfile.h"
#include "gui/app/ProductMainWindow.h"
#include "gui/app/Shell.h"
#include "gui/app/WindowFactory.h"
#include "gui/document/SettingEditor.h"
#include "gui/products/rule/RuleSettingDialog.h"
#include "gui/products/rule/RuleSysPopWindow.h"

namespace corlinth::gui {
namespace {

// The dialogs work with the text editor the shell created first; an editor of another kind
// (a test's recorder) gets none.
SettingEditor* settingEditorOf(Shell& shell) {
    ProductMainWindow* main = shell.mainWindow();
    // Without a main window the result is null, and dynamic_cast also yields null when the main
    // window's window is not a SettingEditor.
    return main == nullptr ? nullptr : dynamic_cast<SettingEditor*>(&main->window());
}

}  // namespace

void registerRuleWindows(WindowFactory& factory) {
    // Each lambda keeps the profile pointer, not a copy, so every profile must outlive the factory
    // that holds these lambdas.
    for (const RuleProfile* profile : {&vantrelProfile(), &sodrinProfile()}) {
        factory.registerWindow(
            profile->settingWindow,
            [profile](Shell& shell, const ProductRecord&, std::string_view) -> QWidget* {
                SettingEditor* editor = settingEditorOf(shell);
                return editor ? new RuleSettingDialog(shell, *profile, *editor) : nullptr;
            });
        factory.registerWindow(
            profile->sysPopWindow,
            [profile](Shell& shell, const ProductRecord&, std::string_view) -> QWidget* {
                SettingEditor* editor = settingEditorOf(shell);
                return editor ? new RuleSysPopWindow(shell, *profile, *editor) : nullptr;
            });
    }
}

}  // namespace corlinth::gui

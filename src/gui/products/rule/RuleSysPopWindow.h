#pragma once

#include <QString>

#include "core/app/Answer.h"
#include "core/products/rule/RuleProfile.h"
#include "core/products/rule/RuleSysexEntry.h"
#include "gui/app/ManagedWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace corlinth::gui {

class SettingEditor;

// TVantrelSysPop / TSodrinSysPop: the entry of a System Exclusive event for one of the rule
// dialog's five fields. It tests the entry against what that field allows; a refused entry
// goes through the shared warning and comes back for correction. When it closes, the dialog
// that made room for it is shown again and the editor continues the dialog's pending action
// with "Yes" for an accepted entry and "Cancel" otherwise.
class RuleSysPopWindow : public ManagedWindow {
    Q_OBJECT
  public:
    RuleSysPopWindow(Shell& shell, const RuleProfile& profile, SettingEditor& editor);

    // Shows the entry with the field's text, centred on the dialog's centre.
    void open(SysexField field, const QString& text, QPoint centre);

    bool accepted() const { return m_accepted; }
    // The accepted entry, as the test normalised it.
    const QString& result() const { return m_result; }
    SysexPermissions permissions() const { return m_permissions; }

    void OKBtnClick();
    void CancelBtnClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void finish(Answer answer);

    const RuleProfile& m_profile;
    SettingEditor& m_editor;
    QLineEdit* m_entry;
    QLabel* m_hint;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    SysexPermissions m_permissions{true, true, false};
    QString m_result;
    bool m_accepted = false;
    bool m_finishing = false;
};

}  // namespace corlinth::gui

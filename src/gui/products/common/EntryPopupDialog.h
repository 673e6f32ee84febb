#pragma once

#include <QTimer>
#include <string>

#include "core/products/common/SettingForm.h"
#include "gui/app/ManagedWindow.h"

class QLineEdit;
class QPushButton;

namespace corlinth::gui {

class SettingEditor;

// The entry popup of a setting dialog (`TPirrowSysPop`, `TGavrelSysPop`, ...): one text field
// with the prompt of its description, OK and Cancel. The dialog that opens it has hidden
// itself and set the editor's pending action; the popup's end shows the dialog again and lets
// the editor continue that action (`mainjump`), which hands it back to the dialog. A rejected
// entry is answered with the description's warning in the shared message box, and the popup
// comes back when the message closes.
class EntryPopupDialog : public ManagedWindow {
    Q_OBJECT
  public:
    EntryPopupDialog(Shell& shell, SettingEditor& editor, const EntryPopupForm& form);

    // Shows the popup centred over the dialog that opened it, starting with `entryText`.
    void open(const QWidget& over, const std::string& entryText);

    // Whether the popup ended with a good entry, and the entry: what the popup shows when it
    // opens, and what it hands back.
    bool accepted() const { return m_accepted; }
    const std::string& entryText() const { return m_entryText; }

    // `OKBtnClick` and `CancelBtnClick`.
    void accept();
    void reject();

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void finish();

    SettingEditor& m_editor;
    const EntryPopupForm& m_form;
    QLineEdit* m_field = nullptr;
    QPushButton* m_ok = nullptr;
    std::string m_entryText;
    bool m_accepted = false;
    // The popup takes the focus a moment after it is shown (`Timer3`).
    QTimer m_focusTimer;
};

}  // namespace corlinth::gui

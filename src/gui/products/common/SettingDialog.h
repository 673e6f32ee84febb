#pragma once

#include <QTimer>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/products/common/SettingForm.h"
#include "gui/app/ManagedWindow.h"

class QGridLayout;
class QLabel;
class QPushButton;

namespace corlinth::gui {

class EntryPopupDialog;
class SettingEditor;

// A setting dialog built from its description in the core: a heading, rows of captions and
// controls, notes, OK and Cancel. The dialog owns the choices, keeps them between uses, and
// applies the description's rules: which rows are shown, what a change does to the other
// fields, when the entry popup opens and what its end does. OK hands the encoded setting to the
// editor. Every control is named after its field; the window after the form.
class SettingDialog : public ManagedWindow {
    Q_OBJECT
  public:
    SettingDialog(Shell& shell, SettingEditor& editor, const SettingForm& form);

    const SettingForm& form() const { return m_form; }
    const FormChoices& choices() const { return m_choices; }

    // The dialog's OK and Cancel buttons (`OKBtnClick`, `CancelBtnClick`).
    void accept();
    void reject();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // One field's widgets: its caption (may be null) and its control.
    struct Row {
        const FormField* field;
        QLabel* caption = nullptr;
        QWidget* control = nullptr;
        // The boxes the caption and the control share with fields in their place, or null.
        QWidget* captionPlace = nullptr;
        QWidget* controlPlace = nullptr;
    };

    void buildRows(QGridLayout& grid);
    QWidget* makeControl(const FormField& field);
    // The user changed a control: the choice, the form's rule, the controls, the popup.
    void fieldChanged(const std::string& name);
    // Writes the choices into the controls and shows the rows the form wants shown.
    void showChoices();
    void applyVisibility();
    EntryPopupDialog* popup() const;
    void openPopup(const PopupRequest& request);
    // The editor's `mainjump` continues the popup's pending action here.
    void popupClosed(int pendingAction);
    void closeWithoutSetting();

    SettingEditor& m_editor;
    const SettingForm& m_form;
    FormChoices m_choices;
    std::vector<Row> m_rows;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_writingControls = false;  // the controls' own signals are not the user's changes

    // The popup that opens by itself waits until the dialog is on the screen (`Timer2`); the
    // dialog that closes after the popup's Cancel waits until the popup's end is done (`Timer1`).
    QTimer m_openPopupTimer;
    QTimer m_closeTimer;
    std::optional<PopupRequest> m_waitingRequest;
    QTimer m_resetTimer;
};

}  // namespace corlinth::gui

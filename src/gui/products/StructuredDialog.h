#pragma once

#include <string_view>

#include "core/app/FixedTexts.h"
#include "gui/app/ManagedWindow.h"

class QCloseEvent;
class QPushButton;

namespace corlinth::gui {

// A dialog of the structured editors: created once with its editor, shown over the editor
// window as a modal dialog would be (the shell brings it back to the front), with OK and
// Cancel; closing it by its frame counts as Cancel.
class StructuredDialog : public ManagedWindow {
    Q_OBJECT
  public:
    StructuredDialog(Shell& shell, std::string_view name);

    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

  protected:
    // OKBtnClick: hand the result over; the dialog then hides.
    virtual void accept() = 0;
    // Cancel, or the frame's close box; the dialog then hides.
    virtual void reject() {}

    PlatformMode mode() const;
    // Centred over the product's editor window, never left of or above the screen's origin.
    void showOverEditor();

    void closeEvent(QCloseEvent* event) override;

  private:
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace corlinth::gui

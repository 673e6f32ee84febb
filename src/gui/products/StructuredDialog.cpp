/*
 * Base of the structured editors' dialogs: builds OK and Cancel, sends each click to the
 * subclass's accept or reject and then hides the window, and treats the frame's close box as
 * reject. The shell's platform mode picks the button font, and showOverEditor places the dialog
 * over the product's editor window.
 */
#include "gui/products/StructuredDialog.h"

#include <QCloseEvent>
#include <QPushButton>

#include "core/app/ShellTexts.h"
#include "gui/app/ProductMainWindow.h"
#include "gui/app/QtText.h"
#include "gui/app/Shell.h"
#include "gui/products/StructuredLook.h"

namespace corlinth::gui {

StructuredDialog::StructuredDialog(Shell& shell, std::string_view name)
    : ManagedWindow(shell, name),
      m_ok(new QPushButton(qt(texts::ok), this)),
      m_cancel(new QPushButton(qt(texts::cancel), this)) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    structuredlook::paintBackground(*this);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    m_ok->setDefault(true);
    // In Mac mode the buttons take the same heading font as the rest of the structured look.
    if (mode() == PlatformMode::Mac) {
        m_ok->setFont(structuredlook::headingFont(mode(), font()));
        m_cancel->setFont(structuredlook::headingFont(mode(), font()));
    }
    // hide() sends no close event, so OK does not also run reject through closeEvent.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        accept();
        hide();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        reject();
        hide();
    });
}

PlatformMode StructuredDialog::mode() const {
    return shell().platformMode();
}

void StructuredDialog::showOverEditor() {
    // Without a main window, the dialog is shown where it already stands.
    if (ProductMainWindow* editor = shell().mainWindow()) {
        centreOver(editor->window());
    }
    showInFront();
}

void StructuredDialog::closeEvent(QCloseEvent* event) {
    // reject runs before the base class handles the close.
    reject();
    ManagedWindow::closeEvent(event);
}

}  // namespace corlinth::gui

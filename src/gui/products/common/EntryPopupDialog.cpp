#include "gui/products/common/EntryPopupDialog.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/ShellTexts.h"
#include "gui/app/ProductMainWindow.h"
#include "gui/app/QtText.h"
#include "gui/app/Shell.h"
#include "gui/document/EditorEnvironment.h"
#include "gui/document/SettingEditor.h"

namespace corlinth::gui {
namespace {

constexpr int kFocusDelayMs = 50;
// While a warning is shown for the popup, closing the message must not complete the pending
// action: the editor skips codes raised by this much once.
constexpr int kMessagePending = 100;
// Room for the longest message the entry takes, 20 bytes.
constexpr int kFieldCharacters = 62;

}  // namespace

EntryPopupDialog::EntryPopupDialog(Shell& shell, SettingEditor& editor, const EntryPopupForm& form)
    : ManagedWindow(shell, form.windowName), m_editor(editor), m_form(form) {
    setWindowTitle(qt(form.caption));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(8);
    // The prompt stands above the field, any hint below it.
    auto addLine = [this, layout](const std::string& text, int number) {
        auto* label = new QLabel(qt(text), this);
        label->setObjectName(QStringLiteral("Label%1").arg(number));
        layout->addWidget(label);
    };
    if (!form.lines.empty()) {
        addLine(form.lines.front(), 1);
    }
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("Edit1"));
    m_field->setMinimumWidth(QFontMetrics(m_field->font())
                                 .horizontalAdvance(QString(kFieldCharacters, QLatin1Char('0'))));
    layout->addWidget(m_field);
    for (std::size_t i = 1; i < form.lines.size(); ++i) {
        addLine(form.lines[i], static_cast<int>(i) + 1);
    }

    m_ok = new QPushButton(qt(texts::ok), this);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(qt(texts::cancel), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(m_ok, &QPushButton::clicked, this, &EntryPopupDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &EntryPopupDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons);

    m_focusTimer.setSingleShot(true);
    m_focusTimer.setInterval(kFocusDelayMs);
    connect(&m_focusTimer, &QTimer::timeout, this, [this] {
        if (!isVisible()) {
            return;
        }
        raise();
        activateWindow();
        m_field->setFocus();
        m_field->end(false);
    });
}

void EntryPopupDialog::open(const QWidget& over, const std::string& entryText) {
    m_accepted = false;
    m_entryText = entryText;
    centreOver(over);
    showInFront();
    m_focusTimer.start();
}

void EntryPopupDialog::showEvent(QShowEvent* event) {
    ManagedWindow::showEvent(event);
    // Also after a warning: the popup comes back with the text it was opened with.
    m_field->setText(qt(m_entryText));
    m_field->end(false);
}

void EntryPopupDialog::changeEvent(QEvent* event) {
    ManagedWindow::changeEvent(event);
    // A click elsewhere keeps what has been typed so far; the popup comes back to the front.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
        m_entryText = utf8(m_field->text());
    }
}

void EntryPopupDialog::accept() {
    std::string text = utf8(m_field->text());
    const std::string warning = m_form.check ? m_form.check(text) : std::string();
    m_field->setText(qt(text));
    if (warning.empty()) {
        m_accepted = true;
        m_entryText = text;
        finish();
        return;
    }
    const QPoint centre = centrePoint();
    hideForMessage();
    m_editor.setPendingAction(m_editor.pendingAction() + kMessagePending);
    m_editor.environment().warning(qt(warning), centre);
}

void EntryPopupDialog::reject() {
    m_accepted = false;
    finish();
}

void EntryPopupDialog::closeEvent(QCloseEvent* event) {
    // The frame's close box is Cancel. The popup hides itself rather than letting the close go
    // through, so that its end runs once, here.
    event->ignore();
    reject();
}

void EntryPopupDialog::finish() {
    if (!isVisible()) {
        return;
    }
    hide();
    shell().reenableforms();
    if (ProductMainWindow* main = shell().mainWindow()) {
        main->mainjump(m_accepted ? Answer::Yes : Answer::Cancel);
    }
}

}  // namespace corlinth::gui

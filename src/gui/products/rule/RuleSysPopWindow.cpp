/*
 * Implements the popup for entering a System Exclusive event. open resets the state for one field
 * and shows the entry centred. OKBtnClick tests non-empty text with systest and writes back the
 * normalised form. An accepted entry is stored and the popup finishes with Yes. A refused or empty
 * entry hides the popup behind the shared warning while the editor's pending action is raised. OK,
 * Cancel and closing the window all end in finish, which hides the popup, re-enables the forms and
 * passes the answer to the main window's mainjump.
 */
#include "gui/products/rule/RuleSysPopWindow.h"

#include <QCloseEvent>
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

// A pending action raised by this much stays pending while a message is shown.
constexpr int kMessageWhilePending = 100;

}  // namespace

RuleSysPopWindow::RuleSysPopWindow(Shell& shell, const RuleProfile& profile, SettingEditor& editor)
    : ManagedWindow(shell, profile.sysPopWindow), m_profile(profile), m_editor(editor) {
    setWindowTitle(qt(sysextext::caption));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* label = new QLabel(qt(sysextext::label), this);
    label->setObjectName(QStringLiteral("Label2"));
    m_entry = new QLineEdit(this);
    m_entry->setObjectName(QStringLiteral("Edit1"));
    // Room for the longest entry of 32 bytes.
    m_entry->setMinimumWidth(
        m_entry->fontMetrics().horizontalAdvance(QString(96, QLatin1Char('0'))));
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("Label1"));
    m_ok = new QPushButton(qt(texts::ok), this);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(qt(texts::cancel), this);
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(m_ok, &QPushButton::clicked, this, &RuleSysPopWindow::OKBtnClick);
    connect(m_cancel, &QPushButton::clicked, this, &RuleSysPopWindow::CancelBtnClick);
    connect(m_entry, &QLineEdit::returnPressed, this, &RuleSysPopWindow::OKBtnClick);

    auto* layout = new QVBoxLayout(this);
    // A fixed-size constraint makes the window follow its contents, so its size changes when the
    // hint is shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(label);
    layout->addWidget(m_entry);
    layout->addWidget(m_hint);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
}

void RuleSysPopWindow::open(SysexField field, const QString& text, QPoint centre) {
    // Each opening starts with the field's own permissions and no result, so a cancelled opening
    // never reports an earlier entry.
    m_permissions = sysexPermissions(field);
    m_accepted = false;
    m_result.clear();
    m_entry->setText(text);
    const std::string_view hint = sysexHint(m_profile, m_permissions);
    m_hint->setText(qt(hint));
    m_hint->setVisible(!hint.empty());
    // Activating the layout first means the size already reflects the hint's visibility when the
    // window is centred.
    layout()->activate();
    centreOn(centre);
    showInFront();
}

void RuleSysPopWindow::showEvent(QShowEvent* event) {
    ManagedWindow::showEvent(event);
    // Also when it comes back after a refused entry: the user goes on typing at the end.
    m_entry->setFocus();
    m_entry->end(false);
}

void RuleSysPopWindow::OKBtnClick() {
    // An empty entry skips the test and gets this generic warning.
    std::string_view warning = sysextext::invalid;
    if (!m_entry->text().isEmpty()) {
        const SysexTestResult test = systest(m_profile, utf8(m_entry->text()), m_permissions);
        // The normalised text is written back even when the test refuses it, so the user corrects
        // the normalised form.
        m_entry->setText(qt(test.normalised));
        if (test.accepted()) {
            m_accepted = true;
            m_result = m_entry->text();
            finish(Answer::Yes);
            return;
        }
        warning = test.warning;
    }
    // The dialog's pending action must outlast the warning; the popup comes back after it.
    const QPoint centre = centrePoint();
    m_editor.setPendingAction(m_editor.pendingAction() + kMessageWhilePending);
    hideForMessage();
    m_editor.environment().warning(qt(warning), centre);
}

void RuleSysPopWindow::CancelBtnClick() {
    finish(Answer::Cancel);
}

void RuleSysPopWindow::closeEvent(QCloseEvent* event) {
    ManagedWindow::closeEvent(event);
    // Only a close that was accepted and did not come from finish itself reports Cancel, so finish
    // is not run twice.
    if (event->isAccepted() && !m_finishing) {
        finish(Answer::Cancel);
    }
}

void RuleSysPopWindow::finish(Answer answer) {
    m_finishing = true;
    hide();
    m_finishing = false;
    // Mac mode clears a re-shown window's mark late; this one must not be shown again now.
    setReshowMark(false);
    // The forms are re-enabled before mainjump so the dialog's pending action continues with the
    // forms usable.
    shell().reenableforms();
    if (ProductMainWindow* main = shell().mainWindow()) {
        main->mainjump(answer);
    }
}

}  // namespace corlinth::gui

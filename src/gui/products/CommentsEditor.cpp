/*
 * Wraps a plain-text box so that the document sees its text with CR LF between lines while the box
 * holds LF. Only user changes are reported: loadDocumentText mutes the textChanged relay while it
 * sets the text. Focus is kept in a flag that a menu or another window does not clear, so the Edit
 * menu knows whether the comments are its target.
 */
#include "gui/products/CommentsEditor.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include "gui/app/QtText.h"

namespace corlinth::gui {
namespace {

// Matches the platform's standard bindings rather than fixed keys, so Ctrl+C and, on Mac,
// Command+C both count as Copy.
bool isMenuEditKey(QKeyEvent* key) {
    return key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) ||
           key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Undo) ||
           key->matches(QKeySequence::Redo);
}

// An open popup menu or another window coming to the front keeps m_focused set; any other reason,
// such as Tab or a click on another control, clears it.
bool takesFocusAway(Qt::FocusReason reason) {
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

CommentsEditor::CommentsEditor(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("Memo1"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(false);
    // The document's Undo exchanges the text with the one before the last keystroke; the
    // box's own history would undo something else.
    setUndoRedoEnabled(false);
    // textChanged fires for user edits and for setPlainText alike; m_loading tells them apart.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading) {
            emit edited();
        }
    });
}

std::string CommentsEditor::documentText() const {
    QString text = toPlainText();
    // For example, "a\nb" becomes "a\r\nb".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return utf8(text);
}

void CommentsEditor::loadDocumentText(std::string_view text) {
    QString shown = qt(text);
    // Reverses documentText, so loading "a\r\nb" and reading it back gives "a\r\nb" again.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // setPlainText emits textChanged before it returns, so the flag must be set around the call.
    m_loading = true;
    setPlainText(shown);
    m_loading = false;
}

void CommentsEditor::moveCaretToEnd() {
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

bool CommentsEditor::event(QEvent* event) {
    // Not taking the shortcut over lets the window's Edit items have these keys.
    if (event->type() == QEvent::ShortcutOverride &&
        isMenuEditKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        // Returning true keeps the base class from accepting the override itself.
        return true;
    }
    return QPlainTextEdit::event(event);
}

void CommentsEditor::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    // entered fires only on the transition, so focus returning after a menu closes emits nothing.
    if (!m_focused) {
        m_focused = true;
        emit entered();
    }
}

void CommentsEditor::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (m_focused && takesFocusAway(event->reason())) {
        m_focused = false;
        emit left();
    }
}

}  // namespace corlinth::gui

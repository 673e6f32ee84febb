#pragma once

#include <QPlainTextEdit>
#include <string>
#include <string_view>

namespace corlinth::gui {

// The "COMMENTS:" editor of the structured editors (routing and velocity). The document keeps
// the text with CR LF between lines and does its own Undo; this box reports what the user
// types and shows what the document holds. The edit keys (cut, copy, paste, undo) are left to
// the window's Edit menu, which keeps the document's clipboard and Undo state in step.
class CommentsEditor : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit CommentsEditor(QWidget* parent = nullptr);

    // The text as the document keeps it: UTF-8, lines separated by CR LF.
    std::string documentText() const;
    // Text put in by the program (New, Open, Undo): no edit is reported.
    void loadDocumentText(std::string_view text);
    void moveCaretToEnd();

    // The editor has the focus for the Edit menu: a menu opened over it or another window
    // in front of it does not take the focus away.
    bool focused() const { return m_focused; }

  signals:
    // The focus came to the editor from another control, or left it for one.
    void entered();
    void left();
    // The user changed the text (each keystroke, cut, paste, delete).
    void edited();

  protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool m_loading = false;
    bool m_focused = false;
};

}  // namespace corlinth::gui

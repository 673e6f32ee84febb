#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/app/Answer.h"
#include "core/app/ProductRegistry.h"
#include "core/document/Bytes.h"
#include "core/midi/StructuredProfile.h"
#include "core/midi/TransmissionPlan.h"
#include "gui/app/ProductMainWindow.h"
#include "gui/midi/TransportClient.h"

class QAction;
class QLabel;
class QMenu;

namespace corlinth::gui {

class CommentsEditor;
class EditorEnvironment;

// The frame the two structured editors (TForm2 for routing, TForm5 for velocity curves)
// share: the four menus, the comments editor, the change prompt and its continuation, New,
// Open, Save and Save As of their MIDI-file documents with the read-only and free-space
// checks, Undo, the Edit items on the comments, the lock while the transmission window or
// one of the product's dialogs is open, the title. What differs (the document, its controls, its
// file format) the product's window supplies through the hooks below; it places its controls and
// the comments in `content()`.
class StructuredEditorWindow : public QMainWindow,
                               public ProductMainWindow,
                               public TransportClient {
    Q_OBJECT
  public:
    // Continuation codes of the shared message box.
    enum Pending { None = 0, NewDocument = 1, OpenDocument = 2, CloseWindow = 3, OpenAgain = 4 };

    // The product's Edit items: the routing editor cuts, copies and pastes settings as well
    // as comment text; the velocity editor only comment text.
    enum class EditTarget { SettingsAndComments, CommentsOnly };

    StructuredEditorWindow(EditorEnvironment& environment, const ProductRecord& product,
                           EditTarget editTarget, int startDelayMs, QWidget* parent = nullptr);
    ~StructuredEditorWindow() override;

    // ProductMainWindow.
    QWidget& window() override { return *this; }
    void mainjump(Answer answer) override;
    void setProgramMenuCaption(const QString& caption) override;

    // The menu items, also reached by tests.
    void newDocument();
    void openDocument();
    bool xsave();
    bool xsaveas();
    void undoproc();
    void editCut();
    void editCopy();
    void editPaste();
    void editDelete();
    void program();
    void help();
    void about();

    // What the transmission window sends, one entry per step of its timer; nullopt for a step
    // that sends nothing.
    std::vector<std::optional<Bytes>> sendingSteps() const override = 0;
    // How the product's steps are paced.
    StructuredProfile sendingProfile() const override = 0;
    // What the transmission window is given when it opens: the steps with their pacing.
    TransmissionSource transmissionSource() const;
    // TransportClient: a warning over the transmission window drops any waiting question; a
    // pass that ends puts the comments' caret at the end; closing unlocks the window.
    void clearPendingAction() override { m_pending = None; }
    void transportCaretToEnd() override { moveCommentsCaretToEnd(); }
    void transportClosed() override;
    bool transportOpen() const { return m_transportOpen; }
    // Where the caret goes after sending.
    void moveCommentsCaretToEnd();

    CommentsEditor* comments() const { return m_comments; }
    QLabel* commentsHeading() const { return m_commentsHeading; }
    const QString& fileName() const { return m_fileName; }
    const ProductRecord& product() const { return m_product; }
    EditorEnvironment& environment() const { return m_env; }
    bool startPending() const { return m_startTimer.isActive(); }
    bool commentsFocused() const;

    // The centre of the window's frame, where its messages and dialogs are centred.
    QPoint centre() const;
    // Shows a dialog centred over the window, never left of or above the screen's origin.
    void showCentred(QWidget& dialog) const;

  signals:
    // Closing the editor ends the program.
    void editorClosed();

  protected:
    // The product's document.
    virtual std::optional<std::string_view> changePrompt() const = 0;
    virtual bool canUndo() const = 0;
    // Reverts the last change (a second call redoes it) and shows the result.
    virtual void undoDocument() = 0;
    // New: the empty document, shown.
    virtual void resetDocument() = 0;
    virtual Bytes documentFile() const = 0;
    // Open: the file's contents, shown; false when the file fails the format's checks.
    virtual bool loadDocumentFile(std::span<const Byte> file) = 0;
    virtual std::string_view notValidFileText() const = 0;
    virtual void documentSaved() = 0;
    virtual void commentsEntered() = 0;
    virtual void commentsEdited(std::string_view text) = 0;
    // The product's own input controls, off while sending.
    virtual void setControlsEnabled(bool enabled) = 0;
    // A click on the locked window beeps; on these places it also brings the transmission
    // window to the front.
    virtual bool clickBringsTransportForward(const QWidget& clicked) const;

    // The setting commands of EditTarget::SettingsAndComments, on the selected setting.
    virtual void cutSetting() {}
    virtual void copySetting() {}
    virtual void pasteSetting() {}
    virtual void deleteSetting() {}
    virtual bool clipboardHoldsSetting() const { return false; }
    // Cut or Copy of comment text took the system clipboard over.
    virtual void commentsTextCopied() {}

    // After the start timer: the empty document is there and the menus are shown.
    virtual void documentStarted() {}

    // True while one of the product's dialogs is open over the window: shown, or hidden for a
    // message or for the dialog it opened and marked to come back. It then beeps and brings
    // the shown one to the front, and the caller does nothing else.
    bool bringOpenDialogForward();

    QWidget* content() const { return m_content; }
    // Shows the document's comments in the editor; not a change of them.
    void showComments(std::string_view text);
    void updateEditMenu();
    void showWarning(std::string_view text);
    void showInformation(std::string_view text);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    QAction* addItem(QMenu* menu, const char* name, std::string_view caption,
                     const QKeySequence& shortcut, std::function<void()> act);
    void start();
    void initialize();
    bool openit();
    bool saveTo(const QString& path);
    void updateTitle();
    QString documentsFolder() const;
    void showQuestion(int code, std::string_view text);
    void setMenusEnabled(bool enabled);
    void setLocked(bool locked);

    EditorEnvironment& m_env;
    const ProductRecord& m_product;
    EditTarget m_editTarget;

    QWidget* m_content;
    CommentsEditor* m_comments;
    QLabel* m_commentsHeading;
    std::vector<QMenu*> m_menus;
    QAction* m_undoAction = nullptr;
    QAction* m_cutAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_programAction = nullptr;
    QTimer m_startTimer;

    QString m_fileName;
    int m_pending = None;
    bool m_closeConfirmed = false;
    bool m_transportOpen = false;
};

}  // namespace corlinth::gui

/*
 * Implements the shared frame of the structured editors. The constructor builds the menus hidden;
 * a single-shot start timer then centres the window, sets up the empty document, installs this
 * window as event filter on every child and reveals the menus. Commands that could lose changes
 * ask changePrompt first; when it returns text, the command's code waits in m_pending until the
 * shared question box calls mainjump. openit and saveTo move bytes between disk and the product's
 * loadDocumentFile and documentFile hooks. updateEditMenu recomputes the Edit items after each
 * command, focus change or clipboard change, and setLocked freezes the window while the
 * transmission window is open.
 */
#include "gui/products/StructuredEditorWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

#include "core/app/DocumentPaths.h"
#include "core/document/EditorTexts.h"
#include "core/products/StructuredFrame.h"
#include "core/products/StructuredTexts.h"
#include "gui/app/QtText.h"
#include "gui/document/EditorEnvironment.h"
#include "gui/document/FileDialogs.h"
#include "gui/products/CommentsEditor.h"
#include "gui/products/StructuredDialog.h"
#include "gui/products/StructuredLook.h"
#include "platform/FileService.h"

namespace corlinth::gui {
namespace {

namespace editor = editor_texts;

// The read-only warning is run later from the event loop, after saveTo has already returned false.
constexpr int kReadOnlyWarningDelayMs = 10;

// No mime data or no text both count as an empty clipboard.
bool clipboardHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

}  // namespace

StructuredEditorWindow::StructuredEditorWindow(EditorEnvironment& environment,
                                               const ProductRecord& product, EditTarget editTarget,
                                               int startDelayMs, QWidget* parent)
    : QMainWindow(parent),
      m_env(environment),
      m_product(product),
      m_editTarget(editTarget),
      m_content(new QWidget(this)),
      m_comments(new CommentsEditor(m_content)),
      m_commentsHeading(new QLabel(qt(texts::commentsHeading), m_content)) {
    setObjectName(qt(product.mainWindow));
    setCentralWidget(m_content);
    // The window is as large as its controls and the menu bar, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    structuredlook::paintBackground(*this);
    m_commentsHeading->setObjectName(QStringLiteral("CommentsLabel"));
    m_commentsHeading->setFont(structuredlook::headingFont(environment.mode(), font()));

    // The product's hook runs before the Edit items are recomputed, so they see its new state.
    connect(m_comments, &CommentsEditor::entered, this, [this] {
        commentsEntered();
        updateEditMenu();
    });
    connect(m_comments, &CommentsEditor::left, this, &StructuredEditorWindow::updateEditMenu);
    // Each user change hands the product the whole text in CR LF form.
    connect(m_comments, &CommentsEditor::edited, this, [this] {
        commentsEdited(m_comments->documentText());
        updateEditMenu();
    });
    // A copy made in any application can switch Paste on or off.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &StructuredEditorWindow::updateEditMenu);

    buildMenus();
    updateTitle();

    // startPending() reports true until this timer fires.
    m_startTimer.setSingleShot(true);
    m_startTimer.setInterval(startDelayMs);
    connect(&m_startTimer, &QTimer::timeout, this, &StructuredEditorWindow::start);
    m_startTimer.start();
}

StructuredEditorWindow::~StructuredEditorWindow() = default;

QAction* StructuredEditorWindow::addItem(QMenu* menu, const char* name, std::string_view caption,
                                         const QKeySequence& shortcut, std::function<void()> act) {
    // In Mac mode every caption passes through macMenuCaption.
    const bool mac = m_env.mode() == PlatformMode::Mac;
    QAction* action =
        menu->addAction(qt(mac ? editor::macMenuCaption(caption) : std::string(caption)));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, std::move(act));
    return action;
}

void StructuredEditorWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    if (m_env.mode() == PlatformMode::Mac) {
        bar->setFont(qtFont(macMenuFont()));
    }
    // m_menus keeps the order File, Edit, Program, Help; setMenusEnabled and start walk it.
    auto addMenu = [this, bar](const char* name, std::string_view caption) {
        QMenu* menu = bar->addMenu(qt(caption));
        menu->setObjectName(QString::fromLatin1(name));
        // Hidden until the start timer has set up the first document.
        menu->menuAction()->setVisible(false);
        m_menus.push_back(menu);
        return menu;
    };

    QMenu* file = addMenu("File1", editor::fileMenu);
    addItem(file, "New1", editor::newItem, QKeySequence(), [this] { newDocument(); });
    addItem(file, "Open1", editor::openItem, QKeySequence(), [this] { openDocument(); });
    addItem(file, "Save1", editor::saveItem, QKeySequence(), [this] { xsave(); });
    addItem(file, "SaveAs1", editor::saveAsItem, QKeySequence(), [this] { xsaveas(); });
    file->addSeparator();
    addItem(file, "Exit1", editor::exitItem, QKeySequence(), [this] { close(); });

    QMenu* edit = addMenu("Edit1", editor::editMenu);
    // Qt maps Qt::CTRL to the Command key on macOS.
    m_undoAction = addItem(edit, "Undo1", editor::undoItem, QKeySequence(Qt::CTRL | Qt::Key_Z),
                           [this] { undoproc(); });
    edit->addSeparator();
    m_cutAction = addItem(edit, "Cut1", editor::cutItem, QKeySequence(Qt::CTRL | Qt::Key_X),
                          [this] { editCut(); });
    m_copyAction = addItem(edit, "Copy1", editor::copyItem, QKeySequence(Qt::CTRL | Qt::Key_C),
                           [this] { editCopy(); });
    m_pasteAction = addItem(edit, "Paste1", texts::pasteItem, QKeySequence(Qt::CTRL | Qt::Key_V),
                            [this] { editPaste(); });
    m_deleteAction =
        addItem(edit, "Delete1", editor::deleteItem, QKeySequence(), [this] { editDelete(); });
    // Recomputed on opening as well, so the items match the state at that moment.
    connect(edit, &QMenu::aboutToShow, this, &StructuredEditorWindow::updateEditMenu);

    QMenu* program = addMenu("Program1", editor::programMenu);
    // The caption can later be replaced through setProgramMenuCaption.
    m_programAction = addItem(program, "Program2", editor::programItem(m_product.displayName),
                              QKeySequence(), [this] { this->program(); });

    QMenu* help = addMenu("Help1", editor::helpMenu);
    addItem(help, "Help2", editor::helpItem(m_product.displayName), QKeySequence(),
            [this] { this->help(); });
    help->addSeparator();
    addItem(help, "About1", editor::aboutItem, QKeySequence(), [this] { about(); });
}

void StructuredEditorWindow::start() {
    // The window has its place on the screen before the first document appears in it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the frame in the available area, clamped to its top-left corner. With an area
        // 1920 wide from x 0, a 600-wide frame goes to 960 - 300 = 660; a 2000-wide frame goes to
        // max(0, -40) = 0.
        move(std::max(area.left(), area.center().x() - frameGeometry().width() / 2),
             std::max(area.top(), area.center().y() - frameGeometry().height() / 2));
    }
    // The document is reset before the filters are installed and the menus are shown.
    initialize();
    // Every control hears the clicks while the window is locked (disabled ones too) and, in
    // Mac mode, the command keys.
    for (QWidget* widget : findChildren<QWidget*>()) {
        // findChildren searches recursively, so controls nested in content() are filtered as well.
        widget->installEventFilter(this);
    }
    for (QMenu* menu : m_menus) {
        menu->menuAction()->setVisible(true);
    }
    // Runs last, with the empty document present and the menus visible.
    documentStarted();
}

void StructuredEditorWindow::setProgramMenuCaption(const QString& caption) {
    m_programAction->setText(caption);
}

void StructuredEditorWindow::updateTitle() {
    // Without a file, an empty name goes to windowTitle.
    const std::string name =
        m_fileName.isEmpty() ? std::string() : utf8(QFileInfo(m_fileName).fileName());
    setWindowTitle(qt(editor::windowTitle(m_product.displayName, name)));
}

QString StructuredEditorWindow::documentsFolder() const {
    return qt(joinDocumentPath(utf8(m_env.documentsRoot()), m_product.documentsFolder,
                               platform::nativeSeparator()));
}

QPoint StructuredEditorWindow::centre() const {
    return frameGeometry().center();
}

void StructuredEditorWindow::showCentred(QWidget& dialog) const {
    const QRect frame = frameGeometry();
    const QSize size = dialog.frameGeometry().size();
    // Clamped to 0, not to the screen's available area. A 400-wide dialog over a frame centred at
    // x 150 goes to max(0, -50) = 0.
    dialog.move(std::max(0, frame.center().x() - size.width() / 2),
                std::max(0, frame.center().y() - size.height() / 2));
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

bool StructuredEditorWindow::commentsFocused() const {
    // The window's focus stays with the comments while one of its menus is open or another
    // window is in front of it.
    return focusWidget() == m_comments;
}

void StructuredEditorWindow::showQuestion(int code, std::string_view text) {
    // Set before the question is shown, so mainjump finds the code when the answer comes back.
    m_pending = code;
    m_env.question(qt(text), centre());
}

void StructuredEditorWindow::showWarning(std::string_view text) {
    m_env.warning(qt(text), centre());
}

void StructuredEditorWindow::showInformation(std::string_view text) {
    m_env.information(qt(text), centre());
}

void StructuredEditorWindow::showComments(std::string_view text) {
    m_comments->loadDocumentText(text);
}

void StructuredEditorWindow::moveCommentsCaretToEnd() {
    m_comments->moveCaretToEnd();
}

void StructuredEditorWindow::updateEditMenu() {
    StructuredEditState state;
    // Setting commands exist only for SettingsAndComments; with CommentsOnly the clipboard-setting
    // state has no item to act on.
    state.settingCommands = m_editTarget == EditTarget::SettingsAndComments;
    state.commentsFocused = commentsFocused();
    state.clipboardHasText = clipboardHasText();
    state.clipboardHoldsSetting = clipboardHoldsSetting();
    state.canUndo = canUndo();
    // structuredEditMenu makes every choice; this method only applies it to the five actions.
    const StructuredEditMenu menu = structuredEditMenu(state);
    m_undoAction->setEnabled(menu.undo);
    m_cutAction->setEnabled(menu.cut);
    m_copyAction->setEnabled(menu.copy);
    m_pasteAction->setEnabled(menu.paste);
    m_deleteAction->setEnabled(menu.remove);
}

// ---- documents ------------------------------------------------------------------------------

void StructuredEditorWindow::initialize() {
    // Clearing the name makes the next Save ask for one through Save As.
    m_fileName.clear();
    resetDocument();
    updateTitle();
    updateEditMenu();
}

void StructuredEditorWindow::newDocument() {
    // A prompt means there are changes to ask about; New then waits for mainjump with code
    // NewDocument.
    if (const auto prompt = changePrompt()) {
        showQuestion(NewDocument, *prompt);
        return;
    }
    initialize();
}

void StructuredEditorWindow::openDocument() {
    if (const auto prompt = changePrompt()) {
        showQuestion(OpenDocument, *prompt);
        return;
    }
    openit();
}

// Returns true only when a file was loaded; every failure leaves m_fileName as it was.
bool StructuredEditorWindow::openit() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.title = qt(editor::openTitle);
    request.folder = documentsFolder();
    request.filter = qt(editor::importFilter);
    request.defaultExtension = qt(editor::midiExtension);
    const std::optional<QString> chosen = FileDialogs::ask(this, request);
    // A cancelled dialog changes nothing and queues nothing.
    if (!chosen) {
        return false;
    }
    const std::string path = utf8(*chosen);
    if (!platform::fileExists(path)) {
        // The dialog comes again once the message has been read.
        m_pending = OpenAgain;
        showWarning(::corlinth::texts::fileDoesNotExist);
        return false;
    }
    // No document of either format comes near this size; a larger file is not one of them.
    const std::optional<std::uint64_t> size = platform::fileSize(path);
    std::optional<std::string> bytes;
    // When the size is unknown or over the limit, bytes stays empty and the file is reported as
    // not valid, just like a file that fails the format's checks.
    if (size && *size <= editor::documentSizeLimit) {
        std::string error;
        bytes = platform::readFile(path, &error, editor::documentSizeLimit);
        if (!bytes) {
            showWarning(error);
            return false;
        }
    }
    // The span views the read bytes as Byte without copying them.
    const bool valid = bytes && loadDocumentFile(std::span<const Byte>(
                                    reinterpret_cast<const Byte*>(bytes->data()), bytes->size()));
    if (!valid) {
        // As with a missing file, the dialog opens again once the message is closed.
        m_pending = OpenAgain;
        showInformation(notValidFileText());
        return false;
    }
    // The name is adopted only after a successful load.
    m_fileName = *chosen;
    updateTitle();
    updateEditMenu();
    return true;
}

bool StructuredEditorWindow::xsave() {
    // A document that has never been saved goes through Save As.
    if (m_fileName.isEmpty()) {
        return xsaveas();
    }
    return saveTo(m_fileName);
}

bool StructuredEditorWindow::xsaveas() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = qt(editor::saveAsTitle);
    request.folder = documentsFolder();
    request.filter = qt(editor::midiFilter);
    request.defaultExtension = qt(editor::midiExtension);
    // Offers the current name, or a name built from the product's display name for a new document.
    request.proposedName =
        m_fileName.isEmpty() ? qt(structuredProposedName(m_product.displayName)) : m_fileName;
    const std::optional<QString> chosen = FileDialogs::ask(this, request);
    if (!chosen) {
        return false;
    }
    // The chosen name goes through withExtension with the MIDI extension before anything is
    // written.
    const QString path = qt(editor::withExtension(utf8(*chosen), editor::midiExtension));
    if (!saveTo(path)) {
        return false;
    }
    // The name and title change only after the write succeeded.
    m_fileName = path;
    updateTitle();
    return true;
}

bool StructuredEditorWindow::saveTo(const QString& path) {
    const std::string target = utf8(path);
    // Only an existing file is checked; saving to a new name skips the read-only test.
    if (platform::fileExists(target) && platform::isReadOnly(target)) {
        QTimer::singleShot(kReadOnlyWarningDelayMs, this,
                           [this] { showWarning(editor::readOnlyWarning); });
        return false;
    }
    const Bytes file = documentFile();
    // The free space at the target must cover what structuredSaveSpaceNeeded asks for this file's
    // size.
    if (m_env.freeSpace(target) < structuredSaveSpaceNeeded(file.size())) {
        showWarning(::corlinth::texts::noSpaceWarning);
        return false;
    }
    // The wait cursor covers the write alone and is restored before any warning is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const platform::FileResult result =
        platform::writeFileAtomically(target, std::string(file.begin(), file.end()));
    QApplication::restoreOverrideCursor();
    if (!result) {
        // The file on the disk and the document stay as they were, and still want saving.
        showWarning(result.error);
        return false;
    }
    // Lets the product record that its document now matches the file.
    documentSaved();
    updateEditMenu();
    return true;
}

// ---- continuation ---------------------------------------------------------------------------

void StructuredEditorWindow::mainjump(Answer answer) {
    const int code = m_pending;
    // Cleared before the switch because openit may set OpenAgain again; clearing afterwards would
    // drop that new code.
    m_pending = None;
    // "Yes" goes on only when the save went through: a save refused for a read-only file,
    // for want of disk space, by a failed write or by cancelling its dialog would otherwise
    // throw the unsaved changes away.
    switch (code) {
        case NewDocument:
            // Any answer other than Yes or No leaves the document as it is.
            if (answer == Answer::No || (answer == Answer::Yes && xsave())) {
                initialize();
            }
            break;
        case OpenDocument:
            if (answer == Answer::No || (answer == Answer::Yes && xsave())) {
                openit();
            }
            break;
        case CloseWindow:
            if (answer == Answer::No || (answer == Answer::Yes && xsave())) {
                // Lets the closeEvent that close() starts skip the prompt.
                m_closeConfirmed = true;
                close();
            }
            break;
        case OpenAgain:
            // The answer plays no part here; the message only has to be closed.
            openit();
            break;
        default:
            break;
    }
}

void StructuredEditorWindow::closeEvent(QCloseEvent* event) {
    // Unsaved changes turn the close into a question; the real close comes back through mainjump.
    if (!m_closeConfirmed) {
        if (const auto prompt = changePrompt()) {
            event->ignore();
            showQuestion(CloseWindow, *prompt);
            return;
        }
    }
    event->accept();
    // Sent only when the close is accepted.
    emit editorClosed();
}

// ---- edit -----------------------------------------------------------------------------------

void StructuredEditorWindow::undoproc() {
    // Needed because the Option+Z path in eventFilter reaches here even when the Undo item is
    // disabled.
    if (!canUndo()) {
        return;
    }
    undoDocument();
    updateEditMenu();
}

void StructuredEditorWindow::editCut() {
    if (commentsFocused()) {
        // Without a selection, Cut and Copy clear the clipboard instead of leaving its old
        // content, and the product is told in both cases.
        if (m_comments->textCursor().hasSelection()) {
            m_comments->cut();
        } else {
            QGuiApplication::clipboard()->clear();
        }
        commentsTextCopied();
    } else if (m_editTarget == EditTarget::SettingsAndComments) {
        cutSetting();
    }
    updateEditMenu();
}

void StructuredEditorWindow::editCopy() {
    if (commentsFocused()) {
        if (m_comments->textCursor().hasSelection()) {
            m_comments->copy();
        } else {
            QGuiApplication::clipboard()->clear();
        }
        commentsTextCopied();
    } else if (m_editTarget == EditTarget::SettingsAndComments) {
        copySetting();
    }
    updateEditMenu();
}

void StructuredEditorWindow::editPaste() {
    if (commentsFocused()) {
        // The paste changes the text, so the editor's edited signal reports it to the product like
        // a keystroke.
        m_comments->paste();
    } else if (m_editTarget == EditTarget::SettingsAndComments) {
        pasteSetting();
    }
    updateEditMenu();
}

void StructuredEditorWindow::editDelete() {
    if (commentsFocused()) {
        // textCursor returns a cursor on the editor's document, so removing the selection changes
        // the shown text and emits edited.
        m_comments->textCursor().removeSelectedText();
    } else if (m_editTarget == EditTarget::SettingsAndComments) {
        deleteSetting();
    }
    updateEditMenu();
}

bool StructuredEditorWindow::bringOpenDialogForward() {
    QWidget* shown = nullptr;
    bool marked = false;
    // Names with no StructuredDialog behind them are skipped.
    for (std::string_view name : m_product.companionWindows) {
        auto* dialog = qobject_cast<StructuredDialog*>(m_env.window(name));
        if (dialog == nullptr) {
            continue;
        }
        if (dialog->isVisible()) {
            shown = dialog;
        }
        // If several dialogs are visible, the last one in companionWindows is brought forward; a
        // marked but hidden dialog still blocks the click.
        marked |= dialog->reshowMark();
    }
    if (shown == nullptr && !marked) {
        return false;
    }
    // As under a modal dialog: the window takes nothing, and the dialog comes to the front. A
    // dialog hidden for a message comes back by itself when the message is closed.
    m_env.beep();
    if (shown != nullptr) {
        shown->raise();
        shown->activateWindow();
    }
    return true;
}

bool StructuredEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool click =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    // While sending, every click on any control is swallowed, disabled controls included.
    if (m_transportOpen && click) {
        // Locked while sending: a click only reminds the user of the transmission window.
        m_env.beep();
        // The base version always returns true; products may narrow it to certain controls.
        if (clickBringsTransportForward(*static_cast<QWidget*>(watched))) {
            if (QWidget* transport = m_env.window(windows::transport)) {
                transport->raise();
                transport->activateWindow();
            }
        }
        return true;
    }
    // An edit in a dialog goes back where it came from: nothing in the window may change
    // under it (another row, another document), so a click only brings the dialog forward.
    if (click && bringOpenDialogForward()) {
        return true;
    }
    // Mac mode: Option acts as the command key for copy, paste, cut and undo.
    if (event->type() == QEvent::KeyPress && m_env.mode() == PlatformMode::Mac &&
        !m_transportOpen) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::AltModifier) {
            switch (key->key()) {
                case Qt::Key_C:
                    editCopy();
                    return true;
                case Qt::Key_V:
                    // A disabled Paste still consumes the key, so the control never receives
                    // Option+V.
                    if (m_pasteAction->isEnabled()) {
                        editPaste();
                    }
                    return true;
                case Qt::Key_X:
                    editCut();
                    return true;
                case Qt::Key_Z:
                    undoproc();
                    return true;
                default:
                    break;
            }
        }
    }
    // All other events go on to their controls.
    return QMainWindow::eventFilter(watched, event);
}

// ---- program, help, about -------------------------------------------------------------------

void StructuredEditorWindow::setMenusEnabled(bool enabled) {
    for (QMenu* menu : m_menus) {
        // Both the menu and its entry in the menu bar are disabled, so neither opening it nor its
        // shortcuts work.
        menu->setEnabled(enabled);
        menu->menuAction()->setEnabled(enabled);
    }
}

void StructuredEditorWindow::setLocked(bool locked) {
    // Set first, so eventFilter blocks clicks from the moment of locking.
    m_transportOpen = locked;
    m_comments->setReadOnly(locked);
    setControlsEnabled(!locked);
    setMenusEnabled(!locked);
    // On locking the menus are already off; on unlocking the Edit items must be recomputed rather
    // than all switched on.
    if (!locked) {
        updateEditMenu();
    }
}

void StructuredEditorWindow::program() {
    // In Mac mode, sending needs a chosen port; without one the window stays unlocked.
    if (m_env.mode() == PlatformMode::Mac && !m_env.hasChosenPort()) {
        showInformation(editor::noInterfaceInformation);
        return;
    }
    // The window is locked before the transmission window appears, so no click gets in between.
    setLocked(true);
    if (QWidget* transport = m_env.window(windows::transport)) {
        showCentred(*transport);
    }
}

TransmissionSource StructuredEditorWindow::transmissionSource() const {
    // Combines the product's two hooks; the transmission window is given this when it opens.
    return TransmissionSource::structured(sendingSteps(), sendingProfile());
}

void StructuredEditorWindow::transportClosed() {
    // Unlocks, then puts the caret at the end of the comments.
    setLocked(false);
    moveCommentsCaretToEnd();
}

bool StructuredEditorWindow::clickBringsTransportForward(const QWidget&) const {
    // Default: a click anywhere on the locked window brings the transmission window forward.
    return true;
}

void StructuredEditorWindow::help() {
    // The help file is looked for in the program folder and opened by the system's handler for it.
    const QString path = qt(joinDocumentPath(utf8(m_env.programFolder()), m_product.helpFileName,
                                             platform::nativeSeparator()));
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void StructuredEditorWindow::about() {
    // The about box is centred over this window like its messages.
    m_env.showAbout(centre());
}

}  // namespace corlinth::gui

/*
 * This is the main document window: a menu bar over a DocumentText box that holds a rich-text
 * document, with opening and saving as RTF, MIDI export, version-one import, setting dialogs and
 * programming. An action that could throw away changes asks a question, stores its code in
 * m_pending and stops; mainjump later takes the answer and finishes that action, and it hands
 * codes the window does not own to the dialog continuation. Three single-shot timers put work off:
 * the layout timer places the window and reveals the menus, the decode timer finds the setting
 * under an edit click and offers the pop-up, and the export timer runs the MIDI save after its
 * warning is accepted. Document listeners hear when a new document starts or one is read in.
 */
#include "gui/document/TextEditorWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTextBlock>
#include <QUrl>
#include <QVBoxLayout>
#include <climits>

#include "core/app/DocumentPaths.h"
#include "core/document/DocumentLimits.h"
#include "core/document/EditorTexts.h"
#include "core/document/MidiFileExport.h"
#include "core/document/RtfReader.h"
#include "core/document/RtfWriter.h"
#include "core/document/VersionOneImport.h"
#include "core/midi/TransmissionEngine.h"
#include "core/products/TextCatalogue.h"
#include "gui/document/DocumentText.h"
#include "gui/document/EditorEnvironment.h"
#include "gui/document/FileDialogs.h"
#include "platform/FileService.h"

namespace corlinth::gui {
namespace {

namespace texts = editor_texts;

// Converts with an explicit length, so views that are not null-terminated convert correctly.
QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// A null catalogue falls back to the product's own. The profile must exist, because nearly every
// later method dereferences it.
TextEditorWindow::TextEditorWindow(EditorEnvironment& environment, const ProductRecord& product,
                                   const TextCatalogue* catalogue, QWidget* parent)
    : QMainWindow(parent),
      m_env(environment),
      m_product(product),
      m_profile(editorProfile(product.displayName)),
      m_catalogue(catalogue ? catalogue : textCatalogue(product.displayName)),
      m_editHint(editHintSuffix(environment.mode())) {
    Q_ASSERT(m_profile);
    setObjectName(q(product.mainWindow));

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    setCentralWidget(m_panel);
    m_text = new DocumentText(m_panel);
    m_text->setEditorFont(editorFont(environment.mode()));
    m_text->setControlClickEdits(environment.mode() == PlatformMode::Mac);
    m_text->installEventFilter(this);
    // The box follows the panel whenever the panel changes: on a resize of the window, and when
    // the menu bar appears after the layout timer and takes its height from the panel.
    m_panel->installEventFilter(this);
    connect(m_text, &DocumentText::editRequested, this, &TextEditorWindow::requestEdit);

    buildMenus();

    // Created off the screen; the layout timer gives the window its place once it exists.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Zero height at the bottom edge of the available area keeps the window out of sight until
    // layoutTimer gives it real geometry.
    setGeometry(0, screen.height(), screen.width() / 2, 0);
    m_layoutTimer.setSingleShot(true);
    // A 1 ms single shot that fires only once control is back in the event loop, after the
    // constructor has returned.
    m_layoutTimer.setInterval(1);
    connect(&m_layoutTimer, &QTimer::timeout, this, &TextEditorWindow::layoutTimer);
    m_layoutTimer.start();

    m_decodeTimer.setSingleShot(true);
    // Deferred, so decodeTimer runs after requestEdit has returned to the event loop.
    m_decodeTimer.setInterval(1);
    connect(&m_decodeTimer, &QTimer::timeout, this, &TextEditorWindow::decodeTimer);

    m_exportTimer.setSingleShot(true);
    // Once the export warning is answered Yes, saveas runs after the profile's delay.
    m_exportTimer.setInterval(m_profile->exportDelayMs);
    connect(&m_exportTimer, &QTimer::timeout, this, &TextEditorWindow::saveas);

    // This runs last because newroutine needs m_settingMenu from buildMenus and reads whether the
    // layout timer is still active.
    initialize();
}

TextEditorWindow::~TextEditorWindow() = default;

// In Mac mode the caption passes through macMenuCaption first. Connecting with this as context
// ties the action to the window's lifetime.
QAction* TextEditorWindow::addItem(QMenu* menu, std::string_view caption,
                                   const QKeySequence& shortcut, std::function<void()> act) {
    const bool mac = m_env.mode() == PlatformMode::Mac;
    QAction* action =
        menu->addAction(q(mac ? texts::macMenuCaption(caption) : std::string(caption)));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, std::move(act));
    return action;
}

void TextEditorWindow::buildMenus() {
    QMenuBar* bar = menuBar();

    m_fileMenu = bar->addMenu(q(texts::fileMenu));
    m_fileMenu->setObjectName(QStringLiteral("File1"));
    addItem(m_fileMenu, texts::newItem, QKeySequence(Qt::CTRL | Qt::Key_N),
            [this] { newDocument(); });
    addItem(m_fileMenu, texts::openItem, QKeySequence(Qt::CTRL | Qt::Key_O),
            [this] { openDocument(); });
    addItem(m_fileMenu, texts::saveItem, QKeySequence(Qt::CTRL | Qt::Key_S), [this] { xsave(); });
    addItem(m_fileMenu, texts::saveAsItem, QKeySequence(), [this] { xsaveas(); });
    m_fileMenu->addSeparator();
    addItem(m_fileMenu, texts::exportItem, QKeySequence(), [this] { generateMidiFile(); });
    m_fileMenu->addSeparator();
    if (m_product.versionOneImportMenu) {
        addItem(m_fileMenu, texts::importItem, QKeySequence(), [this] { importVersionOne(); });
        m_fileMenu->addSeparator();
    }
    addItem(m_fileMenu, texts::exitItem, QKeySequence(), [this] { close(); });

    m_editMenu = bar->addMenu(q(texts::editMenu));
    m_editMenu->setObjectName(QStringLiteral("Edit1"));
    m_undoAction = addItem(m_editMenu, texts::undoItem, QKeySequence(Qt::CTRL | Qt::Key_Z),
                           [this] { undoproc(); });
    m_editMenu->addSeparator();
    // Cut, copy, paste and select all go straight to the box's slots, not through addItem, so the
    // loop below converts their Mac captions.
    QAction* cut = m_editMenu->addAction(q(texts::cutItem), m_text, &QPlainTextEdit::cut);
    cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    QAction* copy = m_editMenu->addAction(q(texts::copyItem), m_text, &QPlainTextEdit::copy);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* paste = m_editMenu->addAction(q(texts::pasteItem), m_text, &QPlainTextEdit::paste);
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    m_editMenu->addAction(q(texts::deleteItem), this,
                          [this] { m_text->textCursor().removeSelectedText(); });
    m_editMenu->addSeparator();
    QAction* selectAll =
        m_editMenu->addAction(q(texts::selectAllItem), m_text, &QPlainTextEdit::selectAll);
    selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    if (m_env.mode() == PlatformMode::Mac) {
        for (QAction* action : m_editMenu->actions()) {
            // Undo is skipped because addItem has already converted its caption.
            if (!action->isSeparator() && action != m_undoAction) {
                action->setText(q(texts::macMenuCaption(action->text().toStdString())));
            }
        }
    }
    // Undo is offered only when there is something to undo, looked at as the menu opens.
    connect(m_editMenu, &QMenu::aboutToShow, this,
            [this] { m_undoAction->setEnabled(m_text->document()->isUndoAvailable()); });

    m_settingMenu = bar->addMenu(q(texts::settingMenu));
    m_settingMenu->setObjectName(QStringLiteral("Setting1"));
    if (m_catalogue) {
        for (const SettingMenuItem& item : m_catalogue->settingMenu()) {
            // An empty caption in the catalogue stands for a separator.
            if (item.caption.empty()) {
                m_settingMenu->addSeparator();
                continue;
            }
            // Copied into a std::string so the lambda owns the window name it looks up.
            const std::string dialog(item.dialog);
            QAction* action = m_settingMenu->addAction(q(m_env.mode() == PlatformMode::Mac
                                                             ? texts::macMenuCaption(item.caption)
                                                             : std::string(item.caption)));
            action->setObjectName(q(item.dialog));
            connect(action, &QAction::triggered, this, [this, dialog] {
                // Dialogs opened from this menu insert a new setting; only editSetting turns edit
                // mode on.
                m_editMode = false;
                if (QWidget* window = m_env.window(dialog)) {
                    showCentred(window);
                }
            });
        }
    }

    m_programMenu = bar->addMenu(q(texts::programMenu));
    m_programMenu->setObjectName(QStringLiteral("Program1"));
    m_programAction = addItem(m_programMenu, texts::programItem(m_product.displayName),
                              QKeySequence(), [this] { program(); });

    if (m_product.firmwareUpdateMenu) {
        m_firmwareMenu = bar->addMenu(q(texts::firmwareMenu));
        m_firmwareMenu->setObjectName(QStringLiteral("FirmwareUpdate1"));
        // The firmware menu stays hidden until setFirmwareMenuVisible shows it; layoutTimer does
        // not reveal it.
        m_firmwareMenu->menuAction()->setVisible(false);
        QAction* load = addItem(m_firmwareMenu, texts::firmwareLoadItem, QKeySequence(),
                                [this] { emit firmwareLoadRequested(); });
        load->setObjectName(QStringLiteral("LoadFile1"));
    }

    m_helpMenu = bar->addMenu(q(texts::helpMenu));
    m_helpMenu->setObjectName(QStringLiteral("Help1"));
    addItem(m_helpMenu, texts::helpItem(m_product.displayName), QKeySequence(), [this] { help(); });
    m_helpMenu->addSeparator();
    addItem(m_helpMenu, texts::aboutItem, QKeySequence(), [this] { about(); });

    // decodeTimer shows this pop-up at the click point, and its one item opens the dialog for the
    // setting that was found.
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    addItem(m_popup, texts::editSettingItem, QKeySequence(), [this] { editSetting(); });

    // Hidden until the window has its place.
    for (QMenu* menu : {m_fileMenu, m_editMenu, m_settingMenu, m_programMenu, m_helpMenu}) {
        menu->menuAction()->setVisible(false);
    }

    // Mac mode draws its menus in its own font. The drop-down and pop-up menus are windows of
    // their own, which do not take the menu bar's font, so each is given it.
    if (m_env.mode() == PlatformMode::Mac) {
        const FontSpec font = macMenuFont();
        QFont menuFont(q(font.family), font.pointSize);
        menuFont.setBold(font.bold);
        bar->setFont(menuFont);
        // m_firmwareMenu is null when the product has no firmware menu, hence the check.
        for (QMenu* menu : {m_fileMenu, m_editMenu, m_settingMenu, m_programMenu, m_firmwareMenu,
                            m_helpMenu, m_popup}) {
            if (menu != nullptr) {
                menu->setFont(menuFont);
            }
        }
    }
}

// Fits the window into the available area with a margin. Mac mode leaves 7 pixels on the left and
// right, 10 above and 94 below; other modes leave 20 on every side. It then reveals the five main
// menus and focuses the box.
void TextEditorWindow::layoutTimer() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (m_env.mode() == PlatformMode::Mac) {
        setGeometry(area.left() + 7, area.top() + 10, area.width() - 14, area.height() - 104);
    } else {
        setGeometry(area.left() + 20, area.top() + 20, area.width() - 40, area.height() - 40);
    }
    for (QMenu* menu : {m_fileMenu, m_editMenu, m_settingMenu, m_programMenu, m_helpMenu}) {
        menu->menuAction()->setVisible(true);
    }
    m_text->setFocus();
}

// Example: an 800x600 panel puts the box at 2,0 with size 798x600, or at 2,1 with size 797x598 in
// Mac mode.
void TextEditorWindow::fitText() {
    // The box sits 2 pixels from the panel's left edge; Mac mode leaves one pixel more room.
    const bool mac = m_env.mode() == PlatformMode::Mac;
    const QSize panel = m_panel->size();
    m_text->setGeometry(2, mac ? 1 : 0, panel.width() - (mac ? 3 : 2),
                        panel.height() - (mac ? 2 : 0));
}

void TextEditorWindow::setProgramCaption(const QString& caption) {
    m_programAction->setText(caption);
}

void TextEditorWindow::setFirmwareMenuVisible(bool visible) {
    if (m_firmwareMenu) {
        m_firmwareMenu->menuAction()->setVisible(visible);
    }
}

// An unnamed document passes an empty name; only the file's last path component reaches the title.
void TextEditorWindow::updateTitle() {
    const std::string name =
        m_fileName.isEmpty() ? std::string() : QFileInfo(m_fileName).fileName().toStdString();
    setWindowTitle(q(texts::windowTitle(m_product.displayName, name)));
}

// The product's folder under the environment's documents root, joined with the platform separator.
QString TextEditorWindow::documentsFolder() const {
    return q(joinDocumentPath(m_env.documentsRoot().toStdString(), m_product.documentsFolder,
                              platform::nativeSeparator()));
}

QPoint TextEditorWindow::centre() const {
    return frameGeometry().center();
}

// Example: a 1000x800 frame at 100,50 and a 400x300 dialog give 400,300. A dialog larger than a
// frame near the screen's top-left corner is clamped to 0.
void TextEditorWindow::showCentred(QWidget* dialog) {
    const QRect frame = frameGeometry();
    const int left = std::max(0, frame.left() + frame.width() / 2 - dialog->width() / 2);
    const int top = std::max(0, frame.top() + frame.height() / 2 - dialog->height() / 2);
    dialog->move(left, top);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void TextEditorWindow::setDialogContinuation(Continuation continuation) {
    m_dialogContinuation = std::move(continuation);
}

void TextEditorWindow::addDocumentListener(DocumentListener listener) {
    m_documentListeners.push_back(std::move(listener));
}

void TextEditorWindow::documentChanged(DocumentChange change) {
    for (const DocumentListener& listener : m_documentListeners) {
        listener(change);
    }
}

// The code waits in m_pending for mainjump, which finishes the action with the answer; a second
// question before then overwrites it.
void TextEditorWindow::showQuestion(int code, const QString& text) {
    m_pending = code;
    m_env.question(text, centre());
}

void TextEditorWindow::showWarning(const QString& text) {
    m_env.warning(text, centre());
}

void TextEditorWindow::showInformation(const QString& text) {
    m_env.information(text, centre());
}

// Shows the warning 10 ms later from the event loop, after the current call chain has returned.
void TextEditorWindow::warnLater(const QString& text) {
    QTimer::singleShot(10, this, [this, text] { showWarning(text); });
}

// ---- documents ------------------------------------------------------------------------------

void TextEditorWindow::initialize() {
    // The file name is cleared before newroutine so the title names no file. The undo history is
    // dropped so the fresh template cannot be undone into the old text.
    m_fileName.clear();
    newroutine();
    m_text->document()->clearUndoRedoStacks();
    documentChanged(DocumentChange::New);
}

// Builds the starting document from the profile's lines and the mode's edit hint; when the profile
// has an initial message line, the first run of the first line is made bold.
void TextEditorWindow::newroutine() {
    m_text->setRichDocument([this] {
        const std::vector<std::string> lines = initialDocumentLines(*m_profile, m_editHint);
        RichDocument doc = RichDocument::fromPlainLines(lines);
        if (!m_profile->initialMessageLine.empty()) {
            doc.lines[0].runs[0].bold = true;
        }
        return doc;
    }());
    // While the layout timer is still pending (during construction), the menu stays hidden and the
    // timer reveals it; after that, the menu is shown at once.
    m_settingMenu->menuAction()->setVisible(m_layoutTimer.isActive() ? false : true);
    updateTitle();
    // Set last, so that installing the template does not count as a change.
    m_text->setModified(false);
}

void TextEditorWindow::newDocument() {
    // With unsaved changes the question is asked and this call ends; mainjump finishes New with
    // the answer.
    if (m_text->isModified()) {
        showQuestion(NewDocument, q(texts::changedQuestion));
        return;
    }
    initialize();
}

void TextEditorWindow::openDocument() {
    if (m_text->isModified()) {
        showQuestion(OpenDocument, q(texts::changedQuestion));
        return;
    }
    openit();
}

bool TextEditorWindow::openit() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.title = q(texts::openTitle);
    request.folder = documentsFolder();
    request.filter = q(texts::openFilter);
    request.defaultExtension = q(texts::documentExtension);
    const bool mac = m_env.mode() == PlatformMode::Mac;
    // In Mac mode the window is hidden while the dialog is up and shown again afterwards.
    if (mac)
        hide();
    const std::optional<QString> path = FileDialogs::ask(this, request);
    if (mac)
        show();
    // A cancelled dialog returns false without loading anything.
    return path && loadFile(*path);
}

bool TextEditorWindow::loadFile(const QString& path) {
    // Only a file is a document: a device or a pipe would be read without end.
    if (!platform::fileExists(path.toStdString())) {
        showWarning(q(::corlinth::texts::fileDoesNotExist));
        return false;
    }
    // A size that cannot be read is not refused here; the limit passed to readFile still caps the
    // bytes.
    const std::optional<std::uint64_t> size = platform::fileSize(path.toStdString());
    if (size && *size > texts::documentSizeLimit) {
        showWarning(q(texts::tooLargeWarning));
        return false;
    }
    std::string error;
    const std::optional<std::string> bytes =
        platform::readFile(path.toStdString(), &error, texts::documentSizeLimit);
    if (!bytes) {
        showWarning(QString::fromStdString(error));
        return false;
    }
    // Bytes within the size limit can still go past the document limits once parsed; that is also
    // reported as too large.
    const std::optional<DocumentReading> reading = readDocumentWithinLimits(*bytes);
    if (!reading) {
        showWarning(q(texts::tooLargeWarning));
        return false;
    }
    // The box is hidden while the document is swapped in and the caret is moved, and shown again
    // once everything is set.
    m_text->hide();
    m_text->setRichDocument(reading->document);
    m_fileName = path;
    updateTitle();
    m_text->moveCaretToEnd();
    m_text->setModified(false);
    // The undo history is cleared so Undo cannot reach back into the previous document.
    m_text->document()->clearUndoRedoStacks();
    m_text->show();
    documentChanged(DocumentChange::Opened);
    return true;
}

bool TextEditorWindow::writeDocument(const QString& path) {
    const FontSpec font = editorFont(m_env.mode());
    // Written as RTF in the current mode's editor font; the modified flag is cleared only after
    // the write succeeds.
    const std::string rtf = writeRtf(m_text->richDocument(), font.family, font.pointSize);
    const platform::FileResult result = platform::writeFileAtomically(path.toStdString(), rtf);
    if (!result) {
        showWarning(QString::fromStdString(result.error));
        return false;
    }
    m_text->setModified(false);
    return true;
}

void TextEditorWindow::refuseReadOnly() {
    // m_saveRefused tells a New, Open, Close or Import waiting in mainjump not to go on.
    m_saveRefused = true;
    warnLater(q(texts::readOnlyWarning));
}

bool TextEditorWindow::xsave() {
    // Without a file name, Save becomes Save As.
    if (m_fileName.isEmpty()) {
        return xsaveas();
    }
    // Reset so that a refusal left over from an earlier attempt does not carry into this save.
    m_saveRefused = false;
    if (platform::isReadOnly(m_fileName.toStdString())) {
        refuseReadOnly();
        return false;
    }
    // A write that fails leaves the old file and the document as they were, and counts as
    // refused, so that a New, Open or Close waiting on it does not throw the text away.
    m_saveRefused = !writeDocument(m_fileName);
    return !m_saveRefused;
}

bool TextEditorWindow::xsaveas() {
    // Set first, so that every early return (cancel, read-only, failed write) counts as refused;
    // only the success path clears it.
    m_saveRefused = true;
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = q(texts::saveAsTitle);
    request.folder = documentsFolder();
    request.filter = q(texts::saveFilter);
    request.defaultExtension = q(texts::documentExtension);
    request.proposedName =
        m_fileName.isEmpty() ? q(texts::proposedDocumentName(m_product.displayName)) : m_fileName;
    const bool mac = m_env.mode() == PlatformMode::Mac;
    if (mac)
        hide();
    const std::optional<QString> chosen = FileDialogs::ask(this, request);
    // Shown again in every mode here, whereas openit shows the window again only in Mac mode.
    show();
    if (!chosen) {
        return false;
    }
    // The document extension is applied through withExtension before the read-only check and the
    // write, so both use the same path.
    const QString path = q(texts::withExtension(chosen->toStdString(), texts::documentExtension));
    if (platform::isReadOnly(path.toStdString())) {
        refuseReadOnly();
        return false;
    }
    if (!writeDocument(path)) {
        return false;
    }
    m_saveRefused = false;
    m_fileName = path;
    updateTitle();
    return true;
}

// ---- continuation ---------------------------------------------------------------------------

void TextEditorWindow::mainjump(Answer answer) {
    // Example: an m_pending of 102 becomes 2 and this answer is dropped; the next answer is then
    // dispatched with code 2.
    const int code = m_pending;
    if (code > 100) {
        // A message shown while another action waits: that action is still pending.
        m_pending = code - 100;
        return;
    }
    // Cleared before dispatch, so a handler that asks a new question can store its own code.
    m_pending = None;
    switch (code) {
        case NewDocument:
            if (answer == Answer::Yes) {
                // Yes saves first; the action goes on only when the save was not refused, so a
                // cancelled Save As keeps the document open.
                xsave();
                if (!m_saveRefused)
                    initialize();
            } else if (answer == Answer::No) {
                initialize();
            }
            break;
        case OpenDocument:
            if (answer == Answer::Yes) {
                xsave();
                if (!m_saveRefused)
                    openit();
            } else if (answer == Answer::No) {
                openit();
            }
            break;
        case CloseWindow:
            if (answer == Answer::Yes) {
                xsave();
                if (!m_saveRefused) {
                    // m_closeConfirmed lets closeEvent accept the close even though the text is
                    // still marked modified.
                    m_closeConfirmed = true;
                    close();
                }
            } else if (answer == Answer::No) {
                m_closeConfirmed = true;
                close();
            }
            break;
        case ImportFile:
            // The rule units import nothing; their dialog's entry for a trigger's outgoing
            // event continues with this code.
            if (!m_product.versionOneImportMenu) {
                if (m_dialogContinuation) {
                    m_dialogContinuation(code, answer);
                }
            } else if (answer == Answer::Yes) {
                xsave();
                if (!m_saveRefused)
                    importit();
            } else if (answer == Answer::No) {
                importit();
            }
            break;
        case ExportFile:
            if (answer == Answer::Yes) {
                // The export itself runs later from m_exportTimer, after the profile's delay.
                m_exportTimer.start();
            }
            break;
        case None:
            break;
        default:
            // Codes the window does not own go to the dialog family that set them.
            if (m_dialogContinuation) {
                m_dialogContinuation(code, answer);
            }
            break;
    }
}

// A modified document that has not been confirmed cancels the close and asks instead; mainjump
// then calls close again with m_closeConfirmed set.
void TextEditorWindow::closeEvent(QCloseEvent* event) {
    if (m_text->isModified() && !m_closeConfirmed) {
        event->ignore();
        showQuestion(CloseWindow, q(texts::changedQuestion));
        return;
    }
    event->accept();
    emit editorClosed();
}

// ---- insert, replace, undo ------------------------------------------------------------------

void TextEditorWindow::insertline(const SettingHandover& setting) {
    // The new setting is planned relative to the line that holds the end of the selection.
    const int anchor = m_text->lineOfPosition(m_text->textCursor().selectionEnd());
    const EditPlan plan =
        planInsert(*m_text, static_cast<std::size_t>(anchor), setting, m_editHint);
    // The box is hidden while the plan is applied, then shown and focused again.
    m_text->hide();
    m_text->applyPlan(plan);
    m_text->show();
    m_text->setFocus();
}

void TextEditorWindow::replaceline(const SettingHandover& setting) {
    // Leaves edit mode and replaces the lines that decodeTimer recorded in m_edited.
    m_editMode = false;
    const EditPlan plan = planReplace(*m_text, m_edited, setting, m_editHint);
    m_text->hide();
    m_text->applyPlan(plan);
    m_text->show();
    m_text->setFocus();
}

void TextEditorWindow::undoproc() {
    // Every insert and every replace is one undo step of the text, so one Undo after a
    // replacement brings back exactly the text before the dialog's OK; no flag has to tell a
    // replacement from other changes.
    m_text->hide();
    QTextCursor cursor = m_text->textCursor();
    m_text->document()->undo(&cursor);
    cursor.setPosition(cursor.selectionEnd());  // the caret to the end of what the undo gave
    m_text->setTextCursor(cursor);
    m_text->show();
    m_text->setFocus();
}

// ---- Edit Setting ---------------------------------------------------------------------------

void TextEditorWindow::requestEdit(const QPoint& viewportPoint, const QPoint& globalPoint) {
    // Ignored while the transport window is open, because the text is read-only then.
    if (m_transportOpen) {
        return;
    }
    const QTextCursor saved = m_text->textCursor();
    // The selection is saved as anchor and position so that decodeTimer can put it back when no
    // editable setting is found.
    m_savedSelectionStart = saved.anchor();
    m_savedSelectionEnd = saved.position();
    // The caret moves to the clicked point, and decodeTimer reads the line it lands on.
    m_text->setTextCursor(m_text->cursorForPosition(viewportPoint));
    m_pickPoint = globalPoint;
    m_decodeTimer.start();
}

void TextEditorWindow::decodeTimer() {
    const int line = m_text->caretLine();
    m_text->setCaretToLine(line);
    const std::optional<EditSettingFind> find =
        findSettingForEdit(*m_text, static_cast<std::size_t>(line), *m_profile, m_catalogue);
    // The saved selection, each end moved past the line break when one went in before it.
    int insertedAt = INT_MAX;
    // Example: a line break inserted at position 40 moves a saved end at 40 or later one place to
    // the right (45 becomes 46), while ends before 40 stay put. Each end is capped at the last
    // position, which is characterCount minus one.
    auto restoreSelection = [this, &insertedAt] {
        const int end = m_text->document()->characterCount() - 1;
        auto restored = [&](int position) {
            return std::min(position + (position >= insertedAt ? 1 : 0), end);
        };
        QTextCursor cursor = m_text->textCursor();
        cursor.setPosition(restored(m_savedSelectionStart));
        cursor.setPosition(restored(m_savedSelectionEnd), QTextCursor::KeepAnchor);
        m_text->setTextCursor(cursor);
    };
    if (!find) {
        restoreSelection();
        return;
    }
    if (find->insertBlankLineBefore) {
        // Settings always have a blank line before them; the click puts it there.
        insertedAt = m_text->lineStart(static_cast<int>(find->firstLine) - 1);
        EditPlan plan;
        plan.edits.push_back({LineEdit::Kind::Insert, find->firstLine - 1, 0, {RichLine{}}});
        plan.caretLine = find->firstLine;
        m_text->applyPlan(plan);
    }
    m_text->selectLines(static_cast<int>(find->firstLine), static_cast<int>(find->lineCount));
    m_parsed = find->parsed;
    m_edited = editedSetting(*find, *m_profile);
    m_pendingDialog = std::string(find->dialog);
    // When this kind of setting has no dialog, the selection is restored and no pop-up appears,
    // even though m_parsed and m_edited are already set.
    if (find->dialog.empty()) {
        restoreSelection();
        return;
    }
    emit editSettingOffered(m_pickPoint);
    m_popup->popup(m_pickPoint);
}

// Turns edit mode on so that the dialog's OK replaces the selected lines through replaceline.
void TextEditorWindow::editSetting() {
    m_popup->hide();
    if (m_pendingDialog.empty()) {
        return;
    }
    m_editMode = true;
    if (QWidget* dialog = m_env.window(m_pendingDialog)) {
        showCentred(dialog);
    }
}

bool TextEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    // Every panel resize, including the one caused when the menu bar appears, refits the box.
    if (watched == m_panel && event->type() == QEvent::Resize) {
        fitText();
    }
    // Undo typed in the box is the editor's Undo, not only the box's own: it hides the box
    // while it works and leaves the caret at the end of what came back. A read-only box (the
    // document is being sent) is left to refuse it.
    if (watched == m_text && event->type() == QEvent::KeyPress && !m_text->isReadOnly() &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
        undoproc();
        return true;
    }
    // Mac mode: Option acts as the command key for bold, copy, paste, cut and undo.
    if (watched == m_text && event->type() == QEvent::KeyPress &&
        m_env.mode() == PlatformMode::Mac) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only keys pressed with Alt are taken here; all others fall through to QMainWindow.
        if (key->modifiers() & Qt::AltModifier) {
            switch (key->key()) {
                case Qt::Key_B: {
                    QTextCharFormat format;
                    // Toggles by the weight at the caret: bold text becomes normal, and anything
                    // lighter becomes bold.
                    const bool bold = m_text->textCursor().charFormat().fontWeight() >= QFont::Bold;
                    format.setFontWeight(bold ? QFont::Normal : QFont::Bold);
                    m_text->textCursor().mergeCharFormat(format);
                    return true;
                }
                case Qt::Key_C:
                    m_text->copy();
                    return true;
                case Qt::Key_V:
                    m_text->paste();
                    return true;
                case Qt::Key_X:
                    m_text->cut();
                    return true;
                case Qt::Key_Z:
                    undoproc();
                    return true;
                default:
                    break;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- program, help, about -------------------------------------------------------------------

void TextEditorWindow::setMenusEnabled(bool enabled) {
    for (QMenu* menu : {m_fileMenu, m_editMenu, m_settingMenu, m_programMenu, m_helpMenu}) {
        menu->setEnabled(enabled);
        menu->menuAction()->setEnabled(enabled);
    }
    // Only the firmware menu's action is toggled, and only when the menu exists.
    if (m_firmwareMenu) {
        m_firmwareMenu->menuAction()->setEnabled(enabled);
    }
}

void TextEditorWindow::program() {
    // In Mac mode, programming needs a chosen port first.
    if (m_env.mode() == PlatformMode::Mac && !m_env.hasChosenPort()) {
        showInformation(q(texts::noInterfaceInformation));
        return;
    }
    // The signal goes out first; the text then stays read-only and the menus stay off until
    // transportClosed.
    emit programRequested();
    openTransport();
}

void TextEditorWindow::openTransport() {
    m_text->setReadOnly(true);
    setMenusEnabled(false);
    m_transportOpen = true;
    if (QWidget* transport = m_env.window(windows::transport)) {
        showCentred(transport);
    }
}

// Reverses openTransport, which also lets requestEdit act again.
void TextEditorWindow::transportClosed() {
    m_transportOpen = false;
    m_text->setReadOnly(false);
    setMenusEnabled(true);
}

void TextEditorWindow::help() {
    const QString path = q(joinDocumentPath(m_env.programFolder().toStdString(),
                                            m_product.helpFileName, platform::nativeSeparator()));
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TextEditorWindow::about() {
    m_env.showAbout(centre());
}

// ---- export and import ----------------------------------------------------------------------

void TextEditorWindow::generateMidiFile() {
    // Export only asks here; a Yes in mainjump starts m_exportTimer, which then calls saveas.
    showQuestion(ExportFile, q(smfWarningText()));
}

// The same reading of the lines as the transmission and the command-line tool.
MessageExtractor::LineParser TextEditorWindow::lineParser() const {
    return sendingParser(m_catalogue);
}

void TextEditorWindow::saveas() {
    const MidiExportProfile& exportProfile = midiExportProfile(*m_profile);
    // The lines are checked before any dialog opens; a refusal is shown and no file name is asked
    // for.
    if (const auto refusal = midiExportRefusal(m_text->lines(), exportProfile, lineParser())) {
        showWarning(q(*refusal));
        return;
    }
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = q(texts::saveAsTitle);
    request.folder = documentsFolder();
    request.filter = q(texts::midiFilter);
    request.defaultExtension = q(texts::midiExtension);
    request.proposedName = q(texts::proposedMidiName(m_product.displayName));
    const bool mac = m_env.mode() == PlatformMode::Mac;
    if (mac)
        hide();
    const std::optional<QString> chosen = FileDialogs::ask(this, request);
    if (chosen) {
        // The chosen name is given the mid extension before writing.
        saveit(q(texts::withExtension(chosen->toStdString(), "mid")));
    }
    show();
}

void TextEditorWindow::saveit(const QString& path) {
    // The selection is kept here and put back after the export, whether or not the write succeeds.
    const QTextCursor selection = m_text->textCursor();
    const QFileInfo target(path);
    // A free-space warning stops the export before anything is built or written.
    if (const auto warning = freeSpaceWarning(m_env.freeSpace(path.toStdString()))) {
        showWarning(q(*warning));
        return;
    }
    // The wait cursor is shown only while the file is built and written.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Bytes file = exportMidiFile(m_text->lines(), midiExportProfile(*m_profile), lineParser());
    const platform::FileResult result =
        platform::writeFileAtomically(path.toStdString(), std::string(file.begin(), file.end()));
    QApplication::restoreOverrideCursor();
    m_text->setTextCursor(selection);
    if (!result) {
        showWarning(QString::fromStdString(result.error));
    }
}

void TextEditorWindow::importVersionOne() {
    if (m_text->isModified()) {
        showQuestion(ImportFile, q(texts::changedQuestion));
        return;
    }
    importit();
}

void TextEditorWindow::importit() {
    // A product whose catalogue gives no version-one product imports nothing, and no dialog opens.
    const VersionOneProduct* part = m_catalogue ? m_catalogue->versionOneProduct() : nullptr;
    if (!part) {
        return;
    }
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.title = q(texts::openTitle);
    request.folder = documentsFolder();
    request.filter = q(texts::importFilter);
    request.defaultExtension = q(texts::midiExtension);
    const bool mac = m_env.mode() == PlatformMode::Mac;
    if (mac)
        hide();
    const std::optional<QString> chosen = FileDialogs::ask(this, request);
    if (mac)
        show();
    if (!chosen) {
        return;
    }
    if (!platform::fileExists(chosen->toStdString())) {
        showWarning(q(::corlinth::texts::fileDoesNotExist));
        return;
    }
    std::string error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<std::string> bytes =
        platform::readFile(chosen->toStdString(), &error, texts::documentSizeLimit);
    QApplication::restoreOverrideCursor();
    if (!bytes) {
        showWarning(QString::fromStdString(error));
        return;
    }
    // Views the string's characters as Byte without copying them.
    const std::span<const Byte> file(reinterpret_cast<const Byte*>(bytes->data()), bytes->size());
    const VersionOneImport imported = importVersionOneFile(file, *part, m_env.mode());
    // Without a document, the import's message is shown as information and the current document
    // stays.
    if (!imported.document) {
        showInformation(q(imported.message));
        return;
    }
    // initialize clears the file name and undo history and tells listeners New before the imported
    // text goes in, so an import becomes an unnamed document.
    initialize();
    m_text->setRichDocument(*imported.document);
    m_text->moveCaretToStart();
    // Marked unmodified and without undo history, like a file that has just been loaded.
    m_text->setModified(false);
    m_text->document()->clearUndoRedoStacks();
    updateTitle();
    show();
}

}  // namespace corlinth::gui

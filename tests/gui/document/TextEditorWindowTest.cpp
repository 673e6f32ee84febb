/*
 * Checks the text editor window end to end: opening, inserting and replacing settings, right-click
 * editing, undo, saving, opening, importing, locking while sending and exporting a MIDI file. Each
 * test opens a window for a named product through the fixture, which supplies a fake environment
 * rooted in a temporary folder, a small catalogue and a plain widget registered as the control
 * dialog. File dialogs are answered from a static queue that each test fills before the call that
 * asks. Questions the window raises land in the environment's message list, and the test answers
 * them by calling mainjump.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include "core/document/MidiFileSkeleton.h"
#include "core/products/TextCatalogue.h"
#include "gui/document/DocumentText.h"
#include "gui/document/FileDialogs.h"
#include "gui/document/TextEditorWindow.h"
#include "gui/products/ProductFixture.h"
#include "gui/support/FakeEnvironment.h"
#include "platform/FileService.h"

namespace corlinth::gui {
namespace {

using testing::FakeEnvironment;
using Lines = std::vector<std::string>;

// Edits every setting of device 04 but command 08, all in one dialog.
class PirrowLikeCatalogue : public TextCatalogue {
  public:
    std::string_view dialogFor(const Bytes& line) const override {
        if (line.size() > 5 && line[4] == 0x04 && line[5] != 0x08)
            return "TPirrowControl";
        return {};
    }
    std::span<const SettingMenuItem> settingMenu() const override { return m_menu; }
    // The middle entry has an empty caption and dialog name; the window shows it as a separator in
    // the Setting menu.
    std::array<SettingMenuItem, 3> m_menu{{{"Device Parameters...", "TPirrowDevice"},
                                           {"", ""},
                                           {"Generate Control Change... ", "TPirrowControl"}}};
};

// The comment comes in three parts that the window joins; the last part ends in "}", so the edit
// hint is put in before that brace, giving kControlComment.
SettingHandover controlChange() {
    SettingHandover s;
    s.messageLine = "F0 00 00 50 04 02 40 7F 00 F7";
    s.comment = {"{ Program the Pirrow to generate CC#", "64 of value 127",
                 " on MIDI Channel 1 when the footswitch is depressed, and send a value of zero "
                 "when it is released }"};
    return s;
}

const std::string kControlComment =
    "{ Program the Pirrow to generate CC#64 of value 127 on MIDI Channel 1 when the footswitch is "
    "depressed, and send a value of zero when it is released  (right-click to edit) }";

class TextEditorWindowTest : public ::testing::Test {
  protected:
    // The queued dialog answers are static, so they are cleared here; otherwise one test's unused
    // answer would reach the next test's dialog.
    void SetUp() override {
        FileDialogs::clearQueuedAnswers();
        m_env.m_root = m_dir.path();
        // Registering the widget under TPirrowControl is what lets editSetting show it, and lets
        // tests check its visibility.
        m_env.m_windows["TPirrowControl"] = &m_dialog;
    }

    // Waits up to 2 s for the window's deferred layout to finish. EXPECT rather than ASSERT is
    // used because the helper must still return the window.
    std::unique_ptr<TextEditorWindow> open(const char* product) {
        auto window =
            std::make_unique<TextEditorWindow>(m_env, *findProduct(product), &m_catalogue);
        window->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->layoutPending(); }, 2000));
        return window;
    }

    static Lines linesOf(TextEditorWindow& w) { return w.text()->lines(); }

    // A line counts as bold only when it has runs and its first run is bold; empty lines read as
    // not bold.
    static std::vector<bool> boldOf(TextEditorWindow& w) {
        std::vector<bool> out;
        for (const RichLine& line : w.text()->richDocument().lines) {
            out.push_back(!line.runs.empty() && line.runs.front().bold);
        }
        return out;
    }

    // What a right-click at the start of `line` does, up to the pop-up.
    bool rightClick(TextEditorWindow& w, int line) {
        // The spy counts editSettingOffered signals; exactly one means the line was accepted for
        // editing.
        QSignalSpy offered(&w, &TextEditorWindow::editSettingOffered);
        const QTextBlock block = w.text()->document()->findBlockByNumber(line);
        QTextCursor cursor(block);
        const QRect rect = w.text()->cursorRect(cursor);
        // Clicks one pixel right of the start of the line's first character, so the point lies
        // inside that line. The pop-up is hidden afterwards so it does not stay open during the
        // next step.
        w.requestEdit(rect.center() + QPoint(1, 0), QPoint(10, 10));
        // The decoding of the clicked line runs after requestEdit returns, so the helper waits for
        // it before reading the result.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.decodePending(); }, 2000));
        w.popupMenu()->hide();
        return offered.count() == 1;
    }

    // An item of one of the window's menus, found by the captions the user reads.
    static QAction* menuItem(TextEditorWindow& w, const QString& menu, const QString& item) {
        for (QAction* entry : w.menuBar()->actions()) {
            if (entry->text() == menu && entry->menu() != nullptr) {
                for (QAction* action : entry->menu()->actions()) {
                    if (action->text() == item) {
                        return action;
                    }
                }
            }
        }
        // Records a failure but returns null, so callers must check the pointer before triggering
        // the item.
        ADD_FAILURE() << "no item " << item.toStdString() << " in " << menu.toStdString();
        return nullptr;
    }

    // Setting the anchor first and the position with KeepAnchor allows reversed selections, where
    // the anchor lies after the position.
    static void select(TextEditorWindow& w, int anchor, int position) {
        QTextCursor cursor = w.text()->textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        w.text()->setTextCursor(cursor);
    }

    QTemporaryDir m_dir;
    FakeEnvironment m_env;
    PirrowLikeCatalogue m_catalogue;
    QWidget m_dialog;
};

// Counts how often a widget was hidden.
class HideCounter : public QObject {
  public:
    explicit HideCounter(QWidget* widget) { widget->installEventFilter(this); }
    int hides = 0;

  protected:
    // Returns false so the hide still reaches the widget; the filter only counts.
    bool eventFilter(QObject*, QEvent* event) override {
        hides += event->type() == QEvent::Hide ? 1 : 0;
        return false;
    }
};

TEST_F(TextEditorWindowTest, OpensWithTheInitialDocumentAndMenus) {
    auto w = open("Pirrow");
    EXPECT_EQ(w->objectName(), "TPirrowMain");
    EXPECT_EQ(w->windowTitle(), "Quarnell Pirrow Corlinth - [Untitled]");
    // Pirrow opens with a setting, its comment and a blank line, and only the setting line is
    // bold.
    ASSERT_EQ(linesOf(*w).size(), 3u);
    EXPECT_EQ(linesOf(*w)[0], "F0 00 00 50 04 00 01 00 F7");
    EXPECT_EQ(boldOf(*w), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(w->text()->isModified());
    QStringList menus;
    // Hidden bar entries are left out, so only the five menus the user sees are compared.
    for (QAction* action : w->menuBar()->actions()) {
        if (action->isVisible())
            menus << action->text();
    }
    EXPECT_EQ(menus, (QStringList{"File", "Edit", "Setting", "Program", "Help"}));
    QStringList settings;
    for (QAction* action : w->settingMenu()->actions()) {
        settings << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    // The Setting menu is built from the catalogue's three entries, and the empty one becomes the
    // "-" separator.
    EXPECT_EQ(settings, (QStringList{"Device Parameters...", "-", "Generate Control Change... "}));
}

TEST_F(TextEditorWindowTest, InsertIntoAnEmptyDocumentAndUndoItInOneStep) {
    auto w = open("Gavrel");
    // Gavrel opens with one empty line and nothing to insert after.
    EXPECT_EQ(linesOf(*w), (Lines{""}));
    w->insertline(controlChange());
    // One insert adds three lines: the bold setting, the joined comment with its hint, and a blank
    // line.
    EXPECT_EQ(linesOf(*w), (Lines{"F0 00 00 50 04 02 40 7F 00 F7", kControlComment, ""}));
    EXPECT_EQ(boldOf(*w), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(w->text()->isModified());
    // A single undo removes all three lines, so the insert is one undo step.
    w->undoproc();
    EXPECT_EQ(linesOf(*w), (Lines{""}));
}

TEST_F(TextEditorWindowTest, InsertAfterTheInitialSettingAndUndo) {
    auto w = open("Pirrow");
    w->text()->moveCaretToEnd();
    const Lines before = linesOf(*w);
    w->insertline(controlChange());
    const Lines after = linesOf(*w);
    // The three initial lines plus three new ones; the caret ends on the new blank line, index 5.
    ASSERT_EQ(after.size(), 6u);
    EXPECT_EQ(after[2], "");
    EXPECT_EQ(after[3], "F0 00 00 50 04 02 40 7F 00 F7");
    EXPECT_EQ(after[4], kControlComment);
    EXPECT_EQ(w->text()->caretLine(), 5);
    w->undoproc();
    EXPECT_EQ(linesOf(*w), before);
}

TEST_F(TextEditorWindowTest, RightClickEditsAndReplacesTheFirstLineSetting) {
    auto w = open("Pirrow");
    ASSERT_TRUE(rightClick(*w, 1));  // on the comment of the setting on the first line
    w->editSetting();
    EXPECT_TRUE(w->editMode());
    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_EQ(hexLine(w->parsedSetting().bytes), "F0 00 00 50 04 00 01 00 F7");
    const Lines before = linesOf(*w);
    w->replaceline(controlChange());
    EXPECT_FALSE(w->editMode());
    EXPECT_EQ(linesOf(*w), (Lines{"F0 00 00 50 04 02 40 7F 00 F7", kControlComment, ""}));
    EXPECT_EQ(w->text()->caretLine(), 2);
    w->undoproc();
    EXPECT_EQ(linesOf(*w), before);
}

TEST_F(TextEditorWindowTest, RightClickBetweenTwoSettingsEditsTheUpperOne) {
    auto w = open("Pirrow");
    w->text()->setRichDocument(RichDocument::fromPlainLines(
        {"F0 00 00 50 04 00 01 00 F7", "{ a }", "", "", "F0 00 00 50 04 02 40 7F 00 F7"}));
    // Line 2 lies two lines from either setting line.
    ASSERT_TRUE(rightClick(*w, 2));
    EXPECT_EQ(hexLine(w->parsedSetting().bytes), "F0 00 00 50 04 00 01 00 F7");
    ASSERT_TRUE(rightClick(*w, 3));  // one nearer the lower one
    EXPECT_EQ(hexLine(w->parsedSetting().bytes), "F0 00 00 50 04 02 40 7F 00 F7");
}

TEST_F(TextEditorWindowTest, RightClickGivesTheSettingItsBlankLine) {
    auto w = open("Pirrow");
    w->text()->setRichDocument(
        RichDocument::fromPlainLines({"{ free comment }", "F0 00 00 50 04 05 F7", "{ start }"}));
    ASSERT_TRUE(rightClick(*w, 1));
    // The setting followed its free comment directly, so a blank line is put in before it. The
    // setting and its comment are then selected; U+2029 is how Qt's selectedText marks the line
    // break between them.
    EXPECT_EQ(w->text()->lines(),
              (Lines{"{ free comment }", "", "F0 00 00 50 04 05 F7", "{ start }"}));
    EXPECT_EQ(w->text()->textCursor().selectedText(),
              QStringLiteral("F0 00 00 50 04 05 F7\u2029{ start }"));
}

TEST_F(TextEditorWindowTest, NonEditableLinesOfferNoMenuAndKeepTheSelection) {
    // Kelto's first line is opened here with the Pirrow-like catalogue, and that line cannot be
    // edited.
    auto w = open("Kelto");
    QTextCursor cursor = w->text()->textCursor();
    cursor.setPosition(3);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    w->text()->setTextCursor(cursor);
    // No offer is made and the selection is left as it was, from position 3 to position 7.
    EXPECT_FALSE(rightClick(*w, 0));  // the clear-all line
    EXPECT_EQ(w->text()->textCursor().anchor(), 3);
    EXPECT_EQ(w->text()->textCursor().position(), 7);
}

TEST_F(TextEditorWindowTest, SaveAsAddsTheExtensionAndWritesBoldRuns) {
    auto w = open("Pirrow");
    const QString chosen = m_dir.filePath("My Setup");
    // The answer has no extension, so the window must add ".rtf" itself.
    FileDialogs::queueAnswer(chosen);
    ASSERT_TRUE(w->xsaveas());
    ASSERT_EQ(FileDialogs::askedRequests().size(), 1u);
    EXPECT_EQ(FileDialogs::askedRequests()[0].proposedName, "Pirrow Settings.rtf");
    EXPECT_EQ(FileDialogs::askedRequests()[0].title, "Save As");
    EXPECT_EQ(w->fileName(), chosen + ".rtf");
    EXPECT_EQ(w->windowTitle(), "Quarnell Pirrow Corlinth - My Setup.rtf");
    const auto bytes = platform::readFile((chosen + ".rtf").toStdString());
    ASSERT_TRUE(bytes);
    // The setting line is written as a bold RTF run, opened with \b and closed with \b0 before the
    // paragraph mark.
    EXPECT_NE(bytes->find("\\b F0 00 00 50 04 00 01 00 F7\\b0\\par"), std::string::npos);
    EXPECT_FALSE(w->text()->isModified());

    // Opening it again gives the same lines and bold runs.
    auto other = open("Pirrow");
    FileDialogs::queueAnswer(chosen + ".rtf");
    other->openDocument();
    EXPECT_EQ(other->text()->richDocument(), w->text()->richDocument());
    // Opening puts the caret at the end; characterCount counts the document's closing paragraph
    // separator, hence the minus one.
    EXPECT_EQ(other->text()->textCursor().position(),
              other->text()->document()->characterCount() - 1);
}

TEST_F(TextEditorWindowTest, SavingOverAReadOnlyFileWarnsAndChangesNothing) {
    auto w = open("Pirrow");
    const std::string path = m_dir.filePath("locked.rtf").toStdString();
    ASSERT_TRUE(platform::writeFileAtomically(path, "previous"));
    ASSERT_TRUE(platform::setReadOnly(path, true));
    FileDialogs::queueAnswer(QString::fromStdString(path));
    // The save fails and shows its warning; 30 ms of event processing are allowed before the
    // message list is checked.
    EXPECT_FALSE(w->xsaveas());
    QTest::qWait(30);
    ASSERT_EQ(m_env.m_messages.size(), 1u);
    EXPECT_EQ(m_env.m_messages[0].text,
              "This file is set to read-only. Try saving with a different file name.");
    // The locked file keeps its old content, and the window keeps no file name.
    EXPECT_EQ(platform::readFile(path), "previous");
    EXPECT_TRUE(w->fileName().isEmpty());
}

TEST_F(TextEditorWindowTest, AFailedWriteKeepsTheDocumentAndStopsTheWaitingNew) {
    auto w = open("Pirrow");
    w->text()->moveCaretToEnd();
    w->insertline(controlChange());
    const Lines edited = linesOf(*w);
    // The answer names a path inside folders that do not exist, so the write that follows the Yes
    // fails.
    FileDialogs::queueAnswer(m_dir.filePath("vanished/folder/x.rtf"));
    // The document was modified, so New first asks whether to save and waits for mainjump.
    w->newDocument();  // modified: asks first
    ASSERT_EQ(m_env.m_messages.size(), 1u);
    EXPECT_EQ(m_env.m_messages[0].text, "The text has changed. Do you want to save the changes?");
    w->mainjump(Answer::Yes);
    ASSERT_EQ(m_env.m_messages.size(), 2u);
    EXPECT_EQ(m_env.m_messages[1].kind, FakeEnvironment::Message::Warning);
    // After the failed save the warning is shown, the edited text stays and it is still marked
    // modified, so New does not go on.
    EXPECT_EQ(linesOf(*w), edited);
    EXPECT_TRUE(w->text()->isModified());
}

TEST_F(TextEditorWindowTest, ClosingAskAndContinuesByTheAnswer) {
    auto w = open("Pirrow");
    QSignalSpy closed(w.get(), &TextEditorWindow::editorClosed);
    w->text()->moveCaretToEnd();
    w->insertline(controlChange());
    // With unsaved changes, close only asks; the window stays open and records CloseWindow as the
    // pending action.
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pendingAction(), TextEditorWindow::CloseWindow);
    // Cancel drops the close; editorClosed is not emitted.
    w->mainjump(Answer::Cancel);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(closed.count(), 0);
    w->close();
    // No closes without saving and emits editorClosed once.
    w->mainjump(Answer::No);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(TextEditorWindowTest, ProgramLocksTheDocumentUntilTheTransportCloses) {
    QWidget transport;
    m_env.m_windows["TTransportForm"] = &transport;
    auto w = open("Pirrow");
    // While the transport window is open the document is read-only, the Setting menu is disabled
    // and right-click offers nothing.
    w->program();
    EXPECT_TRUE(transport.isVisible());
    EXPECT_TRUE(w->text()->isReadOnly());
    EXPECT_FALSE(w->settingMenu()->isEnabled());
    EXPECT_FALSE(rightClick(*w, 0));  // no Edit Setting while sending
    w->transportClosed();
    EXPECT_FALSE(w->text()->isReadOnly());
    EXPECT_TRUE(w->settingMenu()->isEnabled());

    // In Mac mode without a MIDI port, Program shows no transport window and only tells the user
    // to restart.
    m_env.m_mode = PlatformMode::Mac;
    m_env.m_hasPort = false;
    auto mac = open("Pirrow");
    transport.hide();
    mac->program();
    EXPECT_FALSE(transport.isVisible());
    ASSERT_FALSE(m_env.m_messages.empty());
    EXPECT_EQ(m_env.m_messages.back().text,
              "Please restart the Corlinth to select a MIDI interface");
}

TEST_F(TextEditorWindowTest, GenerateMidiFileWarnsThenWritesTheExport) {
    auto w = open("Pirrow");
    w->generateMidiFile();
    ASSERT_EQ(m_env.m_messages.size(), 1u);
    EXPECT_EQ(m_env.m_messages[0].kind, FakeEnvironment::Message::Question);
    // Exporting first asks a question whose text must match smfWarningText exactly.
    EXPECT_EQ(m_env.m_messages[0].text.toStdString(), smfWarningText());
    const QString chosen = m_dir.filePath("export");  // no extension: ".mid" is added
    FileDialogs::queueAnswer(chosen);
    w->mainjump(Answer::Yes);
    // The file dialog follows the answer after the export delay.
    ASSERT_TRUE(QTest::qWaitFor([] { return !FileDialogs::hasQueuedAnswers(); }, 3000));
    ASSERT_EQ(FileDialogs::askedRequests().size(), 1u);
    EXPECT_EQ(FileDialogs::askedRequests()[0].proposedName, "Pirrow Settings.mid");
    EXPECT_EQ(FileDialogs::askedRequests()[0].filter, "MIDI files (*.MID)|*.MID|");
    const auto file = platform::readFile((chosen + ".mid").toStdString());
    ASSERT_TRUE(file);
    // The expected file is an 18-byte header followed by the track length and the track events.
    std::string expected("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk", 18);
    const std::string events =
        std::string("\0\xFF\x58\x04\x04\x02\x18\x08\0\xFF\x51\x03\x07\xA1\x20\0\xFF\x02\x1C", 19) +
        std::string(midiFile::notice) +
        std::string(
            "\x14\xB0\x40\0\x02\xF0\x08\0\0\x50\x04\0\x01\0\xF7\x88\0\xB0\x40\0\0"
            "\xFF\x2F\0",
            24);
    // The length is written as three zero bytes and one byte holding events.size(), which only
    // matches while the events are shorter than 256 bytes; the 256-byte test covers the longer
    // case.
    expected += std::string("\0\0\0", 3) + static_cast<char>(events.size()) + events;
    EXPECT_EQ(*file, expected);
}

TEST_F(TextEditorWindowTest, AnsweringNoToTheExportWarningWritesNothing) {
    auto w = open("Pirrow");
    w->generateMidiFile();
    // Answering No drops the export. The test waits 1.1 s so that any delayed step would have had
    // time to ask for a file.
    w->mainjump(Answer::No);
    QTest::qWait(1100);
    EXPECT_TRUE(FileDialogs::askedRequests().empty());
    EXPECT_EQ(w->pendingAction(), TextEditorWindow::None);
}

TEST_F(TextEditorWindowTest, UndoIsOfferedOnlyWhenThereIsSomethingToUndo) {
    auto w = open("Pirrow");
    QMenu* edit = nullptr;
    for (QAction* action : w->menuBar()->actions()) {
        if (action->text() == "Edit")
            edit = action->menu();
    }
    ASSERT_NE(edit, nullptr);
    QAction* undo = edit->actions().front();
    EXPECT_EQ(undo->text(), "Undo");
    EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The Undo item is enabled or disabled when the menu is about to show, so the test emits that
    // signal itself before reading isEnabled.
    emit edit->aboutToShow();
    EXPECT_FALSE(undo->isEnabled());
    w->insertline(controlChange());
    emit edit->aboutToShow();
    EXPECT_TRUE(undo->isEnabled());
    // Captions are compared with their trailing spaces, so the padding must stay exactly as it is.
    EXPECT_EQ(edit->actions()[5]->text(), "Delete                ");
}

TEST_F(TextEditorWindowTest, MacModePadsTheMenusAndSaysControlClick) {
    m_env.m_mode = PlatformMode::Mac;
    auto w = open("Pirrow");
    // In Mac mode the Setting captions get five leading and eight trailing spaces, and the comment
    // hint says control-click.
    EXPECT_EQ(w->settingMenu()->actions().front()->text(), "     Device Parameters...        ");
    EXPECT_TRUE(w->text()->lines()[1].ends_with("on power-up  (control-click to edit) }"));
    EXPECT_EQ(w->text()->font().family(), "Arial");
    // Every menu in "Arial" 10 bold, the drop-down and pop-up menus as well as the bar.
    std::vector<QWidget*> menus{w->menuBar(), w->popupMenu()};
    for (QAction* entry : w->menuBar()->actions()) {
        menus.push_back(entry->menu());
    }
    // Seven widgets are expected: the bar, the pop-up and one menu for each bar entry. Each must
    // use Arial 10 bold.
    ASSERT_EQ(menus.size(), 7u);
    for (QWidget* menu : menus) {
        EXPECT_EQ(menu->font().family(), "Arial") << menu->objectName().toStdString();
        EXPECT_EQ(menu->font().pointSize(), 10) << menu->objectName().toStdString();
        EXPECT_TRUE(menu->font().bold()) << menu->objectName().toStdString();
    }
    w->insertline(controlChange());
    EXPECT_NE(w->text()->toPlainText().indexOf("released  (control-click to edit) }"), -1);
}

// The box fills the panel once the menu bar has appeared above it, so its scroll bars are on
// the screen, and it follows the panel when the window changes size.
TEST_F(TextEditorWindowTest, TheTextBoxFillsThePanelAfterTheLayoutAndEachResize) {
    // Runs the same checks in both platform modes, since the text box is placed differently in
    // each.
    for (const PlatformMode mode : {PlatformMode::Windows, PlatformMode::Mac}) {
        m_env.m_mode = mode;
        auto w = open("Pirrow");
        const bool mac = mode == PlatformMode::Mac;
        auto expectFitted = [&] {
            const QWidget* panel = w->centralWidget();
            ASSERT_EQ(panel->objectName(), "Panel1");
            // Windows fills the panel from x 2; Mac also leaves a pixel at the top and one on the
            // right. For a 600 by 400 panel that gives (2, 0, 598, 400) on Windows and (2, 1, 597,
            // 398) on Mac.
            EXPECT_EQ(w->text()->geometry(), QRect(2, mac ? 1 : 0, panel->width() - (mac ? 3 : 2),
                                                   panel->height() - (mac ? 2 : 0)));
            // The horizontal scroll bar's lower edge is inside the window.
            const QScrollBar* bar = w->text()->horizontalScrollBar();
            ASSERT_TRUE(bar->isVisible());
            // The bar's lower edge, mapped into window coordinates, must not fall below the
            // window's height; if it did, the scroll bar would be cut off.
            EXPECT_LE(bar->mapTo(w.get(), QPoint(0, bar->height())).y(), w->height());
        };
        // The menu bar takes its height from the panel once the window has laid it out.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->menuBar()->height() > 0; }, 2000));
        // 20 ms more lets the layout that follows the menu bar's appearance settle before the
        // geometry is checked.
        QTest::qWait(20);
        expectFitted();
        testing::screenshot(*w, mac ? "TextEditorMac" : "TextEditorWindows");
        // Shrinks the window by 100 by 80 pixels and checks that the box follows the panel again.
        w->resize(w->width() - 100, w->height() - 80);
        QTest::qWait(20);
        expectFitted();
    }
}

// Caret on the first line of a setting: the new one goes before it; on its comment: after it.
TEST_F(TextEditorWindowTest, InsertGoesBeforeTheSettingFromItsFirstLineAndAfterItFromItsComment) {
    auto w = open("Pirrow");
    const Lines document{"F0 00 00 50 04 00 01 00 F7", "{ a }", "",
                         "F0 00 00 50 04 05 F7",       "{ b }", ""};
    const Lines setting{"F0 00 00 50 04 02 40 7F 00 F7", kControlComment};
    for (const int caret : {3, 4}) {
        w->text()->setRichDocument(RichDocument::fromPlainLines(document));
        w->text()->setCaretToLine(caret);
        w->insertline(controlChange());
        Lines expected = document;
        const auto at = expected.begin() + (caret == 3 ? 3 : 6);
        expected.insert(at, {setting[0], setting[1], ""});
        EXPECT_EQ(linesOf(*w), expected) << "caret on line " << caret;
    }
}

// Only a part that ends in "}" gets the hint; the others go in as the dialog wrote them.
TEST_F(TextEditorWindowTest, CommentPartsWithoutABraceAreInsertedAsTheyAre) {
    auto w = open("Gavrel");
    SettingHandover s = controlChange();
    // No part ends in "}", so the parts are joined unchanged, an empty part adds nothing, and no
    // hint is added.
    s.comment = {"{ Program the Pirrow", " without a closing brace", ""};
    w->insertline(s);
    EXPECT_EQ(linesOf(*w), (Lines{"F0 00 00 50 04 02 40 7F 00 F7",
                                  "{ Program the Pirrow without a closing brace", ""}));
    s.comment = {"{ first part", " second part", " last part }"};
    w->insertline(s);
    EXPECT_EQ(linesOf(*w)[4], "{ first part second part last part  (right-click to edit) }");
}

// Ctrl+Z typed in the box is the editor's Undo: the box is hidden while it works, the text is
// as it was before the dialog's OK, and no selection is left behind.
TEST_F(TextEditorWindowTest, TypedUndoIsTheEditorsUndo) {
    auto w = open("Pirrow");
    w->activateWindow();
    const Lines before = linesOf(*w);
    ASSERT_TRUE(rightClick(*w, 0));
    w->editSetting();
    w->replaceline(controlChange());
    ASSERT_NE(linesOf(*w), before);

    HideCounter counter(w->text());
    // The typed Ctrl+Z goes to the window's undo rather than the text box's own: the box is hidden
    // exactly once and shown again.
    QTest::keyClick(w->text(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(linesOf(*w), before);
    EXPECT_EQ(counter.hides, 1);
    EXPECT_TRUE(w->text()->isVisible());
    // The caret stands where the undo worked: at the top, where the setting came back.
    EXPECT_FALSE(w->text()->textCursor().hasSelection());
    // The replaced setting was at the top, so the caret ends at position 0 with nothing selected.
    EXPECT_EQ(w->text()->textCursor().position(), 0);

    // While the document is sent it stays as it is.
    QWidget transport;
    m_env.m_windows["TTransportForm"] = &transport;
    w->insertline(controlChange());
    const Lines inserted = linesOf(*w);
    w->program();
    // During sending the text is read-only and the typed undo changes nothing; once the transport
    // closes, the same key removes the insert.
    QTest::keyClick(w->text(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(linesOf(*w), inserted);
    w->transportClosed();
    QTest::keyClick(w->text(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(linesOf(*w), before);
}

// A setting that is no dialog's gets its blank line, and the selection comes back with each
// end moved past that line break only when it lay after it.
TEST_F(TextEditorWindowTest, TheSelectionComesBackAroundTheNewBlankLine) {
    auto w = open("Pirrow");
    const RichDocument document = RichDocument::fromPlainLines(
        {"{ free comment }", "F0 00 00 50 04 08 F7", "{ command 08 }"});
    // "{ free comment }" is 16 characters, plus one line break, so the setting starts at position
    // 17.
    const int settingStart = 17;  // after "{ free comment }" and its line break
    struct Selection {
        int anchor;
        int position;
    };
    // Covers a selection running forward, one running backward, and one that starts exactly at the
    // setting.
    for (const Selection& s : {Selection{3, settingStart + 25}, Selection{settingStart + 25, 3},
                               Selection{settingStart, settingStart + 5}}) {
        w->text()->setRichDocument(document);
        select(*w, s.anchor, s.position);
        // Byte 5 is 0x08, which the catalogue refuses, so nothing is offered; the blank line is
        // still put in before the setting.
        EXPECT_FALSE(rightClick(*w, 1));
        EXPECT_EQ(linesOf(*w),
                  (Lines{"{ free comment }", "", "F0 00 00 50 04 08 F7", "{ command 08 }"}));
        // Ends at or after 17 move by one for the new line break: anchor 3 stays 3, position 42
        // becomes 43, and the range 17 to 22 becomes 18 to 23.
        auto moved = [&](int p) { return p >= settingStart ? p + 1 : p; };
        EXPECT_EQ(w->text()->textCursor().anchor(), moved(s.anchor));
        EXPECT_EQ(w->text()->textCursor().position(), moved(s.position));
    }
}

// Kelto's clear-all line would be found, given its blank line and then refused by the
// catalogue; its prefix stops the search before any of that: the text stays as it was.
TEST_F(TextEditorWindowTest, KeltosClearAllLineIsLeftAloneByItsPrefix) {
    // Built by hand because this test needs Kelto's own catalogue, not the fixture's.
    auto w =
        std::make_unique<TextEditorWindow>(m_env, *findProduct("Kelto"), textCatalogue("Kelto"));
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->layoutPending(); }, 2000));
    const Lines document{"{ free comment }", "F0 00 00 50 24 00 00 F7",
                         "{ Kelto Clear All Settings }", ""};
    w->text()->setRichDocument(RichDocument::fromPlainLines(document));
    select(*w, 2, 30);
    // Neither the setting line nor its comment is offered, no blank line is put in, and the
    // selection from 2 to 30 is left alone.
    EXPECT_FALSE(rightClick(*w, 1));
    EXPECT_FALSE(rightClick(*w, 2));
    EXPECT_EQ(linesOf(*w), document);
    EXPECT_EQ(w->text()->textCursor().anchor(), 2);
    EXPECT_EQ(w->text()->textCursor().position(), 30);

    // A Kelto setting in the same place is offered, and gets its blank line.
    w->text()->setRichDocument(RichDocument::fromPlainLines(
        {"{ free comment }", "F0 00 00 50 24 04 07 07 00 F7", "{ program }", ""}));
    // A different Kelto setting in the same place is offered, and the blank line takes index 1.
    EXPECT_TRUE(rightClick(*w, 1));
    EXPECT_EQ(linesOf(*w)[1], "");
}

// Mac mode: the import's file dialog hides the editor, as Open and Save As do.
TEST_F(TextEditorWindowTest, MacModeHidesTheEditorWhileTheImportDialogIsOpen) {
    m_env.m_mode = PlatformMode::Mac;
    auto w =
        std::make_unique<TextEditorWindow>(m_env, *findProduct("Pirrow"), textCatalogue("Pirrow"));
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->layoutPending(); }, 2000));
    std::vector<bool> shownDuringDialog;
    const QString file = QStringLiteral(CORLINTH_TEST_DATA_DIR "/cli/pirrow-version1.mid");
    for (QAction* item : {menuItem(*w, "File", "     Import Version 1 Corlinth File...        "),
                          menuItem(*w, "File", "     Open...        "),
                          menuItem(*w, "File", "     Save As...        ")}) {
        ASSERT_NE(item, nullptr);
        // The queued answer records whether the dialog's parent is visible while asked, then
        // cancels by returning nothing.
        FileDialogs::queueAnswer([&](QWidget* parent) -> std::optional<QString> {
            shownDuringDialog.push_back(parent->isVisible());
            return std::nullopt;
        });
        item->trigger();
        // Each dialog hides the editor only while it is open; once it closes the editor is visible
        // again.
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(shownDuringDialog, (std::vector<bool>{false, false, false}));
    FileDialogs::queueAnswer([&](QWidget* parent) -> std::optional<QString> {
        shownDuringDialog.push_back(parent->isVisible());
        return file;
    });
    // This time the import gets a real file, and the imported comment carries the Mac
    // control-click hint.
    w->importVersionOne();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(shownDuringDialog.back(), false);
    EXPECT_NE(linesOf(*w)[1].find("(control-click to edit) }"), std::string::npos);
}

// The export of a track of exactly 256 bytes writes its length as 00 00 01 00.
TEST_F(TextEditorWindowTest, ExportOfA256ByteTrackThroughTheMenu) {
    auto w = open("Gavrel");
    std::string line = "F0";
    // The line is F0, 191 bytes of 01 and F7, 193 bytes in all, which makes a track of exactly 256
    // bytes in the export.
    for (int i = 0; i < 191; ++i) {
        line += " 01";
    }
    w->text()->setRichDocument(RichDocument::fromPlainLines({line + " F7"}));
    QAction* generate = menuItem(*w, "File", "Generate Standard MIDI File...");
    ASSERT_NE(generate, nullptr);
    generate->trigger();
    ASSERT_EQ(m_env.m_messages.size(), 1u);
    const QString chosen = m_dir.filePath("long.mid");
    FileDialogs::queueAnswer(chosen);
    w->mainjump(Answer::Yes);
    ASSERT_TRUE(QTest::qWaitFor([] { return !FileDialogs::hasQueuedAnswers(); }, 3000));
    const auto file = platform::readFile(chosen.toStdString());
    ASSERT_TRUE(file);
    // The 18 header bytes, the 4 length bytes and the 256 track bytes.
    ASSERT_EQ(file->size(), 22u + 256u);
    // Bytes 18 to 21 hold the track length, big-endian: 256 is 00 00 01 00.
    EXPECT_EQ(file->substr(18, 4), std::string("\0\0\x01\0", 4));
    // After the F0, the 192 bytes that follow are counted in the two-byte variable-length form 81
    // 40, which is 1 × 128 + 64.
    EXPECT_EQ(file->substr(74, 3), "\xF0\x81\x40");
}

TEST_F(TextEditorWindowTest, OpenTakesPlainTextAndTheEditorFont) {
    const std::string path = m_dir.filePath("typed.txt").toStdString();
    // The file uses CRLF line ends, and the final one gives a trailing empty line.
    ASSERT_TRUE(platform::writeFileAtomically(path, "F0 00 00 50 04 05 F7\r\n{ start }\r\n"));
    auto w = open("Pirrow");
    FileDialogs::queueAnswer(QString::fromStdString(path));
    w->openDocument();
    EXPECT_EQ(linesOf(*w), (Lines{"F0 00 00 50 04 05 F7", "{ start }", ""}));
    EXPECT_EQ(w->windowTitle(), "Quarnell Pirrow Corlinth - typed.txt");
    // Plain text takes the editor's Tahoma font; opening leaves the document unmodified and with
    // no undo history.
    EXPECT_EQ(QTextCursor(w->text()->document()->firstBlock()).charFormat().font().family(),
              "Tahoma");
    EXPECT_FALSE(w->text()->isModified());
    EXPECT_FALSE(w->text()->document()->isUndoAvailable());
}

}  // namespace
}  // namespace corlinth::gui

/*
 * Drives the routing editor window through its real widgets and menus, the way a user would. Each
 * case starts from a fixture route file that holds three settings at priorities 1, 2 and 5 plus a
 * two-line comment. SetUp writes that file with writeRouteFile and opens it through Open1, with
 * the file dialog's answer queued in advance. Cases then press, drag, double-click and choose menu
 * actions, and check the ten list rows, the document's change flags, whether Undo and Paste are
 * enabled, the system clipboard and any message box. The last cases also build a transmission plan
 * from the window's document and check its timed bytes.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>

#include "core/midi/TransmissionPlan.h"
#include "core/products/routing/RouteFile.h"
#include "gui/products/CommentsEditor.h"
#include "gui/products/ProductFixture.h"
#include "gui/products/routing/RoutePriorityList.h"
#include "gui/products/routing/RouteSettingDialog.h"
#include "gui/products/routing/RoutingWindow.h"
#include "platform/FileService.h"

namespace corlinth::gui {
namespace {

using testing::doubleClick;
using testing::eventually;
using testing::move;
using testing::press;
using testing::release;

// One setting of each kind, each with the row text it shows. The list and the clipboard both carry
// these exact texts, so a change to how a setting is described must change these strings too.
const RouteSetting kNotes{1, 0, 0, 3, 60, 72};
const RouteSetting kController{3, 127, 127, 0, 123, 123};
const RouteSetting kSystem{8, 0, 0, 1, 0, 2};
const char* const kNotesText = "Note Range 60 - 72 on Channel 1: Routed to Both Outputs";
const char* const kControllerText =
    "Control Change Range 123 - 123 on All Channels: Routed to Neither Output";
const char* const kSystemText = "Sysex, SPP, and SS Messages: Routed to Out1";
// The text every unfilled priority row shows; rows() is compared against it for each empty row.
const char* const kEmpty = "- Empty -";

// The Daskin editor, open on a document with three settings at priorities 1, 2 and 5.
class RoutingWindowTest : public ::testing::Test {
  protected:
    // Slots 0, 1 and 4 of byPriority are priorities 1, 2 and 5. The comments use CRLF, which the
    // comments editor shows as a single newline, as the first case checks.
    void SetUp() override {
        RouteFileContents contents;
        contents.byPriority[0] = kNotes;
        contents.byPriority[1] = kController;
        contents.byPriority[4] = kSystem;
        contents.comments = "Rehearsal rig\r\nkeyboard left";
        openFile(contents);
    }

    // Every file a case writes (the fixture, "saved", "bad.mid") lives in the run's program
    // folder, so a later case simply overwrites it.
    QString path(const char* name) const { return m.run.programFolder() + "/" + name; }

    // Writes the contents as a route file and opens it through Open1, with the answer queued
    // beforehand so no file dialog waits for a person. The ASSERT macros here return from this
    // helper only, not from the calling case.
    void openFile(const RouteFileContents& contents) {
        const Bytes bytes = writeRouteFile(contents);
        QFile file(path("fixture.mid"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        file.close();
        FileDialogs::queueAnswer(path("fixture.mid"));
        m.choose("Open1");
        // A case run after another opens the fixture again without saving what that one did.
        if (m.messageShowing()) {
            m.run.press("NoButton");
        }
        // Confirms the open took effect; a refused file or an unanswered prompt would leave the
        // previous file name in place.
        ASSERT_EQ(m.editor->fileName(), path("fixture.mid"));
    }

    RoutePriorityList* list() const { return m.editor->list(); }
    // Reads all ten rows, empty ones included, so a comparison checks each setting's position and
    // not only which settings exist.
    std::vector<std::string> rows() const {
        std::vector<std::string> texts;
        for (int row = 0; row < 10; ++row) {
            texts.push_back(list()->rowText(row).toStdString());
        }
        return texts;
    }
    // For each row, the 1-based priority the setting held before any move. An unmoved list reads 1
    // to 10, and moving row 4 to the top reads 5, 1, 2, 3, 4, 6, ...
    std::array<int, 10> order() const { return m.editor->document().priorityOrder(); }

    // Presses on row `from` and releases on boundary `boundary`. Boundary k lies above row k and
    // boundary 10 lies below the last row, so boundaries 4 and 5 are the two edges of row 4.
    void drag(int from, int boundary) {
        press(list(), list()->rowPoint(from));
        // Sideways by the drag threshold first, so that the drag has begun before the pointer
        // reaches the boundaries next to the row.
        move(list(), list()->rowPoint(from) + QPoint(QApplication::startDragDistance(), 0));
        move(list(), list()->boundaryPoint(boundary));
        release(list(), list()->boundaryPoint(boundary));
    }

    // Looks the dialog up by its window name on every call, so cases see the same widget before it
    // is shown, while it is hidden and after it closes.
    RouteSettingDialog* dialog() const {
        return qobject_cast<RouteSettingDialog*>(m.window("TBtnBottomDlg"));
    }

    testing::ProductRun<RoutingWindow> m{"Daskin"};
};

TEST_F(RoutingWindowTest, ShowsTheTenRowsInPriorityOrderAndTheMenus) {
    EXPECT_EQ(m.editor->objectName(), "TForm2");
    EXPECT_EQ(m.editor->windowTitle(), "Quarnell Daskin Corlinth - fixture.mid");
    EXPECT_EQ(rows(),
              (std::vector<std::string>{kNotesText, kControllerText, kEmpty, kEmpty, kSystemText,
                                        kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}));
    // Ten rows of 13 pixels plus 2 gives a list height of 132.
    EXPECT_EQ(list()->height(), 10 * 13 + 2);
    EXPECT_EQ(m.editor->comments()->toPlainText(), "Rehearsal rig\nkeyboard left");
    QStringList menus;
    for (QAction* menu : m.editor->menuBar()->actions()) {
        menus << menu->text();
    }
    // The menu texts, and the padded action texts below, are compared exactly, trailing and
    // leading spaces included.
    EXPECT_EQ(menus, (QStringList{"File", "Edit", "Program", "Help"}));
    EXPECT_EQ(m.action("Paste1")->text(), "Paste     ");
    EXPECT_EQ(m.action("Program2")->text(), "     Program the Daskin...        ");
    EXPECT_EQ(m.action("Help2")->text(), "Daskin Corlinth Help...");
    // Right after an open, both Undo and Paste start disabled.
    EXPECT_FALSE(m.action("Undo1")->isEnabled());
    EXPECT_FALSE(m.action("Paste1")->isEnabled());
}

TEST_F(RoutingWindowTest, DragsMarkTheNearestBoundaryAndMoveTheRow) {
    // One drag: the row pressed, the boundary released on, whether that boundary is marked during
    // the drag, and the priority order afterwards.
    struct Drag {
        int from;
        int boundary;
        bool marked;
        std::array<int, 10> order;
    };
    // Dropping on either edge of the row's own position is no move: nothing is marked and nothing
    // changes. Row 4 to boundary 0 puts priority 5 first. Row 0 to boundary 10 sends priority 1
    // last. Row 1 to boundary 3 lands between old rows 2 and 3, which reads 1, 3, 2.
    const Drag drags[] = {
        {4, 4, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // directly above the row
        {4, 5, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // directly below it
        {4, 0, true, {5, 1, 2, 3, 4, 6, 7, 8, 9, 10}},
        {0, 10, true, {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}},
        {1, 3, true, {1, 3, 2, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Drag& d : drags) {
        // Reopens the fixture so each drag starts from the unmoved order. After a marked drag,
        // openFile answers No to the save prompt that the change brings up.
        SetUp();
        press(list(), list()->rowPoint(d.from));
        move(list(), list()->rowPoint(d.from) + QPoint(QApplication::startDragDistance(), 0));
        move(list(), list()->boundaryPoint(d.boundary));
        EXPECT_TRUE(list()->dragging());
        // A boundary is marked only when dropping there would move the row.
        EXPECT_EQ(list()->markedBoundary(),
                  d.marked ? std::optional<int>(d.boundary) : std::nullopt)
            << d.from << " to " << d.boundary;
        release(list(), list()->boundaryPoint(d.boundary));
        // Releasing always clears the mark, whether or not the row moved.
        EXPECT_FALSE(list()->markedBoundary());
        EXPECT_EQ(order(), d.order) << d.from << " to " << d.boundary;
        // The settings-changed flag and Undo both follow `marked` exactly: a no-move drop records
        // nothing.
        EXPECT_EQ(m.editor->document().settingsChanged(), d.marked);
        EXPECT_EQ(m.action("Undo1")->isEnabled(), d.marked);
    }
}

// Undo acts as a one-step toggle. The first Undo restores the rows and the current row from before
// the move, and the second Undo applies the move again.
TEST_F(RoutingWindowTest, UndoTwiceAfterAMoveRepeatsTheMove) {
    drag(4, 0);
    const std::vector<std::string> moved = rows();
    EXPECT_EQ(moved[0], kSystemText);
    EXPECT_EQ(list()->currentRow(), 0);
    m.choose("Undo1");
    EXPECT_EQ(rows()[4], kSystemText);
    EXPECT_EQ(list()->currentRow(), 4);
    m.choose("Undo1");
    EXPECT_EQ(rows(), moved);
    EXPECT_EQ(list()->currentRow(), 0);
}

TEST_F(RoutingWindowTest, UndoTwiceAfterAnEditLeavesTheEditInPlace) {
    // Row 2 holds priority 3, so the dialog's title carries #3; titles are 1-based.
    doubleClick(list(), list()->rowPoint(2));
    ASSERT_TRUE(eventually([&] { return dialog()->isVisible(); }));
    EXPECT_EQ(dialog()->windowTitle(), "Daskin Setting #3");
    m.pick(m.child<QComboBox>(dialog(), "DataType"), 4);  // Program Change Range
    m.pick(m.child<QComboBox>(dialog(), "RangeFrom"), 10);
    dialog()->okButton()->click();
    EXPECT_FALSE(dialog()->isVisible());
    // The fields left unpicked keep the dialog's values for an empty row: channel 1, both outputs,
    // and an upper range of 127.
    const char* const edited = "Program Change Range 10 - 127 on Channel 1: Routed to Both Outputs";
    EXPECT_EQ(rows()[2], edited);
    EXPECT_EQ(list()->currentRow(), 2);
    // As with a move, Undo toggles between the empty row and the edited one.
    m.choose("Undo1");
    EXPECT_EQ(rows()[2], kEmpty);
    m.choose("Undo1");
    EXPECT_EQ(rows()[2], edited);
    // Cancel changes nothing.
    doubleClick(list(), list()->rowPoint(0));
    ASSERT_TRUE(eventually([&] { return dialog()->isVisible(); }));
    m.pick(m.child<QComboBox>(dialog(), "DataType"), 0);
    dialog()->cancelButton()->click();
    EXPECT_EQ(rows()[0], kNotesText);
}

TEST_F(RoutingWindowTest, WhileTheSettingDialogIsOpenTheListOnlyBringsItForward) {
    // Shown: a double-click on another row beeps and leaves the edit with its own row.
    doubleClick(list(), list()->rowPoint(0));
    ASSERT_TRUE(eventually([&] { return dialog()->isVisible(); }));
    QComboBox* type = m.child<QComboBox>(dialog(), "DataType");
    m.pick(type, 4);  // Program Change Range
    // The beep count is taken just before the second double-click, so only the refusal's beep is
    // measured.
    int beeps = m.run.beeps;
    doubleClick(list(), list()->rowPoint(5));
    EXPECT_GT(m.run.beeps, beeps);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->windowTitle(), "Daskin Setting #1");
    // The refused double-click neither reloads the dialog for row 5 nor changes its picks or the
    // current row.
    EXPECT_EQ(type->currentIndex(), 4);
    EXPECT_EQ(list()->currentRow(), 0);
    dialog()->okButton()->click();
    EXPECT_EQ(rows()[0], "Program Change Range 0 - 127 on Channel 1: Routed to Both Outputs");
    EXPECT_EQ(rows()[5], kEmpty);

    // Hidden for its refusal message: the same, and it comes back for its own row.
    doubleClick(list(), list()->rowPoint(2));
    ASSERT_TRUE(eventually([&] { return dialog()->isVisible(); }));
    // These picks lead to the dialog's refusal. The test appends its own item to the output list
    // and picks it at index 16, and the dialog hides itself for the message.
    m.pick(type, 1);
    m.pick(m.child<QComboBox>(dialog(), "InputChannel"), 5);
    QComboBox* output = m.child<QComboBox>(dialog(), "OutputChannel");
    output->addItem("All (same as input channel)");
    m.pick(output, 16);
    ASSERT_TRUE(m.messageShowing());
    ASSERT_FALSE(dialog()->isVisible());
    beeps = m.run.beeps;
    // While the refusal message shows, a double-click on row 6 still only beeps and leaves the
    // dialog hidden and titled for row 2.
    doubleClick(list(), list()->rowPoint(6));
    EXPECT_GT(m.run.beeps, beeps);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(dialog()->windowTitle(), "Daskin Setting #3");
    // Answering Yes brings the dialog back for its own row, not for row 6.
    m.run.press("YesButton");
    ASSERT_TRUE(eventually([&] { return dialog()->isVisible(); }));
    EXPECT_EQ(dialog()->windowTitle(), "Daskin Setting #3");
    dialog()->okButton()->click();
    // The refused output pick does not reach the row, which still routes to both outputs; the
    // input channel pick at index 5 shows as channel 6.
    EXPECT_EQ(rows()[2], "Note Range 0 - 127 on Channel 6: Routed to Both Outputs");
    EXPECT_EQ(rows()[6], kEmpty);

    // Closed, the list edits again.
    doubleClick(list(), list()->rowPoint(6));
    ASSERT_TRUE(eventually([&] { return dialog()->isVisible(); }));
    EXPECT_EQ(dialog()->windowTitle(), "Daskin Setting #7");
    // A dialog opened for an empty row starts with type index 0, not with the last type picked.
    EXPECT_EQ(type->currentIndex(), 0);
    dialog()->cancelButton()->click();
}

TEST_F(RoutingWindowTest, AFileSavedWithIgnorePriorityChecksTheBox) {
    RouteFileContents contents;
    contents.byPriority[0] = kNotes;
    contents.ignorePriority = true;
    openFile(contents);
    // Loading the flag checks the box without setting either change flag, so a reopened file
    // counts as unchanged.
    EXPECT_TRUE(m.editor->ignorePriorityBox()->isChecked());
    EXPECT_TRUE(m.editor->document().ignorePriority());
    EXPECT_FALSE(m.editor->document().priorityFlagChanged());
    EXPECT_FALSE(m.editor->document().settingsChanged());
    EXPECT_EQ(rows()[0], kNotesText);
    // Nothing to save: New asks nothing, and unchecks the box.
    m.choose("New1");
    EXPECT_FALSE(m.messageShowing());
    EXPECT_FALSE(m.editor->ignorePriorityBox()->isChecked());
}

TEST_F(RoutingWindowTest, CutCopyPasteAndDeleteGoThroughTheSystemClipboard) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    list()->setFocus();
    list()->setCurrentRow(0);
    // Copy leaves the document unchanged and enables Paste, because the clipboard now holds a
    // setting's description.
    m.choose("Copy1");
    EXPECT_EQ(clipboard->text(), kNotesText);
    EXPECT_TRUE(m.action("Paste1")->isEnabled());
    EXPECT_FALSE(m.editor->document().settingsChanged());
    list()->setCurrentRow(3);
    m.choose("Paste1");
    EXPECT_EQ(rows()[3], kNotesText);

    // Text from elsewhere on the clipboard is no setting of ours: Paste does nothing.
    list()->setCurrentRow(1);
    m.choose("Cut1");
    EXPECT_EQ(rows()[1], kEmpty);
    EXPECT_EQ(clipboard->text(), kControllerText);
    // Paste goes by the clipboard text alone. Foreign text pastes nothing, and putting the exact
    // description back makes it pasteable again.
    clipboard->setText("something else");
    list()->setCurrentRow(5);
    m.choose("Paste1");
    EXPECT_EQ(rows()[5], kEmpty);
    clipboard->setText(kControllerText);
    m.choose("Paste1");
    EXPECT_EQ(rows()[5], kControllerText);

    // The menu's Delete puts the description on the clipboard, the Delete key does not.
    list()->setCurrentRow(4);
    m.choose("Delete1");
    EXPECT_EQ(rows()[4], kEmpty);
    EXPECT_EQ(clipboard->text(), kSystemText);
    list()->setCurrentRow(0);
    // The Delete key empties row 0, but the clipboard still holds the text that the menu's Delete
    // put there.
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(rows()[0], kEmpty);
    EXPECT_EQ(clipboard->text(), kSystemText);
    // Undo also restores a row removed with the key.
    m.choose("Undo1");
    EXPECT_EQ(rows()[0], kNotesText);
}

TEST_F(RoutingWindowTest, CommentsHaveTheirOwnEditCommandsAndUndo) {
    CommentsEditor* comments = m.editor->comments();
    QClipboard* clipboard = QGuiApplication::clipboard();
    list()->setCurrentRow(0);
    m.choose("Copy1");
    comments->setFocus();
    // The Edit commands act on the focused widget, so the case waits until the comments editor has
    // focus.
    ASSERT_TRUE(eventually([&] { return m.editor->commentsFocused(); }));
    comments->moveCaretToEnd();
    QTest::keyClicks(comments, "!");
    // The document stores CRLF even though the editor shows a plain newline, and the change prompt
    // switches to its wording for the comments.
    EXPECT_EQ(m.editor->document().comments(), "Rehearsal rig\r\nkeyboard left!");
    EXPECT_EQ(m.editor->document().changePrompt(),
              "The comments has changed. Do you want to save the changes?");
    // Undo and redo in the comments use the editor's own toggle, the same way as the list does.
    m.choose("Undo1");
    EXPECT_EQ(comments->toPlainText(), "Rehearsal rig\nkeyboard left");
    m.choose("Undo1");
    EXPECT_EQ(comments->toPlainText(), "Rehearsal rig\nkeyboard left!");

    // Copy without a selection empties the clipboard, and the setting is no longer there to
    // paste into the list.
    m.choose("Copy1");
    EXPECT_TRUE(clipboard->text().isEmpty());
    EXPECT_FALSE(m.action("Paste1")->isEnabled());
    QTextCursor cursor = comments->textCursor();
    cursor.setPosition(0);
    // Selects the first nine characters, "Rehearsal".
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    comments->setTextCursor(cursor);
    m.choose("Cut1");
    EXPECT_EQ(clipboard->text(), "Rehearsal");
    EXPECT_TRUE(m.action("Paste1")->isEnabled());
    comments->moveCaretToEnd();
    m.choose("Paste1");
    // Cut took "Rehearsal" from the front, and Paste at the caret appended it after the "!".
    EXPECT_EQ(m.editor->document().comments(), " rig\r\nkeyboard left!Rehearsal");
    list()->setFocus();
    // Once the list has focus again, Paste is disabled even with "Rehearsal" on the clipboard,
    // because that text is not a setting's description.
    ASSERT_TRUE(eventually([&] { return !m.editor->commentsFocused(); }));
    EXPECT_FALSE(m.action("Paste1")->isEnabled());
}

TEST_F(RoutingWindowTest, TheChangePromptAndItsAnswers) {
    // Unchanged: New asks nothing.
    m.choose("New1");
    EXPECT_FALSE(m.messageShowing());
    // New on an unchanged document gives an untitled window with ten empty rows.
    EXPECT_EQ(m.editor->windowTitle(), "Quarnell Daskin Corlinth - [Untitled]");
    EXPECT_EQ(rows(), std::vector<std::string>(10, kEmpty));

    // The check box is a reason to ask, without an Undo.
    m.editor->ignorePriorityBox()->click();
    // The check box marks the document changed but adds no Undo step.
    EXPECT_FALSE(m.action("Undo1")->isEnabled());
    m.choose("New1");
    ASSERT_TRUE(m.messageShowing());
    EXPECT_EQ(m.messageText(), "The settings have changed. Do you want to save the changes?");
    // Cancel leaves both the document and the checked box as they were.
    m.run.press("CancelButton");
    EXPECT_TRUE(m.editor->ignorePriorityBox()->isChecked());

    // Yes saves under a chosen name first; a cancelled Save As leaves everything as it was.
    m.choose("New1");
    // A nullopt answer cancels the Save As dialog, which also ends New; the proposed name it was
    // offered is checked below.
    FileDialogs::queueAnswer(std::nullopt);
    m.run.press("YesButton");
    EXPECT_TRUE(m.editor->ignorePriorityBox()->isChecked());
    EXPECT_EQ(FileDialogs::askedRequests().back().proposedName, "Daskin Settings.MID");

    m.choose("New1");
    // Answering "saved" with no extension writes saved.MID, which is read back below.
    FileDialogs::queueAnswer(path("saved"));
    m.run.press("YesButton");
    EXPECT_FALSE(m.editor->ignorePriorityBox()->isChecked());
    EXPECT_EQ(m.editor->windowTitle(), "Quarnell Daskin Corlinth - [Untitled]");
    const std::optional<std::string> saved = platform::readFile(path("saved.MID").toStdString());
    ASSERT_TRUE(saved);
    // Reads the file back: the flag was written, and the comments are empty because the first New
    // had cleared them.
    const auto contents =
        readRouteFile(std::span(reinterpret_cast<const Byte*>(saved->data()), saved->size()));
    ASSERT_TRUE(contents);
    EXPECT_TRUE(contents->ignorePriority);
    EXPECT_EQ(contents->comments, "");

    // No throws the changes away.
    m.editor->ignorePriorityBox()->click();
    m.choose("New1");
    m.run.press("NoButton");
    // No discards the change: the new document has the box unchecked and no pending flag change.
    EXPECT_FALSE(m.editor->ignorePriorityBox()->isChecked());
    EXPECT_FALSE(m.editor->document().priorityFlagChanged());
}

TEST_F(RoutingWindowTest, SaveRefusesAReadOnlyFileAndKeepsTheDocument) {
    drag(0, 10);
    // The drag makes the document dirty, so Open first asks to save it over the fixture, which is
    // now read-only.
    ASSERT_TRUE(platform::setReadOnly(path("fixture.mid").toStdString(), true));
    m.choose("Open1");
    ASSERT_TRUE(m.messageShowing());
    m.run.press("YesButton");
    ASSERT_TRUE(eventually([&] { return m.messageShowing(); }));
    EXPECT_EQ(m.messageText(),
              "This file is set to read-only. Try saving with a different file name.");
    // Dismissing the read-only refusal also ends the Open: no file dialog is asked for and the
    // moved rows stay in place.
    m.run.press("YesButton");
    // Neither written nor opened over.
    EXPECT_FALSE(FileDialogs::hasQueuedAnswers());
    EXPECT_TRUE(m.editor->document().settingsChanged());
    EXPECT_EQ(rows()[9], kNotesText);
    EXPECT_EQ(FileDialogs::askedRequests().size(), 1u);  // only the first Open
    // Makes the fixture writable again so that later cases can overwrite it.
    platform::setReadOnly(path("fixture.mid").toStdString(), false);
}

TEST_F(RoutingWindowTest, OpenAsksAgainAfterAMissingOrInvalidFile) {
    QFile bad(path("bad.mid"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Begins like a MIDI file header but does not read as a route file.
    bad.write("MThd but not a Daskin document");
    bad.close();
    FileDialogs::queueAnswer(path("missing.mid"));
    m.choose("Open1");
    ASSERT_TRUE(m.messageShowing());
    EXPECT_EQ(m.messageText(), "File does not exist.");
    FileDialogs::queueAnswer(path("bad.mid"));
    // Each error message's Yes opens the file dialog again, which takes the next queued answer.
    m.run.press("YesButton");
    ASSERT_TRUE(m.messageShowing());
    EXPECT_EQ(m.messageText(), "Not a valid Daskin file.");
    FileDialogs::queueAnswer(std::nullopt);
    // A nullopt answer gives up, and the fixture stays open.
    m.run.press("YesButton");
    EXPECT_FALSE(FileDialogs::hasQueuedAnswers());
    EXPECT_EQ(rows()[0], kNotesText);
    EXPECT_EQ(m.editor->fileName(), path("fixture.mid"));
}

TEST_F(RoutingWindowTest, IsLockedWhileTheTransmissionWindowIsOpen) {
    m.choose("Program2");
    QWidget* transport = m.window("TTransportForm");
    ASSERT_TRUE(eventually([&] { return transport->isVisible(); }));
    EXPECT_TRUE(m.editor->transportOpen());
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_FALSE(m.editor->ignorePriorityBox()->isEnabled());
    EXPECT_TRUE(m.editor->comments()->isReadOnly());
    for (const char* menu : {"File1", "Edit1", "Program1", "Help1"}) {
        EXPECT_FALSE(m.editor->findChild<QMenu*>(menu)->isEnabled()) << menu;
    }
    const int beeps = m.run.beeps;
    // Both a click and a double-click on row 3 only beep: the current row stays 0 and no dialog
    // opens.
    QTest::mouseClick(list(), Qt::LeftButton, {}, list()->rowPoint(3));
    doubleClick(list(), list()->rowPoint(3));
    EXPECT_GT(m.run.beeps, beeps);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(list()->currentRow(), 0);

    // Calls the close notification directly instead of closing the transport window.
    m.editor->transportClosed();
    EXPECT_TRUE(list()->isEnabled());
    EXPECT_FALSE(m.editor->comments()->isReadOnly());
    EXPECT_TRUE(m.editor->findChild<QMenu*>("Edit1")->isEnabled());
    // On unlock the comments caret is placed at the end of the text.
    EXPECT_EQ(m.editor->comments()->textCursor().position(),
              m.editor->comments()->toPlainText().size());
}

TEST_F(RoutingWindowTest, SendsTheHeaderAndThenPriorityTenToOneTwentyMillisecondsApart) {
    // The window's document, run through the transmission engine as its window runs it: the
    // empty priorities are steps that send nothing.
    const TransmissionPlan plan = planTransmission(m.editor->transmissionSource(),
                                                   m.editor->product(), PlatformMode::Windows);
    // The header goes at 537 ms, then one 20 ms slot for each priority from 10 down to 1. Priority
    // 5 is slot 6 (537 + 120 = 657), priority 2 is slot 9 (717) and priority 1 is slot 10 (737).
    // The empty priorities keep their slots but add no entry to this list.
    const std::vector<SentStep> expected = {
        {537, {{0xF0, 0x00, 0x00, 0x50, 0x01, 0x00, 0xF7}}},
        {537 + 6 * 20,
         {{0xF0, 0x00, 0x00, 0x50, 0x01, 0x02, 0x07, 0x00, 0x00, 0x02, 0x00, 0x01, 0xF7}}},
        {537 + 9 * 20,
         {{0xF0, 0x00, 0x00, 0x50, 0x01, 0x02, 0x02, 0x7F, 0x7B, 0x7B, 0x7F, 0x00, 0xF7}}},
        {537 + 10 * 20,
         {{0xF0, 0x00, 0x00, 0x50, 0x01, 0x02, 0x00, 0x00, 0x3C, 0x48, 0x00, 0x03, 0xF7}}},
    };
    EXPECT_EQ(plan.steps, expected);
    // With "Ignore Priority" the header carries the 01.
    m.editor->ignorePriorityBox()->click();
    EXPECT_EQ(m.editor->sendingSteps().front(),
              (Bytes{0xF0, 0x00, 0x00, 0x50, 0x01, 0x00, 0x01, 0xF7}));
}

TEST_F(RoutingWindowTest, Screenshot) {
    // Selecting row 1 puts a highlighted row in the screenshot.
    list()->setCurrentRow(1);
    testing::screenshot(*m.editor, "Daskin");
}

}  // namespace
}  // namespace corlinth::gui

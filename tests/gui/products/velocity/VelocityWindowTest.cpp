/*
 * Tests the velocity product window. It covers hit testing of the 16 channel assignment boxes,
 * curve assignment through the shared CurveDialog and its undo, and the control-change lists. It
 * also covers the Edit items over the comments, save and open, editing the document's user curve,
 * how the two curve dialogs block each other, the timing of the transmission plan and locking
 * while sending. The assign() helper double-clicks the centre of a channel's box and confirms a
 * list index, where index 1 is the user curve and index 2 + n - 1 is preset n.
 */
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "core/midi/TransmissionPlan.h"
#include "core/products/velocity/PresetCurves.h"
#include "gui/products/CommentsEditor.h"
#include "gui/products/ProductFixture.h"
#include "gui/products/velocity/CurveDialog.h"
#include "gui/products/velocity/UserCurveDialog.h"
#include "gui/products/velocity/VelocityWindow.h"

namespace corlinth::gui {
namespace {

using testing::eventually;

class VelocityWindowTest : public ::testing::Test {
  protected:
    CurveDialog* curveDialog() const {
        return qobject_cast<CurveDialog*>(m.window("TBtnBottomDlg2"));
    }
    UserCurveDialog* userCurveDialog() const {
        return qobject_cast<UserCurveDialog*>(m.window("TBtnBottomDlg1"));
    }
    QComboBox* list(const char* name) const { return m.child<QComboBox>(m.editor, name); }
    // Collects the text of each channel's box, so index channel - 1 holds that channel's box.
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (int channel = 1; channel <= 16; ++channel) {
            texts.push_back(m.editor->assignmentBox(channel)->text().toStdString());
        }
        return texts;
    }
    // Double-click a channel's box and pick a curve in the dialog.
    void assign(int channel, int listIndex, bool toAll = false) {
        // The boxes sit 37 px apart starting at x = 9, and the click goes 16 px in. For channel 3
        // that is 9 + 2 * 37 + 16 = 99, at y = 40.
        testing::doubleClick(m.editor->assignmentGroup(), {9 + (channel - 1) * 37 + 16, 40});
        ASSERT_TRUE(eventually([&] { return curveDialog()->isVisible(); }));
        m.pick(m.child<QComboBox>(curveDialog(), "ComboBox1"), listIndex);
        (toAll ? curveDialog()->applyToAllButton() : curveDialog()->okButton())->click();
        // The dialog closes on OK or apply-to-all.
        EXPECT_FALSE(curveDialog()->isVisible());
    }

    testing::ProductRun<VelocityWindow> m{"Ombrel"};
};

TEST_F(VelocityWindowTest, ADoubleClickOpensTheBoxUnderThePointerOnly) {
    struct Hit {
        QPoint point;  // inside the group
        int channel;   // 0: no box
    };
    // Each box is 33 px wide. Channel 1 spans x 9..41 and y 33..50, x 42..45 is the gap before
    // channel 2 at 46, and channel 16 spans 564..596. Every zero entry lies just outside a box.
    const Hit hits[] = {
        {{9, 33}, 1},    {{41, 50}, 1},   {{8, 40}, 0},   {{42, 40}, 0},
        {{45, 40}, 0},   {{46, 40}, 2},   {{20, 32}, 0},  {{20, 51}, 0},
        {{564, 33}, 16}, {{596, 50}, 16}, {{597, 40}, 0}, {{563, 40}, 0},
    };
    for (const Hit& hit : hits) {
        testing::doubleClick(m.editor->assignmentGroup(), hit.point);
        // A fixed wait instead of eventually, because the cases where no dialog appears must be
        // checked too.
        QTest::qWait(10);
        EXPECT_EQ(curveDialog()->isVisible(), hit.channel != 0)
            << hit.point.x() << "," << hit.point.y();
        if (curveDialog()->isVisible()) {
            // The dialog starts at the channel's curve; only OK assigns it.
            EXPECT_EQ(curveDialog()->windowTitle(), "Curve Assign");
            m.pick(m.child<QComboBox>(curveDialog(), "ComboBox1"), 1);
            curveDialog()->okButton()->click();
            // Picking index 1, the user curve, stores 0 as the channel's curve.
            EXPECT_EQ(m.editor->document().channelCurve(hit.channel), 0);
            // Undo leaves every box at "none" before the next hit.
            m.choose("Undo1");
        }
    }
    EXPECT_EQ(boxes(), std::vector<std::string>(16, "none"));
}

TEST_F(VelocityWindowTest, AssignmentsShowInTheBoxesAndUndoAsAWhole) {
    assign(16, 1);      // user
    assign(1, 2 + 32);  // preset 33
    EXPECT_EQ(boxes()[0], "  33");
    EXPECT_EQ(boxes()[15], " user");
    // In these steps the index equals the channel. Channel 1's message carries 0x21, which is 33,
    // the preset, then 0x00, the channel minus one. Channel 16 carries 0x00 for the user curve and
    // 0x0F.
    const auto steps = m.editor->sendingSteps();
    EXPECT_EQ(steps[1], (Bytes{0xF0, 0x00, 0x00, 0x50, 0x09, 0x01, 0x21, 0x00, 0xF7}));
    EXPECT_EQ(steps[16], (Bytes{0xF0, 0x00, 0x00, 0x50, 0x09, 0x01, 0x00, 0x0F, 0xF7}));
    // Apply-to-all sets preset 9 on all 16 channels as one undoable change.
    assign(5, 2 + 8, true);  // preset 9 on every channel
    EXPECT_EQ(boxes(), std::vector<std::string>(16, "  9"));
    // One Undo restores every channel's earlier state at once.
    m.choose("Undo1");
    EXPECT_EQ(boxes()[0], "  33");
    EXPECT_EQ(boxes()[4], "none");
    // A second Undo redoes the change, so Undo toggles the last change.
    m.choose("Undo1");
    EXPECT_EQ(boxes()[4], "  9");
}

TEST_F(VelocityWindowTest, ControlChangeListsAndTheirUndo) {
    // Offset 20 appears as 0x14 in step 17, controller index 3 as controller 2, and ComboBox3
    // index 16 applies to all channels, which marks every box "CC".
    m.pick(list("ComboBox2"), 20);  // offset 20
    m.pick(list("ComboBox1"), 3);   // controller 2
    m.pick(list("ComboBox3"), 16);  // all channels
    EXPECT_EQ(boxes(), std::vector<std::string>(16, "CC"));
    EXPECT_EQ(m.editor->sendingSteps()[17],
              (Bytes{0xF0, 0x00, 0x00, 0x50, 0x09, 0x03, 0x02, 0x14, 0x7F, 0xF7}));
    // Index 3 of the channel list is channel 4, so box 4 shows CC and box 5 does not.
    m.pick(list("ComboBox3"), 3);
    EXPECT_EQ(boxes()[3], "CC");
    EXPECT_EQ(boxes()[4], "none");
    // Undo reverts the last change only, a second Undo brings it back.
    m.choose("Undo1");
    // Undo reverts only the channel choice; the controller pick stays.
    EXPECT_EQ(list("ComboBox3")->currentIndex(), 16);
    EXPECT_EQ(list("ComboBox1")->currentIndex(), 3);
    m.choose("Undo1");
    EXPECT_EQ(list("ComboBox3")->currentIndex(), 3);
    EXPECT_EQ(list("ComboBox2")->currentIndex(), 20);
}

TEST_F(VelocityWindowTest, EditItemsActOnTheCommentsOnly) {
    // With no focus on the comments and no text, the Cut, Copy, Paste and Delete items are
    // disabled.
    for (const char* item : {"Cut1", "Copy1", "Paste1", "Delete1"}) {
        EXPECT_FALSE(m.action(item)->isEnabled()) << item;
    }
    CommentsEditor* comments = m.editor->comments();
    comments->setFocus();
    ASSERT_TRUE(eventually([&] { return m.editor->commentsFocused(); }));
    QTest::keyClicks(comments, "ab");
    for (const char* item : {"Cut1", "Copy1", "Delete1", "Undo1"}) {
        EXPECT_TRUE(m.action(item)->isEnabled()) << item;
    }
    // Undo removes only the last typed character, "b".
    m.choose("Undo1");
    EXPECT_EQ(comments->toPlainText(), "a");
    // The save prompt names whatever changed last: the comments first, then the settings after a
    // list pick.
    EXPECT_EQ(m.editor->document().changePrompt(),
              "The comments has changed. Do you want to save the changes?");
    m.pick(list("ComboBox2"), 5);
    EXPECT_EQ(m.editor->document().changePrompt(),
              "The settings have changed. Do you want to save the changes?");
}

TEST_F(VelocityWindowTest, SavesAndOpensItsDocument) {
    // Preset 5 on channel 2 (index 2 + 4).
    assign(2, 2 + 4);
    m.pick(list("ComboBox1"), 8);
    const QString path = m.run.programFolder() + "/curves";
    // The queued answer has no extension, and saving adds ".MID" to it, as the title and the later
    // open path show.
    FileDialogs::queueAnswer(path);
    m.choose("Save1");
    EXPECT_EQ(FileDialogs::askedRequests().back().proposedName, "Ombrel Settings.MID");
    EXPECT_EQ(FileDialogs::askedRequests().back().filter, "MIDI files (*.MID)|*.MID|");
    EXPECT_EQ(m.editor->windowTitle(), "Quarnell Ombrel Corlinth - curves.MID");
    // Saving clears both the change prompt and the undo history.
    EXPECT_FALSE(m.editor->document().changePrompt());
    EXPECT_FALSE(m.action("Undo1")->isEnabled());
    m.choose("New1");
    EXPECT_EQ(boxes()[1], "none");
    FileDialogs::queueAnswer(path + ".MID");
    m.choose("Open1");
    EXPECT_EQ(boxes()[1], "  5");
    // The control-change pick also marks channel 1, which is the default channel of that list.
    EXPECT_EQ(boxes()[0], "CC");  // the assignment's channel is still channel 1
    EXPECT_EQ(list("ComboBox1")->currentIndex(), 8);
}

TEST_F(VelocityWindowTest, TheUserCurveDialogEditsTheDocumentsCurve) {
    m.child<QPushButton>(m.editor, "Button1")->click();
    UserCurveDialog* dialog = userCurveDialog();
    ASSERT_TRUE(eventually([&] { return dialog->isVisible(); }));
    dialog->operationButton(CurveOperation::BendUp)->click();
    dialog->operationButton(CurveOperation::BendUp)->click();
    // The curve is captured from the work copy before OK, for later comparison with the document.
    const UserCurve bent = dialog->workCurve().toUserCurve();
    EXPECT_GT(bent[64], 64);
    dialog->okButton()->click();
    EXPECT_EQ(m.editor->document().userCurve(), bent);
    // Sending steps from 19 on carry one point each, so point 64 is step 19 + 63, and its message
    // carries the bent value.
    EXPECT_EQ(m.editor->sendingSteps()[19 + 63], (Bytes{0xB0, 0x00, static_cast<Byte>(bent[64])}));

    // Opening it again and confirming changes nothing of the curve, though it counts as an edit.
    m.child<QPushButton>(m.editor, "Button1")->click();
    ASSERT_TRUE(eventually([&] { return dialog->isVisible(); }));
    // OK with no work leaves the curve equal, but it is still recorded as an edit.
    dialog->okButton()->click();
    EXPECT_EQ(m.editor->document().userCurve(), bent);

    // Cancel forgets the work.
    m.child<QPushButton>(m.editor, "Button1")->click();
    ASSERT_TRUE(eventually([&] { return dialog->isVisible(); }));
    dialog->operationButton(CurveOperation::Reset)->click();
    dialog->cancelButton()->click();
    EXPECT_EQ(m.editor->document().userCurve(), bent);
    // That edit is what Undo reverts here, so the curve stays bent.
    m.choose("Undo1");
    EXPECT_EQ(m.editor->document().userCurve(), bent);
}

TEST_F(VelocityWindowTest, WhileACurveDialogIsOpenTheWindowOnlyBringsItForward) {
    UserCurveDialog* user = userCurveDialog();
    CurveDialog* curves = curveDialog();
    QPushButton* edit = m.child<QPushButton>(m.editor, "Button1");
    // Same box-centre formula as assign().
    auto box = [](int channel) { return QPoint(9 + (channel - 1) * 37 + 16, 40); };

    // "Import Preset Curve" over the hidden "User Curve": the boxes beside it and "Edit..."
    // neither turn it into "Curve Assign" nor lose the way back to "User Curve".
    edit->click();
    ASSERT_TRUE(eventually([&] { return user->isVisible(); }));
    user->operationButton(CurveOperation::Increase)->click();
    user->findChild<QPushButton*>("ImportPresetCurveBtn")->click();
    ASSERT_TRUE(eventually([&] { return curves->isVisible(); }));
    // The run counts beeps, and every refused click adds one.
    int beeps = m.run.beeps;
    // Neither the box double-click nor "Edit..." may replace the open import dialog; both only
    // beep.
    testing::doubleClick(m.editor->assignmentGroup(), box(16));
    edit->click();
    EXPECT_GT(m.run.beeps, beeps);
    EXPECT_EQ(curves->windowTitle(), "Import Preset Curve");
    EXPECT_TRUE(curves->isVisible());
    EXPECT_FALSE(user->isVisible());
    m.pick(m.child<QComboBox>(curves, "ComboBox1"), 32);  // preset 33
    curves->okButton()->click();
    ASSERT_TRUE(eventually([&] { return user->isVisible(); }));
    // Nothing is marked for reshowing once the User Curve dialog is back.
    EXPECT_FALSE(user->reshowMark());
    EXPECT_EQ(user->workCurve().wholeValue(64), presetCurve(33)[64]);
    user->okButton()->click();
    EXPECT_EQ(m.editor->document().userCurve()[64], presetCurve(33)[64]);
    // Importing into the user curve assigns no channel.
    EXPECT_EQ(boxes(), std::vector<std::string>(16, "none"));

    // "Curve Assign" keeps its channel: "Edit..." and another box only bring it forward.
    testing::doubleClick(m.editor->assignmentGroup(), box(2));
    ASSERT_TRUE(eventually([&] { return curves->isVisible(); }));
    beeps = m.run.beeps;
    edit->click();
    // With Curve Assign open for channel 2, "Edit..." and box 5 only beep, and OK still assigns
    // channel 2.
    testing::doubleClick(m.editor->assignmentGroup(), box(5));
    EXPECT_GT(m.run.beeps, beeps);
    EXPECT_FALSE(user->isVisible());
    EXPECT_EQ(curves->windowTitle(), "Curve Assign");
    m.pick(m.child<QComboBox>(curves, "ComboBox1"), 1);  // user
    curves->okButton()->click();
    EXPECT_EQ(boxes()[1], " user");
    EXPECT_EQ(boxes()[4], "none");

    // Nothing is left to come back later over another document.
    m.choose("New1");
    // New asks about unsaved changes. Answering No discards them, hides both dialogs and leaves a
    // default document with no change prompt.
    ASSERT_TRUE(m.messageShowing());
    m.run.press("NoButton");
    EXPECT_FALSE(user->isVisible());
    EXPECT_FALSE(curves->isVisible());
    EXPECT_EQ(m.editor->document().userCurve(), UserCurve());
    EXPECT_FALSE(m.editor->document().changePrompt());
}

TEST_F(VelocityWindowTest, SendsStartAssignmentsUserCurveAndItsPointsFiveMillisecondsApart) {
    assign(3, 2 + 32);  // preset 33 on channel 3
    // Only channel 3 has an assignment, so the plan holds the start message, one assignment, the
    // user-curve message and 127 points.
    const TransmissionPlan plan = planTransmission(m.editor->transmissionSource(),
                                                   m.editor->product(), PlatformMode::Windows);
    ASSERT_EQ(plan.steps.size(), 3u + 127u);
    // Times follow fixed slots 20 ms apart from 537 ms. Channel 3 keeps slot 3 (597 ms) and the
    // user-curve message slot 18 (897 ms), even though the slots between them send nothing.
    EXPECT_EQ(plan.steps[0], (SentStep{537, {{0xF0, 0x00, 0x00, 0x50, 0x09, 0x00, 0xF7}}}));
    EXPECT_EQ(plan.steps[1],
              (SentStep{537 + 3 * 20, {{0xF0, 0x00, 0x00, 0x50, 0x09, 0x01, 0x21, 0x02, 0xF7}}}));
    EXPECT_EQ(plan.steps[2],
              (SentStep{537 + 18 * 20, {{0xF0, 0x00, 0x00, 0x50, 0x09, 0x02, 0xF7}}}));
    // The first point 20 ms after the user-curve message, the others 5 ms apart.
    for (int v = 1; v <= 127; ++v) {
        // The fresh user curve maps each point to its own value. Point 1 goes at 917 ms and point
        // 127 at 917 + 126 * 5 = 1547 ms.
        EXPECT_EQ(plan.steps[static_cast<std::size_t>(2 + v)],
                  (SentStep{537 + 19 * 20 + (v - 1) * 5, {{0xB0, 0x00, static_cast<Byte>(v)}}}))
            << v;
    }
}

TEST_F(VelocityWindowTest, IsLockedWhileSending) {
    // Starting a transmission opens the transport window and locks the editor.
    m.choose("Program2");
    ASSERT_TRUE(eventually([&] { return m.window("TTransportForm")->isVisible(); }));
    QWidget* transport = m.window("TTransportForm");
    for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3", "Button1"}) {
        EXPECT_FALSE(m.editor->findChild<QWidget*>(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(m.editor->comments()->isReadOnly());
    EXPECT_FALSE(m.editor->findChild<QMenu*>("Edit1")->isEnabled());
    const int beeps = m.run.beeps;
    // A box double-click while sending opens no dialog, beeps and brings the transport window to
    // the front.
    testing::doubleClick(m.editor->assignmentGroup(), {20, 40});
    QTest::qWait(10);
    EXPECT_FALSE(curveDialog()->isVisible());
    EXPECT_GT(m.run.beeps, beeps);
    EXPECT_TRUE(eventually([&] { return transport->isActiveWindow(); }));
    // Closing the transport unlocks the lists and the Edit menu.
    m.editor->transportClosed();
    EXPECT_TRUE(list("ComboBox1")->isEnabled());
    EXPECT_TRUE(m.editor->findChild<QMenu*>("Edit1")->isEnabled());
}

TEST_F(VelocityWindowTest, Screenshot) {
    assign(1, 2 + 32);
    assign(10, 1);
    m.pick(list("ComboBox2"), 12);
    m.child<QPushButton>(m.editor, "Button1")->click();
    ASSERT_TRUE(eventually([&] { return userCurveDialog()->isVisible(); }));
    for (int i = 0; i < 25; ++i) {
        userCurveDialog()->operationButton(CurveOperation::BendDown)->click();
    }
    userCurveDialog()->okButton()->click();
    // "Edit..." is a button like the dialogs' ones, not bold like its group's title.
    EXPECT_TRUE(m.editor->findChild<QGroupBox*>("GroupBox2")->font().bold());
    EXPECT_FALSE(m.child<QPushButton>(m.editor, "Button1")->font().bold());
    testing::screenshot(*m.editor, "Ombrel");
}

}  // namespace
}  // namespace corlinth::gui

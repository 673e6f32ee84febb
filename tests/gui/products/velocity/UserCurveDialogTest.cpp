/*
 * Tests the User Curve dialog of the velocity window on a fresh "Ombrel" document. SetUp opens the
 * dialog before each test. The tests then check the operation buttons' auto-repeat, the input and
 * value lists, the lower limit box, drawing on the graph, preset import and a screenshot. The
 * helpers look each dialog up by window name on every call, so they always reach the instance the
 * fixture currently holds. Reads go to the dialog's work curve, which reaches the document only
 * when OK is pressed.
 */
#include <QCheckBox>
#include <QPushButton>

#include "core/products/velocity/PresetCurves.h"
#include "gui/products/ProductFixture.h"
#include "gui/products/velocity/CurveDialog.h"
#include "gui/products/velocity/CurveGraph.h"
#include "gui/products/velocity/UserCurveDialog.h"
#include "gui/products/velocity/VelocityWindow.h"

namespace corlinth::gui {
namespace {

using testing::eventually;

// The "User Curve" dialog, opened by "Edit..." on a new Ombrel document.
class UserCurveDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { open(); }
    // open() is called again after OK to reopen the dialog, and it waits until the dialog reports
    // visible instead of assuming the click shows it at once.
    void open() {
        m.child<QPushButton>(m.editor, "Button1")->click();
        ASSERT_TRUE(eventually([&] { return dialog()->isVisible(); }));
    }
    UserCurveDialog* dialog() const {
        return qobject_cast<UserCurveDialog*>(m.window("TBtnBottomDlg1"));
    }
    CurveDialog* presets() const { return qobject_cast<CurveDialog*>(m.window("TBtnBottomDlg2")); }
    QComboBox* list(const char* name) const { return m.child<QComboBox>(dialog(), name); }
    // Reads the unsaved work curve at one input, not the document's curve.
    int value(int input) const { return dialog()->workCurve().wholeValue(input); }
    CurveGraph* graph() const { return m.child<CurveGraph>(dialog(), "CurveGraph"); }

    // Members are built before SetUp runs, so the window and its "Button1" already exist when
    // open() clicks it.
    testing::ProductRun<VelocityWindow> m{"Ombrel"};
};

TEST_F(UserCurveDialogTest, HoldingScaleUpRepeatsUntilTheTopIsReached) {
    QPushButton* scaleUp = dialog()->operationButton(CurveOperation::ScaleUp);
    EXPECT_EQ(scaleUp->text(), "Scale Up");
    // Scale Up repeats after 500 ms and then every 50 ms, Smooth every 1 ms, and Reset never
    // repeats.
    EXPECT_EQ(scaleUp->autoRepeatDelay(), 500);
    EXPECT_EQ(scaleUp->autoRepeatInterval(), 50);
    EXPECT_EQ(dialog()->operationButton(CurveOperation::Smooth)->autoRepeatInterval(), 1);
    EXPECT_FALSE(dialog()->operationButton(CurveOperation::Reset)->autoRepeat());

    // Press without release, so only auto-repeat can push input 70 up to the top value 127;
    // eventually polls until the repeated scaling gets there.
    QTest::mousePress(scaleUp, Qt::LeftButton);
    EXPECT_TRUE(eventually([&] { return value(70) == 127; }));
    QTest::mouseRelease(scaleUp, Qt::LeftButton);
    // Scaling saturates rather than wraps: every input from 70 to 127 ends at 127.
    for (int input = 70; input <= 127; ++input) {
        EXPECT_EQ(value(input), 127) << input;
    }
    // Low inputs grow but stay below the top, so the scale is not a plain fill.
    EXPECT_GT(value(10), 10);
    // The graph shows what the curve holds.
    EXPECT_EQ((*graph()->values())[127], 127);
    EXPECT_EQ((*graph()->values())[10], value(10));

    // A short click applies an operation once.
    dialog()->operationButton(CurveOperation::Reset)->click();
    // After Reset the curve maps each input to itself (input 40 reads 40 in the next test), so one
    // Increase adds exactly 1: 1 becomes 2 and 100 becomes 101.
    QTest::mouseClick(dialog()->operationButton(CurveOperation::Increase), Qt::LeftButton);
    EXPECT_EQ(value(1), 2);
    EXPECT_EQ(value(100), 101);
}

TEST_F(UserCurveDialogTest, TheValueListSetsThePointShownByTheInputList) {
    // ComboBox1 picks the input point and ComboBox2 its value, and both start at index 1.
    EXPECT_EQ(list("ComboBox1")->currentIndex(), 1);
    EXPECT_EQ(list("ComboBox2")->currentIndex(), 1);
    m.pick(list("ComboBox1"), 40);
    // Choosing input 40 makes the value list show that point's current value, which is 40 on a
    // fresh curve.
    EXPECT_EQ(list("ComboBox2")->currentIndex(), 40);
    m.pick(list("ComboBox2"), 90);
    EXPECT_EQ(value(40), 90);
    // The work curve also holds the point as a real number, equal here to the whole value 90.
    EXPECT_EQ(dialog()->workCurve()[40], 90.0);
    // Input velocity 0 is no point: it reads 0 and stays so.
    m.pick(list("ComboBox1"), 0);
    // With input 0 the value list is forced to 0, and the pick of 50 below is snapped back to 0.
    EXPECT_EQ(list("ComboBox2")->currentIndex(), 0);
    m.pick(list("ComboBox2"), 50);
    EXPECT_EQ(list("ComboBox2")->currentIndex(), 0);
    // Reset goes back to input 1.
    dialog()->operationButton(CurveOperation::Reset)->click();
    // Reset also moves the input list back to 1 and restores the identity value 40 for point 40.
    EXPECT_EQ(list("ComboBox1")->currentIndex(), 1);
    EXPECT_EQ(value(40), 40);
}

TEST_F(UserCurveDialogTest, TheLimitKeepsPointsAtOneOrMore) {
    QCheckBox* limit = m.child<QCheckBox>(dialog(), "CheckBox1");
    // The limit starts checked on a fresh curve.
    EXPECT_TRUE(limit->isChecked());
    // Five decreases from identity: point 1 would reach -4 and point 3 would reach -2, but the
    // limit holds both at 1.
    for (int i = 0; i < 5; ++i) {
        dialog()->operationButton(CurveOperation::Decrease)->click();
    }
    EXPECT_EQ(value(1), 1);
    EXPECT_EQ(value(3), 1);
    // With the limit off, a single further decrease takes point 1 from 1 to 0.
    limit->click();
    dialog()->operationButton(CurveOperation::Decrease)->click();
    EXPECT_EQ(value(1), 0);
    dialog()->okButton()->click();
    // A curve with a point at 0 opens with the limit off.
    open();
    // The checkbox pointer from before OK still answers, so the reopened dialog is the same
    // widget, and the limit is off because the saved curve has a point at 0.
    EXPECT_FALSE(limit->isChecked());
    EXPECT_EQ(value(1), 0);
}

TEST_F(UserCurveDialogTest, DrawingWithTheMouseFillsThePointsPassedOver) {
    // Point 10 at x = 21, value 100 at y = 55; then point 20 at x = 41, value 50 at y = 155.
    testing::press(graph(), {21, 55});
    testing::move(graph(), {21, 55});
    EXPECT_EQ(value(10), 100);
    // Dragging from point 10 to point 20 draws a straight line between them. Point 15 is halfway,
    // so 100 to 50 gives 75, and point 11 gives 100 - 5 = 95.
    testing::move(graph(), {41, 155});
    testing::release(graph(), {41, 155});
    EXPECT_EQ(value(20), 50);
    EXPECT_EQ(value(15), 75);
    EXPECT_EQ(value(11), 95);
    // Moves after the release draw nothing.
    testing::move(graph(), {81, 5});
    // Point 40 keeps its identity value 40.
    EXPECT_EQ(value(40), 40);
}

TEST_F(UserCurveDialogTest, ImportingAPresetComesBackToTheCurveDialog) {
    m.pick(list("ComboBox1"), 30);
    // Import hides the User Curve dialog and shows the preset dialog in its import form, without
    // the apply-to-all button.
    dialog()->findChild<QPushButton*>("ImportPresetCurveBtn")->click();
    ASSERT_TRUE(eventually([&] { return presets()->isVisible(); }));
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(presets()->windowTitle(), "Import Preset Curve");
    EXPECT_FALSE(presets()->applyToAllButton()->isVisible());
    QComboBox* curves = m.child<QComboBox>(presets(), "ComboBox1");
    // The list holds 40 presets and its first entry reads "1", so index 32 is preset 33.
    EXPECT_EQ(curves->count(), 40);
    EXPECT_EQ(curves->currentText(), "1");
    m.pick(curves, 32);  // preset 33
    EXPECT_EQ(m.child<CurveGraph>(presets(), "CurveGraph")->values(), presetCurve(33));
    presets()->okButton()->click();
    ASSERT_TRUE(eventually([&] { return dialog()->isVisible(); }));
    // The whole work curve from input 1 to 127 takes the preset's values; input 0 is not compared.
    for (int input = 1; input <= 127; ++input) {
        EXPECT_EQ(value(input), presetCurve(33)[static_cast<std::size_t>(input)]) << input;
    }
    // The work goes on from the imported curve, and Cancel in the preset dialog keeps it.
    EXPECT_EQ(list("ComboBox1")->currentIndex(), 30);
    dialog()->findChild<QPushButton*>("ImportPresetCurveBtn")->click();
    ASSERT_TRUE(eventually([&] { return presets()->isVisible(); }));
    presets()->cancelButton()->click();
    ASSERT_TRUE(eventually([&] { return dialog()->isVisible(); }));
    EXPECT_EQ(value(64), presetCurve(33)[64]);
    dialog()->okButton()->click();
    // Only OK in the User Curve dialog writes the imported curve to the document.
    EXPECT_EQ(m.editor->document().userCurve()[64], presetCurve(33)[64]);
}

TEST_F(UserCurveDialogTest, Screenshot) {
    // Enough bends for the shape to show.
    for (int i = 0; i < 30; ++i) {
        // Thirty bends give the curve a visible shape before the twist.
        dialog()->operationButton(CurveOperation::BendUp)->click();
    }
    dialog()->operationButton(CurveOperation::TwistClockwise)->click();
    testing::screenshot(*dialog(), "UserCurve");
}

}  // namespace
}  // namespace corlinth::gui

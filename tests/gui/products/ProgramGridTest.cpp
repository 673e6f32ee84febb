/*
 * Tests the Tessol program dialog, whose grid of 128 check boxes selects Program Change numbers.
 * The first test times itself from before the editor starts, checks that choices made early are
 * wiped by the dialog's one-time reset, and that choices made after it stay. The second waits past
 * that reset, then follows a setting from box clicks through the written message and comment,
 * through Select All and Clear All, to reopening the setting from its line. selectedBoxes turns
 * the grid into ascending box indices for comparison.
 */
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "gui/products/ProductEditorRun.h"
#include "gui/products/common/SelectionGrid.h"

namespace corlinth::gui {
namespace {

using testing::eventually;
using testing::ProductEditorRun;
using Lines = std::vector<std::string>;

// Serves as the object name of both the Setting menu item and the dialog window, since
// chooseFromSettingMenu matches them by one name.
constexpr const char* kDialog = "TTessolProgram";

// Returns indices, not shown numbers, so results don't move with the numbering option: boxes 0, 1,
// 2, 7 stay {0, 1, 2, 7} after switching to numbering from 1.
std::vector<int> selectedBoxes(const SelectionGrid& grid) {
    std::vector<int> out;
    for (int i = 0; i < grid.count(); ++i) {
        if (grid.box(i)->isChecked()) {
            out.push_back(i);
        }
    }
    return out;
}

// The dialog resets itself once, a second after it was created, whatever the user chose in
// the meantime; afterwards the choices stay.
TEST(ProgramGrid, ResetsItselfOnceASecondAfterItWasCreated) {
    // Started before the run, so the elapsed time covers start-up as well as the choices.
    QElapsedTimer sinceOpening;
    sinceOpening.start();
    ProductEditorRun r("Tessol");
    r.chooseFromSettingMenu(kDialog);
    ASSERT_TRUE(r.visible(kDialog));
    r.control<QRadioButton>(kDialog, "RadioNumberingOption1")->click();
    r.setLists(kDialog, {{"ComboBoxChannel", 4}, {"ComboBoxMode", 1}});
    // 800 ms leaves margin before the one-second reset; past it the choices may already be reset
    // and the checks below would prove nothing.
    if (sinceOpening.elapsed() > 800) {
        GTEST_SKIP() << "the machine was too slow to choose before the reset";
    }
    EXPECT_TRUE(r.control<QRadioButton>(kDialog, "RadioNumberingOption1")->isChecked());
    auto* duration = r.list(kDialog, "ComboBoxDuration");
    // ComboBoxDuration shows with mode 1 and is hidden again once the reset puts the mode back to
    // 0.
    EXPECT_TRUE(duration->isVisible());

    // The reset is detected by the channel list returning to index 0.
    ASSERT_TRUE(
        eventually([&] { return r.list(kDialog, "ComboBoxChannel")->currentIndex() == 0; }));
    EXPECT_TRUE(r.control<QRadioButton>(kDialog, "RadioNumberingOption0")->isChecked());
    EXPECT_EQ(r.list(kDialog, "ComboBoxMode")->currentIndex(), 0);
    EXPECT_FALSE(duration->isVisible());

    r.setLists(kDialog, {{"ComboBoxChannel", 4}});
    // 1100 ms is past another second, so a channel still at 4 shows the reset happens only once.
    QTest::qWait(1100);
    EXPECT_EQ(r.list(kDialog, "ComboBoxChannel")->currentIndex(), 4);
    r.press(kDialog, "CancelBtn");
}

// Clicks on the boxes select programs; the numbering changes what the boxes show and the
// comment, never the bytes; Select All and Clear All act on all 128; Edit Setting selects the
// line's programs and numbers from 0 again.
TEST(ProgramGrid, BoxesNumberingButtonsAndEditSetting) {
    ProductEditorRun r("Tessol");
    // Past the dialog's one-time reset.
    QTest::qWait(1100);
    // Moved to the end so the new setting's lines are expected after the existing ones.
    r.editor->text()->moveCaretToEnd();
    const Lines before = r.lines();
    r.chooseFromSettingMenu(kDialog);
    ASSERT_TRUE(r.visible(kDialog));
    auto* grid = r.control<SelectionGrid>(kDialog, "ProgramGrid");
    ASSERT_EQ(grid->count(), 128);
    EXPECT_EQ(grid->box(0)->text(), QStringLiteral("0"));
    EXPECT_EQ(grid->box(127)->text(), QStringLiteral("127"));
    // Ten boxes to a row.
    EXPECT_EQ(grid->box(10)->x(), grid->box(0)->x());
    EXPECT_GT(grid->box(10)->y(), grid->box(0)->y());
    EXPECT_EQ(grid->box(9)->y(), grid->box(0)->y());

    for (int program : {0, 1, 2, 7, 9}) {
        QTest::mouseClick(grid->box(program), Qt::LeftButton);
    }
    QTest::mouseClick(grid->box(9), Qt::LeftButton);  // a second click clears it again
    EXPECT_EQ(selectedBoxes(*grid), (std::vector<int>{0, 1, 2, 7}));
    r.control<QRadioButton>(kDialog, "RadioNumberingOption1")->click();
    EXPECT_EQ(grid->box(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(grid->box(127)->text(), QStringLiteral("128"));
    EXPECT_EQ(selectedBoxes(*grid), (std::vector<int>{0, 1, 2, 7}));
    r.setLists(kDialog, {{"ComboBoxChannel", 2}});
    r.press(kDialog, "OKBtn");
    // A document of one empty line counts as empty: the expected lines replace it rather than
    // follow it.
    Lines after = before == Lines{""} ? Lines{} : before;
    // The selected boxes appear as bytes 00 01 02 07 whatever the numbering, while the comment,
    // with numbering from 1, lists them as 1-3, 8 and channel index 2 as Channel 3.
    after.insert(after.end(), {"F0 00 00 50 06 03 02 00 01 02 07 F7",
                               "{ Program the Tessol to CLOSE for Program Changes 1-3, 8 on MIDI "
                               "Channel 3  (right-click to edit) }",
                               ""});
    EXPECT_EQ(r.lines(), after);

    r.chooseFromSettingMenu(kDialog);
    ASSERT_TRUE(r.visible(kDialog));
    r.press(kDialog, "ButtonSelectAll");
    EXPECT_EQ(selectedBoxes(*grid).size(), 128U);
    r.press(kDialog, "ButtonClearAll");
    EXPECT_TRUE(selectedBoxes(*grid).empty());
    r.press(kDialog, "CancelBtn");

    // Reopening from the line restores the boxes and the channel, but numbering returns to option
    // 0, so OK rewrites the comment as 0-2, 7 over the same bytes.
    r.editSettingAt(r.lineOf("F0 00 00 50 06 03 02 00 01 02 07 F7"));
    ASSERT_TRUE(r.visible(kDialog));
    EXPECT_EQ(selectedBoxes(*grid), (std::vector<int>{0, 1, 2, 7}));
    EXPECT_TRUE(r.control<QRadioButton>(kDialog, "RadioNumberingOption0")->isChecked());
    EXPECT_EQ(grid->box(0)->text(), QStringLiteral("0"));
    EXPECT_EQ(r.list(kDialog, "ComboBoxChannel")->currentIndex(), 2);
    r.press(kDialog, "OKBtn");
    // Only the comment line, the one before the trailing empty line, is expected to change.
    after[after.size() - 2] =
        "{ Program the Tessol to CLOSE for Program Changes 0-2, 7 on MIDI Channel 3  "
        "(right-click to edit) }";
    EXPECT_EQ(r.lines(), after);
}

}  // namespace
}  // namespace corlinth::gui

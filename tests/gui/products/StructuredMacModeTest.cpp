/*
 * Starts the shell in Mac mode with only a through port, continues past the MIDI window without an
 * interface and opens a structured product. The parameterised fixture does this for both units and
 * waits for the editor's start-up to finish. Its test checks the comments heading's font and what
 * happens when transmission is asked for. It must show a restart message, never show the transport
 * window and leave the editor unlocked. A second test checks the gap between the routing dialog's
 * lists and their labels.
 */
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "gui/app/MacMidiWindow.h"
#include "gui/products/ProductFixture.h"
#include "gui/products/StructuredEditorWindow.h"

namespace corlinth::gui {
namespace {

using testing::eventually;
using testing::ShellRun;

// A Mac-mode run that goes on without a MIDI interface and opens the product.
void openWithoutInterface(ShellRun& run, const char* product) {
    // Only a through port is listed, so no real interface is available to choose.
    run.midi.ports = {{"Midi Through Port-0", 0}};
    run.provideValidConfiguration();
    run.start(PlatformMode::Mac);
    ASSERT_TRUE(eventually([&] { return run.shell->macMidiWindow().isVisible(); }));
    // Button1 on the MIDI window goes on without choosing an interface.
    run.shell->macMidiWindow().findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    // The product's entry must be visible before it can be opened.
    ASSERT_TRUE(eventually([&] { return run.child(product)->isVisible(); }));
    run.openProduct(product);
}

// A Mac-mode run that went on without a MIDI interface, with one structured product open.
class StructuredMacMode : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        openWithoutInterface(run, GetParam());
        // The main window must be a structured editor, or the cast gives null and the test stops.
        editor = dynamic_cast<StructuredEditorWindow*>(run.shell->mainWindow());
        ASSERT_NE(editor, nullptr);
        // Waits for the editor's start-up work to finish, so no later check races with it.
        ASSERT_TRUE(eventually([&] { return !editor->startPending(); }));
    }

    ShellRun run;
    StructuredEditorWindow* editor = nullptr;
};

TEST_P(StructuredMacMode, WritesInArialAndSendsNothingWithoutAnInterface) {
    const QFont heading = editor->commentsHeading()->font();
    EXPECT_EQ(heading.family(), QStringLiteral("Arial"));
    EXPECT_EQ(heading.pointSize(), 10);
    EXPECT_TRUE(heading.bold());

    // Program2 asks for a transmission, which cannot start without an interface.
    editor->findChild<QAction*>(QStringLiteral("Program2"))->trigger();
    ASSERT_TRUE(eventually([&] { return run.messageBox().isVisible(); }));
    EXPECT_EQ(run.messageBox().text(),
              QStringLiteral("Please restart the Corlinth to select a MIDI interface"));
    EXPECT_FALSE(run.window("TTransportForm")->isVisible());
    // Answering the message must return the editor to normal use.
    run.press("YesButton");
    // Nothing was locked for a transmission that never began.
    EXPECT_FALSE(editor->transportOpen());
    // The Edit menu stays enabled, another sign that no transmission lock was left behind.
    EXPECT_TRUE(editor->findChild<QMenu*>(QStringLiteral("Edit1"))->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(BothUnits, StructuredMacMode, ::testing::Values("Daskin", "Ombrel"));

TEST(StructuredMacModeDialog, TheRoutingListsSitBesideTheirLabels) {
    // The type and output lists just right of their labels, the channel labels just left of
    // their lists.
    ShellRun run;
    openWithoutInterface(run, "Daskin");
    QWidget* dialog = run.window("TBtnBottomDlg");
    ASSERT_NE(dialog, nullptr);
    // Returns the first label in the list's parent that overlaps the list vertically and lies to
    // its left, or null if none does.
    auto labelLeftOf = [&](const char* listName) -> QLabel* {
        const QComboBox* list = dialog->findChild<QComboBox*>(QString::fromLatin1(listName));
        for (QLabel* label : list->parentWidget()->findChildren<QLabel*>()) {
            if (label->y() + label->height() > list->y() &&
                label->y() < list->y() + list->height() && label->x() < list->x()) {
                return label;
            }
        }
        return nullptr;
    };
    for (const char* name : {"DataType", "OutputSelect", "InputChannel", "OutputChannel"}) {
        const QComboBox* list = dialog->findChild<QComboBox*>(QString::fromLatin1(name));
        const QLabel* label = labelLeftOf(name);
        ASSERT_NE(label, nullptr) << name;
        // label x + width is the first pixel past the label, so the list must start exactly two
        // pixels after it.
        EXPECT_EQ(list->x() - (label->x() + label->width()), 2) << name;
        EXPECT_EQ(label->font().family(), QStringLiteral("Arial")) << name;
    }
}

}  // namespace
}  // namespace corlinth::gui

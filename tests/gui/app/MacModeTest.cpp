/*
 * Tests of the Mac-mode start, each driven through a ShellRun whose fake MIDI output is given the
 * ports. After startup, a MIDI window either asks whether to go on when only the through port
 * exists, or lists the other ports and makes the listed choice the shell's chosen port; OK then
 * hands over to the selection window. A first run without config.ini installs the examples and
 * help, answers an information box, and only then shows the MIDI window. A separate suite checks
 * that a dialog shown again after a Mac-mode warning keeps its reshow mark for a while, and that
 * deactivation restores the system beep.
 */
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "core/app/ShellTexts.h"
#include "gui/app/MacMidiWindow.h"
#include "gui/app/QtText.h"
#include "gui/app/ShellFixture.h"

namespace corlinth::gui {
namespace {

using testing::eventually;
using testing::ShellRun;

// Each test gets a fresh ShellRun member, so its temporary program, documents and resource folders
// never carry over between tests.
class MacMode : public ::testing::Test {
  protected:
    // A second run in Mac mode, with the given MIDI ports.
    void startWith(std::vector<MidiPort> ports) {
        // The ports go into the fake output before start, because start hands that same output
        // object to the new Shell.
        run.midi.ports = std::move(ports);
        run.provideValidConfiguration();
        run.start(PlatformMode::Mac);
        // This waits while the event loop runs, up to five seconds; inside this void helper a
        // fatal assertion stops only the helper, not the calling test.
        ASSERT_TRUE(eventually([&] { return run.shell->macMidiWindow().isVisible(); }));
    }
    // This looks up a label by object name among the MIDI window's children; the tests dereference
    // the result directly, so a missing name crashes rather than fails.
    QLabel* label(const char* name) const {
        return run.shell->macMidiWindow().findChild<QLabel*>(QString::fromLatin1(name));
    }
    QPushButton* button(const char* name) const {
        return run.shell->macMidiWindow().findChild<QPushButton*>(QString::fromLatin1(name));
    }
    ShellRun run;
};

// With the through port as the only port, the window asks Yes/No instead of offering a list, and
// no port is chosen.
TEST_F(MacMode, WithOnlyMidiThroughAsksWhetherToGoOnWithoutAnInterface) {
    startWith({{"Midi Through:Midi Through Port-0 14:0", 0}});
    EXPECT_FALSE(run.selection().isVisible());
    EXPECT_EQ(run.shell->macMidiWindow().windowTitle(),
              QStringLiteral("Quarnell Corlinth Initialization"));
    EXPECT_EQ(label("Label1")->text(), qt(texts::macMidiNoneFirst));
    EXPECT_EQ(label("Label2")->text(), qt(texts::macMidiNoneSecond));
    EXPECT_EQ(button("Button1")->text(), QStringLiteral("Yes"));
    EXPECT_TRUE(button("Button2")->isVisible());
    // The second button sits 10 pixels past the first one's right edge; for example, a first
    // button at x 100 and 75 wide puts the second at x 185.
    EXPECT_EQ(button("Button2")->x(), button("Button1")->x() + button("Button1")->width() + 10);
    EXPECT_FALSE(run.shell->macMidiWindow().findChild<QComboBox*>()->isVisible());
    // The through port is never taken as the chosen port, so the name stays empty.
    EXPECT_TRUE(run.shell->chosenPort().name.empty());

    // "No" ends the program.
    button("Button2")->click();
    // programEnds counts calls of the endProgram service that ShellRun::start installs.
    EXPECT_EQ(run.programEnds, 1);
}

// The through port is left out, so three ports give a list of two, and the first remaining port is
// chosen before any click.
TEST_F(MacMode, OffersEveryDeviceButMidiThroughAndKeepsTheChoice) {
    startWith({{"Midi Through:Midi Through Port-0 14:0", 0},
               {"UM-ONE MIDI 1", 1},
               {"MIDISPORT 2x2 Out A", 3}});
    auto* list = run.shell->macMidiWindow().findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), QStringLiteral("UM-ONE MIDI 1"));
    // The first listed port is already the shell's choice, without any user action.
    EXPECT_EQ(run.shell->chosenPort(), (MidiPort{"UM-ONE MIDI 1", 1}));
    EXPECT_EQ(button("Button1")->text(), QStringLiteral("OK"));
    EXPECT_FALSE(button("Button2")->isVisible());
    EXPECT_EQ(label("Label1")->text(), qt(texts::macMidiChoose));
    EXPECT_TRUE(label("Label2")->text().isEmpty());

    // Changing the list's index updates the chosen port at once, before OK is pressed.
    list->setCurrentIndex(1);
    EXPECT_EQ(run.shell->chosenPort(), (MidiPort{"MIDISPORT 2x2 Out A", 3}));

    // "OK" hides the window and shows the buttons, which were laid out behind it.
    button("Button1")->click();
    EXPECT_FALSE(run.shell->macMidiWindow().isVisible());
    EXPECT_TRUE(run.selection().isVisible());
    EXPECT_TRUE(run.child("Sodrin")->isVisible());
    EXPECT_TRUE(run.child("Sodrin")->isEnabled());
    EXPECT_EQ(run.programEnds, 0);
    // The port picked in the list is still the choice after the window closes.
    EXPECT_EQ(run.shell->chosenPort().id, 3);
}

// Without ALSA's dummy driver, or under JACK, the first port is a real interface.
TEST_F(MacMode, OffersARealInterfaceThatIsTheFirstPort) {
    // A single port whose name is not the through port's counts as an interface, so the list shows
    // with one entry and OK.
    startWith({{"UM-ONE:UM-ONE MIDI 1 24:0", 0}});
    auto* list = run.shell->macMidiWindow().findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(run.shell->chosenPort(), (MidiPort{"UM-ONE:UM-ONE MIDI 1 24:0", 0}));
    EXPECT_EQ(button("Button1")->text(), QStringLiteral("OK"));
}

// No config.ini is written here, so this is a first run, and the installation timer starts before
// the MIDI window.
TEST_F(MacMode, FirstRunInstallsIntoTheDocumentsFolderThenAsksForTheInterface) {
    // The resource is found whatever the case of its name.
    run.provideAllResources();
    // provideAllResources writes each resource holding its own name; this one is replaced by a
    // lower-case file with real RTF so the hint rewrite can be checked.
    QFile::remove(run.resourceFolder() + "/PirrowExample");
    QFile example(run.resourceFolder() + "/pirrowexample");
    ASSERT_TRUE(example.open(QIODevice::WriteOnly));
    example.write(
        "{\\rtf1\\ansi {\\b F0 00 00 50 04 01 00 F7}\\par \\{ Sustain  (Right-click "
        "to edit) \\}\\par}");
    example.close();
    run.start(PlatformMode::Mac);
    ASSERT_TRUE(eventually([&] { return run.timer("InstallTimer")->isActive(); }));
    // The install timer's five seconds are cut to zero, and the information box then reports the
    // installation.
    run.hurryInstallation();
    ASSERT_TRUE(eventually([&] { return run.messageBox().isVisible(); }));
    EXPECT_EQ(run.messageBox().windowTitle(), QStringLiteral("Information"));

    const QString root = run.documentsFolder() + "/Quarnell";
    QFile installed(root + "/Pirrow/Example (Sustain message).rtf");
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    const QByteArray bytes = installed.readAll();
    // In Mac mode the installed copy has its right-click hint rewritten to control-click; the
    // bytes are streamed into the failure message.
    EXPECT_TRUE(bytes.contains("Control-click to edit")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("Right-click"));
    QFile help(run.programFolder() + "/Pirrow Corlinth Help.pdf");
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    // The help file holds what provideAllResources wrote: "%PDF-1.4 " followed by the help
    // resource's own name.
    EXPECT_EQ(help.readAll(), QByteArray("%PDF-1.4 PirrowHelp"));

    // Yes on the information box is what brings up the MIDI window.
    run.press("YesButton");
    EXPECT_TRUE(run.shell->macMidiWindow().isVisible());
}

}  // namespace
}  // namespace corlinth::gui

namespace corlinth::gui {
namespace {

// This suite builds its own ShellRun instead of using the fixture, then opens a product through
// the recording editor.
TEST(MacModeWindows, ADialogShownAgainKeepsItsMarkUntilItIsVisibleAndDoesNotBeep) {
    testing::ShellRun run;
    run.midi.ports = {{"Midi Through Port-0", 0}, {"UM-ONE", 1}};
    run.provideValidConfiguration();
    run.start(PlatformMode::Mac);
    ASSERT_TRUE(testing::eventually([&] { return run.shell->macMidiWindow().isVisible(); }));
    // OK takes the first listed port and passes on to the selection window.
    run.shell->macMidiWindow().findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    // The recording editor must be registered before openProduct, or the cast in openProduct
    // returns null.
    run.recordMainWindow("Tessol");
    testing::RecordingMainWindow* main = run.openProduct("Tessol");
    ASSERT_NE(main, nullptr);
    QWidget* dialog = run.window("TTessolSysex");
    // The dialog is shown in front and then hidden for a message, in the same order the shell uses
    // before a message box.
    Shell::showInFront(*dialog);
    Shell::hideForMessage(*dialog);

    // A warning in Mac mode, and the window brought back after it, move the activation
    // without a beep.
    run.messageBox().MsgWarning(QStringLiteral("Invalid System Exclusive message."), *dialog);
    // The warning leaves the next beep suppressed.
    EXPECT_TRUE(run.shell->nextBeepSuppressed());
    run.press("YesButton");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(run.mark("TTessolSysex").shownAgain());
    EXPECT_TRUE(run.mark("TTessolSysex").reshowMark());
    // The reshow mark is cleared later by the event loop, not at once, so the test waits for it to
    // drop.
    EXPECT_TRUE(testing::eventually([&] { return !run.mark("TTessolSysex").reshowMark(); }));
    // Yes on the warning reached the editor's continuation exactly once.
    ASSERT_EQ(main->calls.size(), 1u);

    // Leaving the application gives the system beep back.
    run.shell->setSystemBeepEnabled(false);
    run.shell->applicationDeactivated();
    EXPECT_TRUE(run.shell->systemBeepEnabled());
}

}  // namespace
}  // namespace corlinth::gui

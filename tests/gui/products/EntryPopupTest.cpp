#include <QLabel>
#include <QMenu>
#include <QTest>
#include <functional>

#include "gui/app/MessageBoxWindow.h"
#include "gui/app/WindowMark.h"
#include "gui/document/FileDialogs.h"
#include "gui/products/ProductEditorRun.h"

namespace corlinth::gui {
namespace {

using testing::eventually;
using testing::ProductEditorRun;
using Lines = std::vector<std::string>;

// Longer than any deferred step of the dialogs (1 ms to open or close, 50 ms to focus).
void letTimersRun() {
    QTest::qWait(80);
}

TEST(EntryPopup, OpensByItselfTheFirstTimeAndCancelClosesTheDialog) {
    ProductEditorRun r("Pirrow");
    r.editor->text()->moveCaretToEnd();
    const Lines before = r.lines();
    auto* entry = r.control<QLineEdit>("TPirrowSysPop", "Edit1");

    r.chooseFromSettingMenu("TPirrowSysex");
    ASSERT_TRUE(eventually([&] { return r.visible("TPirrowSysPop"); }));
    EXPECT_FALSE(r.visible("TPirrowSysex"));
    EXPECT_EQ(r.editor->pendingAction(), 4);
    EXPECT_EQ(entry->text(), QString());
    r.press("TPirrowSysPop", "CancelBtn");
    letTimersRun();
    EXPECT_FALSE(r.visible("TPirrowSysPop"));
    EXPECT_FALSE(r.visible("TPirrowSysex"));
    EXPECT_FALSE(WindowMark::of(*r.window("TPirrowSysex"))->reshowMark());
    EXPECT_EQ(r.editor->pendingAction(), 0);
    EXPECT_EQ(r.lines(), before);

    // The field is still empty, so the popup opens again. A good entry comes back normalised.
    r.chooseFromSettingMenu("TPirrowSysex");
    ASSERT_TRUE(eventually([&] { return r.visible("TPirrowSysPop"); }));
    entry->setText(QStringLiteral("f0  7f   01 f7  "));
    r.press("TPirrowSysPop", "OKBtn");
    letTimersRun();
    EXPECT_FALSE(r.visible("TPirrowSysPop"));
    ASSERT_TRUE(r.visible("TPirrowSysex"));
    EXPECT_EQ(r.control<QLineEdit>("TPirrowSysex", "Edit1")->text(), QStringLiteral("F0 7F 01 F7"));
    r.setLists("TPirrowSysex", {{"ComboBox1", 1}});
    r.press("TPirrowSysex", "OKBtn");
    const Lines after{before[0],
                      before[1],
                      "",
                      "F0 00 00 50 04 06 00 F7",
                      "F0 7F 01 F7",
                      "{ Program the Pirrow to generate the System Exclusive message F0 7F 01 F7 "
                      "when the footswitch is released  (right-click to edit) }",
                      ""};
    EXPECT_EQ(r.lines(), after);
    EXPECT_EQ(r.boldLines(), (std::vector<bool>{true, false, false, true, true, false, false}));

    // The field keeps its text between uses: the popup no longer opens by itself.
    r.chooseFromSettingMenu("TPirrowSysex");
    letTimersRun();
    EXPECT_TRUE(r.visible("TPirrowSysex"));
    EXPECT_FALSE(r.visible("TPirrowSysPop"));
    r.press("TPirrowSysex", "CancelBtn");
}

struct EntryCase {
    const char* what;
    const char* product;
    Lines document;  // one System Exclusive setting, as its dialog writes it
    const char* dialog;
    const char* field;
    const char* popup;
    const char* fieldText;  // what the decoded setting shows in the field
    int pendingAction;      // while the popup opened by a click is shown
    const char* entry;
    const char* warning;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.what;
}

const Lines kPirrowSysex{
    "F0 00 00 50 04 06 01 F7", "F0 7F 01 F7",
    "{ Program the Pirrow to generate the System Exclusive message F0 7F 01 F7 when the "
    "footswitch is depressed  (right-click to edit) }",
    ""};
const Lines kStrayneSysex{
    "F0 00 00 50 14 06 01 00 F7", "F0 7F 01 F7",
    "{ Program the Strayne to generate the System Exclusive message F0 7F 01 F7 when Fsw2 is "
    "released  (right-click to edit) }",
    ""};
const Lines kTessolSysex{
    "F0 00 00 50 06 04 01 F7", "F0 43 10 01 F7",
    "{ Program the Tessol to CLOSE when the System Exclusive message F0 43 10 01 F7 is received  "
    "(right-click to edit) }",
    ""};
const Lines kBrannicSysex{
    "F0 00 00 50 26 04 04 00 01 F7", "F0 00 F7",
    "{ Program Rel5 of the Brannic to produce an OPEN pulse of 0.008s duration when the System "
    "Exclusive message F0 00 F7 is received  (right-click to edit) }",
    ""};
Lines varyingSysex(const std::string& product, const std::string& device) {
    return {"F0 00 00 50 " + device + " 01 03 03 00 00 7F F7", "F0 7F 00 01 F7",
            "{ Program the " + product +
                " to send the System Exclusive message F0 7F XX 01 F7, with the byte XX varied in "
                "response to pedal movement, with a minimum value of 0 and maximum value of 127  "
                "(right-click to edit) }",
            ""};
}

class RejectedEntry : public ::testing::TestWithParam<EntryCase> {};

// A click in the decoded setting's field opens the popup with the field's text; a rejected
// entry is answered with its warning, and the popup comes back with the text it was opened
// with; Cancel then leaves the dialog with its setting as it was.
TEST_P(RejectedEntry, WarnsAndReturnsToThePopupWithTheTextItOpenedWith) {
    const EntryCase& c = GetParam();
    ProductEditorRun r(c.product);
    r.setDocument(c.document);
    r.editSettingAt(0);
    letTimersRun();
    ASSERT_TRUE(r.visible(c.dialog));
    EXPECT_FALSE(r.visible(c.popup));
    auto* field = r.control<QLineEdit>(c.dialog, c.field);
    EXPECT_EQ(field->text(), QString::fromLatin1(c.fieldText));

    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return r.visible(c.popup); }));
    EXPECT_FALSE(r.visible(c.dialog));
    EXPECT_EQ(r.editor->pendingAction(), c.pendingAction);
    auto* entry = r.control<QLineEdit>(c.popup, "Edit1");
    EXPECT_EQ(entry->text(), QString::fromLatin1(c.fieldText));
    entry->setText(QString::fromLatin1(c.entry));
    r.press(c.popup, "OKBtn");
    EXPECT_FALSE(r.visible(c.popup));
    ASSERT_TRUE(r.run.messageBox().isVisible());
    EXPECT_EQ(r.run.messageBox().text(), QString::fromLatin1(c.warning));
    EXPECT_EQ(r.run.messageBox().windowTitle(), QStringLiteral("Warning"));

    r.run.press("YesButton");
    ASSERT_TRUE(r.visible(c.popup));
    EXPECT_FALSE(r.visible(c.dialog));
    EXPECT_EQ(entry->text(), QString::fromLatin1(c.fieldText));
    EXPECT_EQ(r.editor->pendingAction(), c.pendingAction);

    r.press(c.popup, "CancelBtn");
    letTimersRun();
    ASSERT_TRUE(r.visible(c.dialog));
    EXPECT_EQ(field->text(), QString::fromLatin1(c.fieldText));
    r.press(c.dialog, "OKBtn");
    EXPECT_EQ(r.lines(), c.document);
}

const char* const kTwentyOneBytes =
    "F0 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 F7";

INSTANTIATE_TEST_SUITE_P(
    FormDialogs, RejectedEntry,
    ::testing::Values(EntryCase{"PirrowDataByteTooHigh", "Pirrow", kPirrowSysex, "TPirrowSysex",
                                "Edit1", "TPirrowSysPop", "F0 7F 01 F7", 5, "F0 80 F7",
                                "Invalid System Exclusive message."},
                      EntryCase{"PirrowTooLong", "Pirrow", kPirrowSysex, "TPirrowSysex", "Edit1",
                                "TPirrowSysPop", "F0 7F 01 F7", 5, kTwentyOneBytes,
                                "Maximum length of System Exclusive message is 20 bytes."},
                      EntryCase{"PirrowEmpty", "Pirrow", kPirrowSysex, "TPirrowSysex", "Edit1",
                                "TPirrowSysPop", "F0 7F 01 F7", 5, "",
                                "Invalid System Exclusive message."},
                      EntryCase{"StrayneWrongGrouping", "Strayne", kStrayneSysex, "TStrayneSysex",
                                "Edit1", "TStrayneSysPop", "F0 7F 01 F7", 5, "F0 000 F7",
                                "Invalid System Exclusive message."},
                      EntryCase{"GavrelWithoutXX", "Gavrel", varyingSysex("Gavrel", "16"),
                                "TGavrelControl", "Edit5", "TGavrelSysPop", "F0 7F XX 01 F7", 4,
                                "F0 7F 01 F7", "XX must appear in the System Exclusive message."},
                      EntryCase{"HennicXXTwice", "Hennic", varyingSysex("Hennic", "17"),
                                "THennicControl", "Edit5", "THennicSysPop", "F0 7F XX 01 F7", 4,
                                "F0 XX XX F7",
                                "XX cannot appear more than once in the System Exclusive message."},
                      EntryCase{"TessolTwoBytes", "Tessol", kTessolSysex, "TTessolSysex", "Edit1",
                                "TTessolSysPop", "F0 43 10 01 F7", 5, "F0 F7",
                                "Invalid System Exclusive message."},
                      EntryCase{"BrannicTooLong", "Brannic", kBrannicSysex, "TBrannicSysex",
                                "Edit1", "TBrannicSysPop", "F0 00 F7", 5, kTwentyOneBytes,
                                "Maximum length of System Exclusive message is 20 bytes."}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.what; });

// The message type dialog: System Exclusive waits for the popup, Cancel returns to the type
// shown before with its channels, a good entry shows the field instead of the channels.
TEST(EntryPopup, CancellingTheVaryingEntryRestoresThePreviousTypeWithItsChannels) {
    ProductEditorRun r("Gavrel");
    const char* dialog = "TGavrelControl";
    r.chooseFromSettingMenu(dialog);
    ASSERT_TRUE(r.visible(dialog));
    r.setLists(dialog, {{"ComboBox4", 2}, {"ComboBox6", 3}});
    r.list(dialog, "ComboBox4")->setCurrentIndex(3);
    ASSERT_TRUE(eventually([&] { return r.visible("TGavrelSysPop"); }));
    EXPECT_FALSE(r.visible(dialog));
    EXPECT_EQ(r.editor->pendingAction(), 4);
    r.press("TGavrelSysPop", "CancelBtn");
    letTimersRun();
    ASSERT_TRUE(r.visible(dialog));
    EXPECT_EQ(r.list(dialog, "ComboBox4")->currentIndex(), 2);
    EXPECT_EQ(r.list(dialog, "ComboBox6")->currentIndex(), 3);
    for (const char* channel : {"ComboBox5", "ComboBox6", "ComboBox7", "ComboBox8"}) {
        EXPECT_TRUE(r.list(dialog, channel)->isVisible()) << channel;
    }
    EXPECT_TRUE(r.control<QLabel>(dialog, "ComboBox5Label")->isVisible());
    EXPECT_FALSE(r.control<QLineEdit>(dialog, "Edit5")->isVisible());
    EXPECT_FALSE(r.list(dialog, "ComboBox1")->isVisible());

    r.list(dialog, "ComboBox4")->setCurrentIndex(3);
    ASSERT_TRUE(eventually([&] { return r.visible("TGavrelSysPop"); }));
    r.control<QLineEdit>("TGavrelSysPop", "Edit1")->setText(QStringLiteral("f0 7f xx 01 f7"));
    r.press("TGavrelSysPop", "OKBtn");
    letTimersRun();
    ASSERT_TRUE(r.visible(dialog));
    EXPECT_EQ(r.list(dialog, "ComboBox4")->currentIndex(), 3);
    auto* message = r.control<QLineEdit>(dialog, "Edit5");
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), QStringLiteral("F0 7F XX 01 F7"));
    EXPECT_FALSE(r.list(dialog, "ComboBox5")->isVisible());
    r.press(dialog, "OKBtn");
    EXPECT_EQ(r.lines(), varyingSysex("Gavrel", "16"));

    // Back at Control Change the dialog shows the controller list; editing the setting shows
    // the message with its XX again.
    r.chooseFromSettingMenu(dialog);
    r.list(dialog, "ComboBox4")->setCurrentIndex(0);
    EXPECT_TRUE(r.list(dialog, "ComboBox1")->isVisible());
    EXPECT_FALSE(message->isVisible());
    r.press(dialog, "CancelBtn");
    r.editSettingAt(0);
    letTimersRun();
    ASSERT_TRUE(r.visible(dialog));
    EXPECT_FALSE(r.visible("TGavrelSysPop"));
    EXPECT_EQ(r.list(dialog, "ComboBox4")->currentIndex(), 3);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), QStringLiteral("F0 7F XX 01 F7"));
}

// The message field of the message type dialog holds only what the popup tested, since the
// varying byte the setting writes is taken from it: a key that would edit the field opens the
// popup with the field's text instead, as a click does, and the field stays as it was.
TEST(EntryPopup, TypingIntoTheVaryingMessageOpensThePopupInstead) {
    ProductEditorRun r("Hennic");
    const char* dialog = "THennicControl";
    r.setDocument(varyingSysex("Hennic", "17"));
    r.editSettingAt(0);
    letTimersRun();
    ASSERT_TRUE(r.visible(dialog));
    auto* field = r.control<QLineEdit>(dialog, "Edit5");
    auto* entry = r.control<QLineEdit>("THennicSysPop", "Edit1");
    EXPECT_EQ(field->text(), QStringLiteral("F0 7F XX 01 F7"));

    struct Key {
        const char* what;
        std::function<void()> press;
    };
    const Key editing[] = {
        {"a digit", [&] { QTest::keyClicks(field, "7"); }},
        {"a blank", [&] { QTest::keyClick(field, Qt::Key_Space); }},
        {"Backspace", [&] { QTest::keyClick(field, Qt::Key_Backspace); }},
        {"Delete", [&] { QTest::keyClick(field, Qt::Key_Delete); }},
        {"paste", [&] { QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); }},
    };
    for (const Key& key : editing) {
        SCOPED_TRACE(key.what);
        key.press();
        ASSERT_TRUE(eventually([&] { return r.visible("THennicSysPop"); }));
        EXPECT_FALSE(r.visible(dialog));
        EXPECT_EQ(r.editor->pendingAction(), 4);
        EXPECT_EQ(entry->text(), QStringLiteral("F0 7F XX 01 F7"));
        r.press("THennicSysPop", "CancelBtn");
        letTimersRun();
        ASSERT_TRUE(r.visible(dialog));
        EXPECT_EQ(field->text(), QStringLiteral("F0 7F XX 01 F7"));
        EXPECT_EQ(r.list(dialog, "ComboBox4")->currentIndex(), 3);
    }
    // Keys that change nothing keep their use.
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    letTimersRun();
    EXPECT_FALSE(r.visible("THennicSysPop"));
    EXPECT_EQ(field->text(), QStringLiteral("F0 7F XX 01 F7"));

    // An XX moved through the popup moves the byte the unit varies with it.
    QTest::keyClicks(field, "0");
    ASSERT_TRUE(eventually([&] { return r.visible("THennicSysPop"); }));
    entry->setText(QStringLiteral("F0 7F 01 XX F7"));
    r.press("THennicSysPop", "OKBtn");
    letTimersRun();
    ASSERT_TRUE(r.visible(dialog));
    EXPECT_EQ(field->text(), QStringLiteral("F0 7F 01 XX F7"));
    r.press(dialog, "OKBtn");
    const Lines lines = r.lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "F0 00 00 50 17 01 03 04 00 00 7F F7");
    EXPECT_EQ(lines[1], "F0 7F 01 00 F7");
}

// Pirrow's message field decides nothing else: typed text is written as it stands.
TEST(EntryPopup, PirrowTakesTypedTextAsItStands) {
    ProductEditorRun r("Pirrow");
    r.setDocument(kPirrowSysex);
    r.editSettingAt(0);
    letTimersRun();
    ASSERT_TRUE(r.visible("TPirrowSysex"));
    auto* field = r.control<QLineEdit>("TPirrowSysex", "Edit1");
    QTest::keyClicks(field, " 12");
    letTimersRun();
    EXPECT_FALSE(r.visible("TPirrowSysPop"));
    EXPECT_EQ(field->text(), QStringLiteral("F0 7F 01 F7 12"));
    r.press("TPirrowSysex", "OKBtn");
    const Lines lines = r.lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], kPirrowSysex[0]);
    EXPECT_EQ(lines[1], "F0 7F 01 F7 12");
}

class FirmwareMenu : public ::testing::TestWithParam<bool> {};

// Hennic's "Firmware Update" menu is there only with the hidden switch; its "Load File..."
// hands over to the firmware update, and "Program the Hennic..." opens the transmission window.
TEST_P(FirmwareMenu, ShownOnlyWithTheHiddenSwitch) {
    const bool enabled = GetParam();
    ProductEditorRun r("Hennic", enabled);
    auto* menu = r.editor->findChild<QMenu*>(QStringLiteral("FirmwareUpdate1"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menuAction()->isVisible(), enabled);
    EXPECT_EQ(menu->title(), QStringLiteral("Firmware Update"));
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* load = menu->actions().front();
    EXPECT_EQ(load->text(), QStringLiteral("Load File..."));
    EXPECT_EQ(load->objectName(), QStringLiteral("LoadFile1"));
    QSignalSpy requested(r.editor, &TextEditorWindow::firmwareLoadRequested);
    // The transmission window answers with its file dialog; the musician cancels it.
    FileDialogs::clearQueuedAnswers();
    FileDialogs::queueAnswer(std::nullopt);
    load->trigger();
    EXPECT_EQ(requested.count(), 1);
    EXPECT_FALSE(FileDialogs::hasQueuedAnswers());

    auto* program = r.editor->findChild<QMenu*>(QStringLiteral("Program1"));
    ASSERT_NE(program, nullptr);
    QAction* item = program->actions().front();
    EXPECT_EQ(item->text(), QStringLiteral("     Program the Hennic...        "));
    item->trigger();
    EXPECT_TRUE(r.visible("TTransportForm"));
    EXPECT_TRUE(r.editor->text()->isReadOnly());
}

INSTANTIATE_TEST_SUITE_P(FormDialogs, FirmwareMenu, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithTheSwitch" : "WithoutTheSwitch";
                         });

}  // namespace
}  // namespace corlinth::gui

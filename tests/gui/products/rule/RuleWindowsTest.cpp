/*
 * Starts the whole program with a valid configuration, opens one of two rule units through its
 * shell, and drives that unit's text editor, its setting dialog and its system-exclusive pop-up
 * the way a user would. Every case must call open() first: it fills editor, profile, dialog and
 * popup, which the other helpers use without checking them. Cases either generate settings from
 * the Setting menu or load a document with setDocument, right-click an entry and choose Edit
 * Setting. They then check which controls show, what the controls hold, any message box and the
 * lines written back. The parameterised RuleEntries suite checks, for each unit, which lines offer
 * editing.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <set>

#include "core/products/rule/RuleDialogTexts.h"
#include "core/products/rule/RuleProfile.h"
#include "gui/app/MessageBoxWindow.h"
#include "gui/app/ShellFixture.h"
#include "gui/app/TextEditorMain.h"
#include "gui/document/DocumentText.h"
#include "gui/document/FileDialogs.h"
#include "gui/document/TextEditorWindow.h"
#include "gui/products/rule/RuleSettingDialog.h"
#include "gui/products/rule/RuleSysPopWindow.h"
#include "platform/FileService.h"

namespace corlinth::gui {
namespace {

using testing::eventually;
using testing::ShellRun;
using Lines = std::vector<std::string>;

// The comment line a new document carries under its header line; several cases compare whole
// documents that contain it.
const std::string kClearAll =
    "{ Clear All Settings - allow all MIDI events not specified below to pass through unchanged }";

// A run of the program with a rule unit opened, driven through its real windows.
class RuleWindows : public ::testing::Test {
  protected:
    void open(const char* product) {
        // Drops any file-dialog answers left queued by an earlier case, so a stale answer cannot
        // be taken by this run.
        FileDialogs::clearQueuedAnswers();
        run.provideValidConfiguration();
        run.start();
        ASSERT_TRUE(eventually([&] { return run.child(product)->isVisible(); }));
        run.openProduct(product);
        auto* main = dynamic_cast<TextEditorMain*>(run.shell->mainWindow());
        ASSERT_NE(main, nullptr);
        editor = &main->editor();
        // Waits for the editor's pending layout to finish, so the line and caret positions read
        // later are settled.
        ASSERT_TRUE(eventually([&] { return !editor->layoutPending(); }));
        profile = ruleProfile(product);
        // The dialog and the pop-up are found through the window names that the unit's profile
        // holds.
        dialog = qobject_cast<RuleSettingDialog*>(run.window(profile->settingWindow.data()));
        popup = qobject_cast<RuleSysPopWindow*>(run.window(profile->sysPopWindow.data()));
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(popup, nullptr);
    }

    // "Generate Setting..." from the Setting menu.
    void generate() {
        const QList<QAction*> items = editor->settingMenu()->actions();
        // The menu must hold exactly this one item.
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0]->text(), "Generate Setting...");
        items[0]->trigger();
        // The dialog must be showing right after the trigger, without waiting on the event loop.
        ASSERT_TRUE(dialog->isVisible());
    }

    // What a right-click on `line` does, up to the pop-up: whether "Edit Setting..." is offered.
    bool rightClick(int line) {
        // Counts editSettingOffered emissions during this one right-click only.
        QSignalSpy offered(editor, &TextEditorWindow::editSettingOffered);
        const QTextBlock block = editor->text()->document()->findBlockByNumber(line);
        const QRect rect = editor->text()->cursorRect(QTextCursor(block));
        // Requests the edit one pixel to the right of the centre of the caret rectangle at the
        // start of the line.
        editor->requestEdit(rect.center() + QPoint(1, 0), QPoint(10, 10));
        // Decoding of the clicked line finishes after the request returns. The pop-up menu is then
        // hidden so it does not stay open into the next step.
        EXPECT_TRUE(eventually([&] { return !editor->decodePending(); }));
        editor->popupMenu()->hide();
        // True only when the edit was offered exactly once.
        return offered.count() == 1;
    }

    void setDocument(const Lines& lines) {
        // Replaces the whole text with unformatted lines, with none of the bold runs that Generate
        // produces.
        editor->text()->setRichDocument(RichDocument::fromPlainLines(lines));
    }

    template <typename W>
    W* control(QWidget* window, const char* name) const {
        // A failed lookup is reported with the widget's name, but the helper still returns null to
        // the caller.
        auto* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QComboBox* list(const char* name) const { return control<QComboBox>(dialog, name); }
    QString shown(const char* name) const { return list(name)->currentText(); }
    void choose(const char* name, const QString& item) const {
        QComboBox* box = list(name);
        const int index = box->findText(item);
        // The ASSERT here returns from this helper only, so the case goes on after a missing item.
        ASSERT_GE(index, 0) << name << " has no " << item.toStdString();
        box->setCurrentIndex(index);
    }
    void press(QWidget* window, const char* button) const {
        control<QPushButton>(window, button)->click();
    }

    // The lists and fields the dialog shows, by name.
    std::set<std::string> visibleControls() const {
        std::set<std::string> names;
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            // Only lists and line edits count. isVisibleTo asks whether a widget would show inside
            // the dialog, so this also works while the dialog itself is hidden.
            if ((qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w)) &&
                w->isVisibleTo(dialog)) {
                names.insert(w->objectName().toStdString());
            }
        }
        return names;
    }

    void screenshot(const char* name) const {
        // The images go to the build folder's screenshots directory, which is created if it is
        // missing.
        const QString folder = QStringLiteral(CORLINTH_BINARY_DIR) + "/screenshots";
        QDir().mkpath(folder);
        EXPECT_TRUE(dialog->grab().save(folder + "/" + name + ".png"));
    }

    ShellRun run;
    TextEditorWindow* editor = nullptr;
    const RuleProfile* profile = nullptr;
    RuleSettingDialog* dialog = nullptr;
    RuleSysPopWindow* popup = nullptr;
};

TEST_F(RuleWindows, OkOnTheDefaultsInsertsTheFirstFilterAndTheNextProposesTheSecond) {
    open("Vantrel");
    EXPECT_EQ(editor->text()->lines(), (Lines{"F0 00 00 50 29 00 F7", kClearAll, ""}));
    generate();
    EXPECT_EQ(dialog->windowTitle(), "Vantrel Setting");
    // A fresh document proposes setting number 1, with Filter as the function.
    EXPECT_EQ(shown("ComboBox23"), "1");
    EXPECT_EQ(shown("ComboBox22"), "Filter a MIDI event");
    EXPECT_EQ(shown("ComboBox95"), "On");
    EXPECT_EQ(control<QLabel>(dialog, "OverwriteNote")->text(),
              "This setting will overwrite the previous setting #1");
    press(dialog, "OKBtn");
    EXPECT_FALSE(dialog->isVisible());
    // OK appends the new setting after the blank line as four lines: a message line, an event
    // line, a comment and a blank.
    EXPECT_EQ(editor->text()->lines(),
              (Lines{"F0 00 00 50 29 00 F7", kClearAll, "", "F0 00 00 50 29 01 00 01 03 00 7F F7",
                     "90 3C 00",
                     "{ Setting #1: Filter all Note-On #60 events on MIDI channel 1. Continue to "
                     "process settings  (right-click to edit) }",
                     ""}));
    // Collects whether each line's first run is bold. The header, the message line and the event
    // line are bold; the comments and blank lines are not.
    std::vector<bool> bold;
    for (const RichLine& line : editor->text()->richDocument().lines) {
        bold.push_back(!line.runs.empty() && line.runs.front().bold);
    }
    EXPECT_EQ(bold, (std::vector<bool>{true, false, false, true, true, false, false}));

    generate();
    // After one OK, the proposal moves on to setting 2.
    EXPECT_EQ(shown("ComboBox23"), "2");
    EXPECT_EQ(control<QLabel>(dialog, "OverwriteNote")->text(),
              "This setting will overwrite the previous setting #2");
    // Once a number is picked by hand, the dialog keeps the last one shown.
    choose("ComboBox23", "7");
    press(dialog, "CancelBtn");
    // Cancel keeps the hand-picked 7 for the next Generate.
    generate();
    EXPECT_EQ(shown("ComboBox23"), "7");
}

TEST_F(RuleWindows, NewStartsTheProposalAfreshAndAnOpenedDocumentKeepsTheNumberShown) {
    open("Sodrin");
    generate();
    press(dialog, "OKBtn");
    generate();
    EXPECT_EQ(shown("ComboBox23"), "2");
    press(dialog, "CancelBtn");

    editor->newDocument();  // the document has changed: the question comes first
    // No discards the generated setting; the new document has only the header, its comment and a
    // blank line.
    run.press("NoButton");
    EXPECT_EQ(editor->text()->lines(), (Lines{"F0 00 00 50 28 00 F7", kClearAll, ""}));
    generate();
    EXPECT_EQ(shown("ComboBox23"), "1");
    press(dialog, "OKBtn");  // the counter goes on to 2

    const QString path = QDir(run.documentsFolder()).filePath("Sodrin Settings.txt");
    // Writes a one-line document and clears the modified flag, so opening it asks no save
    // question.
    ASSERT_TRUE(platform::writeFileAtomically(path.toStdString(), "F0 00 00 50 28 00 F7\n"));
    editor->text()->setModified(false);
    FileDialogs::queueAnswer(path);
    editor->openDocument();
    generate();
    EXPECT_EQ(shown("ComboBox23"), "1");  // the number last shown, not the counter's 2
}

TEST_F(RuleWindows, DecodingTheMapExampleShowsExactlyItsControls) {
    open("Vantrel");
    const Lines document{"F0 00 00 50 29 00 F7",
                         kClearAll,
                         "",
                         "F0 00 00 50 29 02 00 01 03 00 7F 03 03 7F 00 F7",
                         "B0 01 00",
                         "B0 0D 00",
                         "{ map }",
                         "",
                         "F0 00 00 50 29 01 01 00 7F F7",
                         "{ filter all }",
                         ""};
    setDocument(document);
    // ASSERT stops the case if the right-click offers no edit, so editSetting never runs for a
    // line that offered none.
    ASSERT_TRUE(rightClick(5));  // on the second event line
    editor->editSetting();
    ASSERT_TRUE(dialog->isVisible());

    // Exactly these eighteen lists are visible for this entry; any control extra or missing fails
    // the set comparison.
    EXPECT_EQ(visibleControls(),
              (std::set<std::string>{"ComboBox23", "ComboBox22", "ComboBox95", "IncomingType",
                                     "IncomingFirst", "IncomingSecond", "IncomingChannel",
                                     "MapOutputType", "MapOutputFirst", "MapOutputSecond",
                                     "MapOutputChannel", "ComboBox54", "ComboBox58", "ComboBox59",
                                     "ComboBox60", "ComboBox61", "ComboBox62", "ComboBox112"}));
    EXPECT_EQ(shown("ComboBox22"), "Map a MIDI event");
    EXPECT_EQ(shown("ComboBox23"), "1");
    EXPECT_EQ(shown("IncomingType"), "Control Change");
    EXPECT_EQ(shown("IncomingFirst"), "1 - Modulation Wheel or lever");
    EXPECT_EQ(shown("IncomingSecond"), "value Y");
    EXPECT_EQ(shown("IncomingChannel"), "1");
    EXPECT_EQ(shown("ComboBox54"), "Select incoming value Y range:");
    EXPECT_EQ(shown("ComboBox58"), "0");
    EXPECT_EQ(shown("ComboBox59"), "127");
    EXPECT_EQ(shown("MapOutputType"), "Control Change");
    EXPECT_EQ(shown("MapOutputFirst"), "13 - Effect Control 2");
    EXPECT_EQ(shown("MapOutputSecond"), "value Y");
    EXPECT_EQ(shown("ComboBox60"), "Scale value Y to outgoing range:");
    // The outgoing range is shown high end first, 127 then 0, and the rewritten comment below
    // repeats it as 127 - 0.
    EXPECT_EQ(shown("ComboBox61"), "127");
    EXPECT_EQ(shown("ComboBox62"), "0");
    EXPECT_TRUE(control<QLabel>(dialog, "NegativeNoteY")->isVisibleTo(dialog));
    EXPECT_EQ(control<QLabel>(dialog, "IncomingSecondCaption")->text(), "Value:");
    EXPECT_FALSE(control<QLabel>(dialog, "IncomingFirstCaption")->isVisibleTo(dialog));
    EXPECT_EQ(control<QLabel>(dialog, "FirstHeading")->text(), "Map the following MIDI event...");
    EXPECT_EQ(control<QLabel>(dialog, "SecondHeading")->text(), "...to this MIDI event:");
    screenshot("RuleSetting");

    // OK without a change writes the entry back as it was, in its place.
    press(dialog, "OKBtn");
    const Lines after = editor->text()->lines();
    ASSERT_EQ(after.size(), document.size());
    EXPECT_EQ(Lines(after.begin(), after.begin() + 6),
              Lines(document.begin(), document.begin() + 6));
    EXPECT_EQ(after[6],
              "{ Setting #1: Map Control Change #1 events of values 0 - 127 on MIDI channel 1 to "
              "Control Change #13 events on MIDI channel 1, with the incoming value mapped to the "
              "outgoing Control Change value scaled to the range 127 - 0. Continue to process "
              "settings  (right-click to edit) }");
    // The lines after the entry, the second setting among them, are untouched.
    EXPECT_EQ(Lines(after.begin() + 7, after.end()), Lines(document.begin() + 7, document.end()));
    EXPECT_EQ(editor->text()->caretLine(), 7);
    EXPECT_FALSE(editor->editMode());
    // Editing is over: the next "Generate Setting..." inserts.
    generate();
    // The Generate after the edit opens the dialog outside edit mode.
    EXPECT_FALSE(editor->editMode());
}

TEST_F(RuleWindows, ReplacingTheFirstLineEntryLeavesNoBlankLinesOnTop) {
    open("Vantrel");
    setDocument({"F0 00 00 50 29 01 00 01 03 00 7F F7", "B0 07 00", "{ filter }", "",
                 "F0 00 00 50 29 00 F7", ""});
    ASSERT_TRUE(rightClick(1));
    editor->editSetting();
    // The list item ends in a space, and the comparison includes it.
    EXPECT_EQ(shown("IncomingFirst"), "7 - Channel Volume ");
    choose("IncomingFirst", "10 - Pan");
    press(dialog, "OKBtn");
    // The rewritten entry stays at the top, with no blank lines added above it.
    EXPECT_EQ(editor->text()->lines(),
              (Lines{"F0 00 00 50 29 01 00 01 03 00 7F F7", "B0 0A 00",
                     "{ Setting #1: Filter all Control Change #10 events on MIDI channel 1. "
                     "Continue to process settings  (right-click to edit) }",
                     "", "F0 00 00 50 29 00 F7", ""}));
    EXPECT_EQ(editor->text()->caretLine(), 3);
}

TEST_F(RuleWindows, ChoosingSystemExclusiveAndCancellingReturnsToThePreviousType) {
    open("Vantrel");
    generate();
    // Control Change is chosen first, so there is a previous type to go back to.
    choose("IncomingType", "Control Change");
    choose("IncomingType", "System Exclusive");
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->windowTitle(), "Enter System Exclusive Event");
    EXPECT_EQ(control<QLabel>(popup, "Label1")->text(),
              "Use XX for value X, YY for value Y, V1 - V8 for variables 1 - 8");
    // The editor holds a pending action while the pop-up is open, and it goes back to 0 when the
    // pop-up is cancelled.
    EXPECT_EQ(editor->pendingAction(), 4);
    press(popup, "CancelBtn");
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(shown("IncomingType"), "Control Change");
    EXPECT_EQ(editor->pendingAction(), 0);
    EXPECT_EQ(shown("ComboBox22"), "Filter a MIDI event");  // the dialog kept its choices
}

TEST_F(RuleWindows, AnEntryIsTestedForItsFieldAndARefusedOneComesBackForCorrection) {
    open("Vantrel");
    generate();
    choose("ComboBox22", "Trigger a MIDI event");
    choose("TriggerOutputType", "System Exclusive");
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(editor->pendingAction(), 6);
    EXPECT_EQ(control<QLabel>(popup, "Label1")->text(), "Use V1 - V8 for variables 1 - 8");
    QLineEdit* entry = control<QLineEdit>(popup, "Edit1");
    // Lower case with extra spaces; the check tidies the entry to upper case and single spaces
    // before testing it, as the text shown after the refusal proves.
    entry->setText("f0 43  xx f7 ");
    press(popup, "OKBtn");
    EXPECT_FALSE(popup->isVisible());
    ASSERT_TRUE(run.messageBox().isVisible());
    EXPECT_EQ(run.messageBox().text(), "Triggered event cannot contain XX or YY.");
    // While the warning shows, the pending action is 106; it goes back to 6 once the pop-up
    // returns.
    EXPECT_EQ(editor->pendingAction(), 106);
    run.press("YesButton");
    // Back for correction with the entry as the test left it; the dialog stays hidden.
    ASSERT_TRUE(popup->isVisible());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(entry->text(), "F0 43 XX F7");
    EXPECT_EQ(editor->pendingAction(), 6);
    // "1o" has a letter o, and it comes back as 10, so the tidy-up turns that letter into a zero.
    entry->setText("f0 43 1o v2 f7");
    press(popup, "OKBtn");
    EXPECT_FALSE(popup->isVisible());
    ASSERT_TRUE(dialog->isVisible());
    QLineEdit* field = control<QLineEdit>(dialog, "Edit1");
    EXPECT_TRUE(field->isVisibleTo(dialog));
    EXPECT_EQ(field->text(), "F0 43 10 V2 F7");
    EXPECT_EQ(shown("TriggerOutputType"), "System Exclusive");

    // A click on the field opens the entry with its text; a cancelled one keeps it.
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(editor->pendingAction(), 11);
    EXPECT_EQ(entry->text(), "F0 43 10 V2 F7");
    entry->setText("F0 V1 F7");
    press(popup, "CancelBtn");
    EXPECT_EQ(field->text(), "F0 43 10 V2 F7");
    EXPECT_EQ(shown("TriggerOutputType"), "System Exclusive");

    // The incoming event of Store takes no variables; an accepted XX shows value X's range.
    choose("ComboBox22", "Store an incoming value in a variable");
    choose("StoreInputType", "System Exclusive");
    EXPECT_EQ(control<QLabel>(popup, "Label1")->text(), "Use XX for value X, YY for value Y");
    entry->setText("F0 43 V1 F7");
    press(popup, "OKBtn");
    EXPECT_EQ(run.messageBox().text(), "Incoming variables not allowed for this setting.");
    // After the refusal, Yes brings the pop-up back for another try.
    run.press("YesButton");
    entry->setText("F0 43 10 XX F7");
    press(popup, "OKBtn");
    ASSERT_TRUE(dialog->isVisible());
    // The accepted entry lands in the Store function's own field, Edit5, not in Edit1.
    EXPECT_EQ(control<QLineEdit>(dialog, "Edit5")->text(), "F0 43 10 XX F7");
    EXPECT_TRUE(list("ComboBox93")->isVisibleTo(dialog));
    EXPECT_TRUE(list("ComboBox48")->isVisibleTo(dialog));
    EXPECT_FALSE(list("ComboBox94")->isVisibleTo(dialog));
    press(dialog, "OKBtn");
    EXPECT_EQ(editor->text()->lines()[3], "F0 00 00 50 29 07 00 00 04 00 7F 02 00 00 7F F7");
    EXPECT_EQ(editor->text()->lines()[4], "F0 43 10 XX F7");
}

TEST_F(RuleWindows, AFailedCheckHidesTheDialogForItsWarningAndKeepsTheChoices) {
    open("Vantrel");
    generate();
    choose("ComboBox22", "Turn a setting on/off");
    EXPECT_TRUE(control<QWidget>(dialog, "SwitchControls")->isVisibleTo(dialog));
    choose("ComboBox64", "Off");  // both actions "Off", and the target is this setting
    press(dialog, "OKBtn");
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(run.messageBox().isVisible());
    // All checks run; the last failing one's warning stands.
    EXPECT_EQ(run.messageBox().text(),
              "\"in range\" and \"out of range\" actions cannot be the same.");
    run.press("YesButton");
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(shown("ComboBox22"), "Turn a setting on/off");
    EXPECT_EQ(shown("ComboBox64"), "Off");
    // Only the header, its comment and the blank line are there.
    EXPECT_EQ(editor->text()->lines().size(), 3u);  // nothing was written

    // Choosing Note-Off gives its information the same way.
    choose("IncomingType", "Note-Off");
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(run.messageBox().isVisible());
    EXPECT_EQ(run.messageBox().windowTitle(), "Information");
    EXPECT_EQ(run.messageBox().text(),
              "Note-On of velocity zero is often substituted for Note-Off");
    run.press("YesButton");
    // The information box hides the dialog the same way a failed check does, and Yes brings the
    // dialog back with Note-Off still chosen.
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(shown("IncomingType"), "Note-Off");
}

TEST_F(RuleWindows, DefineASequenceShowsItsStepsAndEndBehaviour) {
    open("Vantrel");
    generate();
    choose("ComboBox22", "Define a sequence of MIDI events");
    choose("IncomingType", "Control Change");
    choose("ComboBox54", "Specify incoming value Y range:");
    choose("ComboBox53", "4");
    choose("ComboBox51", "2");
    // With these picks, the step note counts two settings per step, starting from setting #2.
    EXPECT_EQ(control<QLabel>(dialog, "StepNote")->text(),
              "(step #1 sends settings #2 - 3, step #2 sends settings #4 - 5, etc.)");
    EXPECT_EQ(control<QLabel>(dialog, "EndCaption")->text(),
              "When the last step of the sequence is reached:");
    // Going to the previous step turns the end caption to the first step and offers looping back
    // to the last one.
    choose("ComboBox50", "the previous step");
    EXPECT_EQ(control<QLabel>(dialog, "EndCaption")->text(),
              "When the first step of the sequence is reached:");
    EXPECT_EQ(shown("ComboBox111"), "loop back to the last step");
    EXPECT_TRUE(control<QWidget>(dialog, "SecondFrame")->isVisibleTo(dialog));
    EXPECT_EQ(control<QLabel>(dialog, "ProcessingText")->text(),
              "After this setting, continue to process subsequent settings");
    screenshot("RuleSetting-Sequence");
    choose("ComboBox50", "step #1");
    // Starting from step #1 hides the end-behaviour list.
    EXPECT_FALSE(list("ComboBox111")->isVisibleTo(dialog));
}

// A range entered high end first is written turned round, and the dialog shows it so when it
// opens again.
TEST_F(RuleWindows, AReversedIncomingRangeIsShownAsWritten) {
    open("Vantrel");
    generate();
    choose("ComboBox54", "Filter range of value Y:");
    choose("ComboBox58", "90");
    // The low end is 90 and the high end is 20, so the range is entered reversed.
    choose("ComboBox59", "20");
    press(dialog, "OKBtn");
    ASSERT_FALSE(dialog->isVisible());
    const Lines lines = editor->text()->lines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[3], "F0 00 00 50 29 01 00 01 03 14 5A F7");
    // The comment names the range in order, low to high.
    EXPECT_NE(lines[5].find("of velocities 20 - 90"), std::string::npos) << lines[5];
    // The next Generate keeps these picks, now shown in order.
    generate();
    EXPECT_EQ(shown("ComboBox54"), "Filter range of value Y:");
    EXPECT_EQ(shown("ComboBox58"), "20");
    EXPECT_EQ(shown("ComboBox59"), "90");
}

// A hand-edited entry whose incoming event is one its function's type list does not offer shows
// "Note-On", the list's own item, rather than another type than the choices hold.
TEST_F(RuleWindows, AnEntryOnATypeItsFunctionDoesNotOfferShowsNoteOn) {
    struct Case {
        Lines entry;
        const char* list;
        const char* function;
    };
    // Each case is a message line followed by an event line, plus an output event line for
    // Trigger, and the list and function that the dialog should show for it.
    const Case cases[] = {
        {{"F0 00 00 50 29 03 00 F7", "FA", "90 3C 40"}, "IncomingType", "Trigger a MIDI event"},
        {{"F0 00 00 50 29 06 00 06 01 F7", "FC"}, "IncomingType", "Turn a setting on/off"},
        {{"F0 00 00 50 29 07 00 F7", "F8"},
         "StoreInputType",
         "Store an incoming value in a variable"},
    };
    open("Vantrel");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        Lines document{"F0 00 00 50 29 00 F7", kClearAll, ""};
        document.insert(document.end(), c.entry.begin(), c.entry.end());
        document.insert(document.end(), {"{ hand-edited }", ""});
        setDocument(document);
        ASSERT_TRUE(rightClick(3));
        editor->editSetting();
        ASSERT_TRUE(dialog->isVisible());
        EXPECT_EQ(shown("ComboBox22"), c.function);
        EXPECT_EQ(shown(c.list), "Note-On");
        // The dialog's stored choice agrees with the list: Note-On, not the type the document
        // holds.
        EXPECT_EQ(dialog->choices()
                      .group(c.list == std::string("StoreInputType") ? EventGroup::StoreInput
                                                                     : EventGroup::Incoming)
                      .type,
                  EventType::NoteOn);
        // Cancel closes the dialog without touching the document, before the next case loads its
        // own.
        press(dialog, "CancelBtn");
    }
}

// Every function, reached from another, shows its rows at once at their full size: no caption
// or list cut short, the window as large as what it shows, and the fields of two event rows under
// one another. Each function's dialog goes to the screenshots for a look.
TEST_F(RuleWindows, EachFunctionShowsItsRowsWholeAndLinedUp) {
    open("Vantrel");
    generate();
    QStringList functions;
    // Collects the function names from ruletext::functions in order. Entries 1 and 2 are the two
    // functions checked below for a second event row.
    for (const std::string_view function : ruletext::functions) {
        functions << QString::fromUtf8(function.data(), static_cast<qsizetype>(function.size()));
    }
    // Gives a list's left edge in dialog coordinates, so that columns can be compared.
    const auto x = [this](const char* name) { return list(name)->mapTo(dialog, QPoint()).x(); };
    // There and back, so that each function follows a larger and a smaller one.
    QStringList order = functions;
    // Walks back from the second-to-last function to the first: for four functions A B C D the
    // order is A B C D C B A.
    for (auto it = functions.rbegin() + 1; it != functions.rend(); ++it) {
        order << *it;
    }
    for (const QString& function : order) {
        SCOPED_TRACE(function.toStdString());
        choose("ComboBox22", function);
        // Selected ranges, scaled where the function offers it, for the most rows.
        for (const char* name : {"ComboBox48", "ComboBox54", "ComboBox57", "ComboBox60"}) {
            if (list(name)->isVisibleTo(dialog) && list(name)->count() > 1) {
                list(name)->setCurrentIndex(1);
            }
        }
        // After each change the dialog is exactly its size hint, no larger and no smaller.
        EXPECT_EQ(dialog->size(), dialog->sizeHint());
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            if (w->isVisibleTo(dialog) &&
                (qobject_cast<QLabel*>(w) || qobject_cast<QComboBox*>(w))) {
                // Each visible label and list is at least as wide as its own hint; a failure names
                // the widget and, for a label, its text.
                EXPECT_GE(w->width(), w->sizeHint().width())
                    << w->objectName().toStdString() << " "
                    << (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text().toStdString()
                                                 : std::string());
            }
        }
        // Map is compared with MapOutput and Trigger with TriggerOutput; the other functions have
        // no second row to line up.
        const QString second = function == functions[1]   ? "MapOutput"
                               : function == functions[2] ? "TriggerOutput"
                                                          : "";
        if (!second.isEmpty()) {
            // Each of the four parts of the incoming row must share its x position with the same
            // part of the output row.
            for (const char* part : {"Type", "First", "Second", "Channel"}) {
                EXPECT_EQ(x(("Incoming" + std::string(part)).c_str()),
                          x((second.toStdString() + part).c_str()))
                    << part;
            }
        }
        // The file name carries the function's 1-based position, so the return pass overwrites the
        // image from the forward pass.
        screenshot(("RuleSetting-" + std::to_string(functions.indexOf(function) + 1)).c_str());
    }
}

// One right-click case: its test name, the unit to open, the document, the line clicked and
// whether Edit Setting should be offered.
struct EditableCase {
    const char* name;
    const char* product;
    Lines document;
    int line;
    bool offered;
};

// Reuses the RuleWindows helpers and adds the case as a test parameter.
class RuleEntries : public RuleWindows, public ::testing::WithParamInterface<EditableCase> {};

TEST_P(RuleEntries, OnlyTheUnitsOwnRuleEntriesOfferEditSetting) {
    const EditableCase& c = GetParam();
    open(c.product);
    setDocument(c.document);
    EXPECT_EQ(rightClick(c.line), c.offered);
}

// Header and comment lines of a new document offer no edit, and neither does an entry of the other
// unit. An entry of the unit itself offers one on its comment line or its message line. The three
// second-unit entries differ in one byte of the message line, and only the first offers editing.
// Each test's name is taken from the case's name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuleEntries,
    ::testing::Values(
        EditableCase{
            "VantrelClearAllLine", "Vantrel", {"F0 00 00 50 29 00 F7", kClearAll, ""}, 0, false},
        EditableCase{"ItsComment", "Vantrel", {"F0 00 00 50 29 00 F7", kClearAll, ""}, 1, false},
        EditableCase{
            "SodrinEntryInAVantrelDocument",
            "Vantrel",
            {"F0 00 00 50 29 00 F7", kClearAll, "", "F0 00 00 50 28 01 00 7F F7", "{ sodrin }", ""},
            3,
            false},
        EditableCase{
            "VantrelEntry",
            "Vantrel",
            {"F0 00 00 50 29 00 F7", kClearAll, "", "F0 00 00 50 29 01 00 7F F7", "{ filter }", ""},
            4,
            true},
        EditableCase{"SodrinSetting10",
                     "Sodrin",
                     {"", "F0 00 00 50 28 01 09 7F F7", "{ #10 }", ""},
                     1,
                     true},
        EditableCase{"SodrinSettingByte0A",
                     "Sodrin",
                     {"", "F0 00 00 50 28 01 0A 7F F7", "{ #11 }", ""},
                     1,
                     false},
        EditableCase{"SodrinSettingByte0B",
                     "Sodrin",
                     {"", "F0 00 00 50 28 01 0B 7F F7", "{ #12 }", ""},
                     1,
                     false},
        EditableCase{
            "SodrinClearAllLine", "Sodrin", {"F0 00 00 50 28 00 F7", kClearAll, ""}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RuleWindows, TheSodrinEditorsConstants) {
    open("Sodrin");
    EXPECT_EQ(editor->objectName(), "TSodrinMain");
    EXPECT_EQ(editor->windowTitle(), "Quarnell Sodrin Corlinth - [Untitled]");
    QMenu* program = editor->findChild<QMenu*>(QStringLiteral("Program1"));
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->actions().front()->text(), "     Program the Sodrin ...        ");
    // The export delay is 1000 ms for this unit, against 10 ms in the other unit's case at the
    // end.
    EXPECT_EQ(editor->exportDelayMs(), 1000);
    generate();
    EXPECT_EQ(dialog->windowTitle(), "Sodrin Setting");
    // This unit's setting-number list holds ten items.
    EXPECT_EQ(list("ComboBox23")->count(), 10);
    choose("IncomingType", "Program Change");
    // The first-value list for Program Change has variable 2 at index 2, and plain values start at
    // index 3 with 0.
    EXPECT_EQ(list("IncomingFirst")->itemText(2), "variable 2");
    EXPECT_EQ(list("IncomingFirst")->itemText(3), "0");
    choose("IncomingType", "System Exclusive");
    EXPECT_EQ(control<QLabel>(popup, "Label1")->text(),
              "Use XX for value X, YY for value Y, V1 for variable 1, V2 for variable 2");
    press(popup, "CancelBtn");
    // Cancelling the pop-up puts the type back to Program Change, the one chosen before.
    EXPECT_EQ(shown("IncomingType"), "Program Change");
}

// A Sodrin entry may start a sequence at, or turn, a setting beyond the ten that the dialog's
// lists address. The list shows the entry's number as one item more, and OK without a change
// writes the entry back with it, never with a setting the musician did not choose.
TEST_F(RuleWindows, ASodrinEntryBeyondSettingTenKeepsItsNumber) {
    struct Case {
        const char* message;
        const char* eventLine;
        const char* list;
    };
    const Case cases[] = {
        {"F0 00 00 50 28 04 00 14 01 02 7F F7", "FA", "ComboBox52"},
        {"F0 00 00 50 28 06 00 09 14 01 03 00 0A F7", "B0 01 00", "ComboBox63"},
    };
    open("Sodrin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        setDocument({"F0 00 00 50 28 00 F7", kClearAll, "", c.message, c.eventLine, "{ old }", ""});
        ASSERT_TRUE(rightClick(3));
        editor->editSetting();
        ASSERT_TRUE(dialog->isVisible());
        // The entry's number 21 shows as an eleventh item after the unit's ten, with 10 still at
        // index 9.
        EXPECT_EQ(shown(c.list), "21");
        EXPECT_EQ(list(c.list)->count(), 11);
        EXPECT_EQ(list(c.list)->itemText(9), "10");
        press(dialog, "OKBtn");
        ASSERT_FALSE(dialog->isVisible());
        const Lines after = editor->text()->lines();
        ASSERT_GE(after.size(), 5u);
        // OK without a change writes both lines back exactly.
        EXPECT_EQ(after[3], c.message);
        EXPECT_EQ(after[4], c.eventLine);
    }
    // Picking one of the unit's own settings leaves the list with those ten.
    generate();
    choose("ComboBox63", "4");
    // Picking one of the ten removes the extra item.
    EXPECT_EQ(list("ComboBox63")->count(), 10);
}

TEST_F(RuleWindows, TheVantrelEditorsConstants) {
    open("Vantrel");
    QMenu* program = editor->findChild<QMenu*>(QStringLiteral("Program1"));
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->actions().front()->text(), "     Program the Vantrel...        ");
    EXPECT_EQ(editor->exportDelayMs(), 10);
    // The setting window's mark level is 1 and the pop-up's is 2.
    EXPECT_EQ(run.mark("TVantrelSetting").level(), 1);
    EXPECT_EQ(run.mark("TVantrelSysPop").level(), 2);
}

}  // namespace
}  // namespace corlinth::gui

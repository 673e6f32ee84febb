/*
 * Drives the product editor's setting dialogs through a ProductEditorRun and checks the document
 * they write. For each case, a dialog is chosen from the Setting menu, its lists are set and OK is
 * pressed. The document must then equal its old lines plus the setting, with the expected bold
 * pattern. The lists are then moved off their values, and the inserted line is edited by
 * right-click, so the dialog must decode the choices back from the document. The Setting menu must
 * show the same choices afterwards. Other tests check that every companion window matches its
 * catalogue form, that editing is offered only for a unit's own lines, that one dialog's rows
 * collapse and line up, and they write screenshots.
 */
#include <QLabel>
#include <QTest>

#include "core/products/TextCatalogue.h"
#include "core/products/common/SettingForm.h"
#include "gui/products/ProductEditorRun.h"
#include "gui/products/common/EntryPopupDialog.h"
#include "gui/products/common/SettingDialog.h"

namespace corlinth::gui {
namespace {

using testing::eventually;
using testing::ProductEditorRun;
using Lines = std::vector<std::string>;
using ListItems = std::vector<std::pair<const char*, int>>;

// The document after a setting was inserted at its end: a blank line before the setting
// unless the document was empty.
Lines withSettingAtEnd(const Lines& before, const Lines& setting) {
    // A document holding a single empty line counts as empty, so the setting starts at the top:
    // {""} with a two-line setting gives {s1, s2, ""}. Otherwise the old lines stay as they are,
    // so {"A", ""} gives {"A", "", s1, s2, ""}, and the blank line that ended them stands between
    // them and the setting.
    Lines after = before == Lines{""} ? Lines{} : before;
    after.insert(after.end(), setting.begin(), setting.end());
    // The dialog's insertion always ends with an empty line after the setting's comment.
    after.push_back("");
    return after;
}

// One parameter of InsertAndEdit: the dialog to open in a unit's editor, the list indices to pick,
// and the lines OK must add.
struct InsertCase {
    // Used both as the test's instance name and by PrintTo.
    const char* what;
    const char* product;
    const char* dialog;
    // Each pair is a list's object name and the index picked in it.
    ListItems lists;  // set in this order
    Lines setting;    // the lines the dialog's OK inserts, the comment with the edit hint
    // A list whose decoded item is checked by its text as well.
    const char* shownList = nullptr;
    const char* shownText = nullptr;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const InsertCase& c, std::ostream* os) {
    *os << c.what;
}

// Parameterised fixture with no state of its own: each test builds its own editor run.
class InsertAndEdit : public ::testing::TestWithParam<InsertCase> {};

// OK inserts the setting; a right-click on it opens the dialog with the line's choices, even
// after the dialog was left at others; OK then writes the same setting in its place; and the
// Setting menu afterwards shows the choices of the decoded line.
TEST_P(InsertAndEdit, OkInsertsTheSettingAndEditSettingShowsItsChoices) {
    const InsertCase& c = GetParam();
    ProductEditorRun r(c.product);
    // The setting is inserted at the caret, so the caret is put at the end; withSettingAtEnd
    // assumes this.
    r.editor->text()->moveCaretToEnd();
    const Lines before = r.lines();

    r.chooseFromSettingMenu(c.dialog);
    ASSERT_TRUE(r.visible(c.dialog));
    // The lists are set one after another in the case's order, as the field's comment says.
    r.setLists(c.dialog, c.lists);
    r.press(c.dialog, "OKBtn");
    // OK must close the dialog as well as write the setting.
    EXPECT_FALSE(r.visible(c.dialog));
    const Lines after = withSettingAtEnd(before, c.setting);
    EXPECT_EQ(r.lines(), after);
    std::vector<bool> bold = r.boldLines();
    // Asserted first so the iterator arithmetic below cannot run before the start of the vector.
    ASSERT_EQ(bold.size(), after.size());
    // Takes the flags of the setting's lines and the trailing empty line. Every setting line but
    // the last must be bold, and the comment line and the blank line not. A two-line setting
    // expects {true, false, false}.
    const std::vector<bool> settingBold(bold.end() - static_cast<long>(c.setting.size()) - 1,
                                        bold.end());
    std::vector<bool> expectedBold(c.setting.size() - 1, true);
    expectedBold.insert(expectedBold.end(), {false, false});
    EXPECT_EQ(settingBold, expectedBold);

    for (const auto& [name, item] : c.lists) {
        // Moves each list off its case value (0 becomes 1, any other value becomes 0). The check
        // after the right-click then proves the dialog was reloaded from the line and did not
        // simply keep its last state.
        r.list(c.dialog, name)->setCurrentIndex(item == 0 ? 1 : 0);
    }
    // Right-clicks the first line of the setting, so editing starts from the setting's first line.
    r.editSettingAt(r.lineOf(c.setting.front()));
    ASSERT_TRUE(r.visible(c.dialog));
    for (const auto& [name, item] : c.lists) {
        EXPECT_EQ(r.list(c.dialog, name)->currentIndex(), item) << name;
    }
    // Where an index alone would not show that the right item was decoded, the case also names the
    // list and the text it must show.
    if (c.shownList != nullptr) {
        EXPECT_EQ(r.list(c.dialog, c.shownList)->currentText(), QString::fromLatin1(c.shownText));
    }
    // Pressing OK in edit mode must rewrite the same lines in place, so the document does not
    // change.
    r.press(c.dialog, "OKBtn");
    EXPECT_EQ(r.lines(), after);
    EXPECT_FALSE(r.editor->editMode());  // the OK replaced the setting and ended editing

    // Reopening from the Setting menu, not by editing, must still show the choices that were
    // decoded last.
    r.chooseFromSettingMenu(c.dialog);
    ASSERT_TRUE(r.visible(c.dialog));
    for (const auto& [name, item] : c.lists) {
        EXPECT_EQ(r.list(c.dialog, name)->currentIndex(), item) << name;
    }
    // Cancel closes the dialog without touching the document.
    r.press(c.dialog, "CancelBtn");
    EXPECT_FALSE(r.visible(c.dialog));
    EXPECT_EQ(r.lines(), after);
}

// Each case's what string becomes the test name. A setting's comment line must match the text that
// the dialog writes, character for character, including the double space before the edit hint.
INSTANTIATE_TEST_SUITE_P(
    FormDialogs, InsertAndEdit,
    ::testing::Values(
        InsertCase{"PirrowControlChange64",
                   "Pirrow",
                   "TPirrowControl",
                   {{"ComboBox2", 64}, {"ComboBox3", 127}, {"ComboBox1", 0}},
                   {"F0 00 00 50 04 02 40 7F 00 F7",
                    "{ Program the Pirrow to generate CC#64 of value 127 on MIDI Channel 1 when "
                    "the footswitch is depressed, and send a value of zero when it is released  "
                    "(right-click to edit) }"}},
        InsertCase{"PirrowNoteOnForTheShortestDuration",
                   "Pirrow",
                   "TPirrowNoteOn",
                   {{"ComboBox19", 2}, {"ComboBox20", 0}},
                   {"F0 00 00 50 04 21 01 3C 40 00 F7",
                    "{ Program the Pirrow to generate Note#60 of velocity 64 on MIDI Channel 1 "
                    "when the footswitch is depressed, and send a Note-Off after a duration of "
                    "0.008s  (right-click to edit) }"}},
        InsertCase{"KeltoProgramChange7OnFsw8",
                   "Kelto",
                   "TKeltoProgram",
                   {{"ComboBoxInput", 7}, {"ComboBox2", 7}, {"ComboBox1", 0}},
                   {"F0 00 00 50 24 04 07 07 00 F7",
                    "{ Program the Kelto to generate Program Change #7 on MIDI Channel 1 when "
                    "Fsw8 is depressed  (right-click to edit) }"},
                   "ComboBoxInput",
                   "Fsw8"},
        InsertCase{"StrayneToggleOnNormallyClosedFsw2",
                   "Strayne",
                   "TStrayneToggle",
                   {{"ComboBoxInput", 1}, {"ComboBox2", 0}, {"ComboBox3", 2}},
                   {"F0 00 00 50 14 00 02 01 01 00 01 F7",
                    "{ Program Fsw2 of the Strayne to \"Toggle ON\" for toggle between the "
                    "depress and release operation each time the footswitch is tapped, and force "
                    "Polarity of the footswitch to NORMALLY CLOSED  (right-click to edit) }"}},
        InsertCase{"GavrelPitchBendOnChannels1And3",
                   "Gavrel",
                   "TGavrelControl",
                   {{"ComboBox4", 2}, {"ComboBox6", 3}, {"ComboBox2", 10}, {"ComboBox3", 100}},
                   {"F0 00 00 50 16 01 02 00 00 0A 64 02 F7",
                    "{ Program the Gavrel to send Pitch Bend on MIDI channels 1, 3, with a "
                    "minimum value of 10 and maximum value of 100  (right-click to edit) }"}},
        InsertCase{"HennicDownwardCurvature5",
                   "Hennic",
                   "THennicDevice",
                   {{"ComboBox5", 1},
                    {"ComboBox1", 5},
                    {"ComboBox2", 1},
                    {"ComboBox3", 3},
                    {"ComboBox4", 120}},
                   {"F0 00 00 50 17 00 00 05 00 03 78 F7",
                    "{ Program Echo to OFF so that messages received at the MIDI In are NOT "
                    "echoed to the MIDI Out, downward curvature of 5, neutral range bottom of 3, "
                    "and neutral range top of 120  (right-click to edit) }"}},
        InsertCase{"TessolClosedPulseOnNoteOn",
                   "Tessol",
                   "TTessolNote",
                   {{"ComboBoxMode", 4}, {"ComboBoxDuration", 24}},
                   {"F0 00 00 50 06 01 00 3C 00 19 F7",
                    "{ Program the Tessol to produce a CLOSED pulse of 0.200s duration on receipt "
                    "of Note-On #60 on MIDI Channel 1  (right-click to edit) }"}},
        InsertCase{"BrannicRel8NoteOnAnyChannel",
                   "Brannic",
                   "TBrannicNote",
                   {{"ComboBoxRelay", 7}, {"ComboBoxMode", 1}, {"ComboBoxChannel", 16}},
                   {"F0 00 00 50 26 01 07 01 3C 7F F7",
                    "{ Program Rel8 of the Brannic to CLOSE on receipt of Note-On or Note-Off #60 "
                    "on any MIDI Channel  (right-click to edit) }"}}),
    [](const ::testing::TestParamInfo<InsertCase>& info) { return info.param.what; });

// Every dialog and popup of the seven units is built from its description: the window's name,
// its title, and a control for every field.
TEST(FormDialogs, EveryWindowOfTheSevenUnitsIsBuiltFromItsDescription) {
    // Each unit's run is built afresh, and SCOPED_TRACE tags any failure with the unit's name.
    for (const char* product :
         {"Pirrow", "Strayne", "Kelto", "Gavrel", "Hennic", "Tessol", "Brannic"}) {
        SCOPED_TRACE(product);
        ProductEditorRun r(product);
        const TextCatalogue* catalogue = textCatalogue(product);
        int dialogs = 0;
        int popups = 0;
        // Walks the unit's companion windows. Each must exist in the shell, and each is sorted
        // into one of three kinds.
        for (const std::string_view name : findProduct(product)->companionWindows) {
            QWidget* window = r.run.shell->findWindow(name);
            ASSERT_NE(window, nullptr) << name;
            // A name with a catalogue form must be a SettingDialog titled with the form's caption.
            // It must have a child widget named after every field of the form.
            if (const SettingForm* form = catalogue->settingForm(name)) {
                auto* dialog = qobject_cast<SettingDialog*>(window);
                ASSERT_NE(dialog, nullptr) << name;
                EXPECT_EQ(window->windowTitle().toStdString(), form->caption);
                for (const FormField& field : form->fields) {
                    EXPECT_NE(window->findChild<QWidget*>(QString::fromStdString(field.name)),
                              nullptr)
                        << name << " " << field.name;
                }
                ++dialogs;
            } else if (auto* popup = qobject_cast<EntryPopupDialog*>(window)) {
                EXPECT_EQ(popup->windowTitle(), QStringLiteral("Enter System Exclusive Message"));
                ++popups;
            } else {
                EXPECT_EQ(name, "TTransportForm");
            }
        }
        // The +1 counts the one window that is neither a dialog nor a popup. A second window of
        // that kind, or an unexpected one, breaks the sum.
        EXPECT_EQ(dialogs + popups + 1,
                  static_cast<int>(findProduct(product)->companionWindows.size()));
        // Each unit has exactly one entry popup.
        EXPECT_EQ(popups, 1);
    }
}

// One parameter of EditSettingOffer: a unit, a whole document, the line to right-click and whether
// "Edit Setting..." must appear.
struct NoEditCase {
    const char* what;
    const char* product;
    Lines document;
    int line;
    bool offered;
};

void PrintTo(const NoEditCase& c, std::ostream* os) {
    *os << c.what;
}

class EditSettingOffer : public ::testing::TestWithParam<NoEditCase> {};

// Only the unit's own editable settings offer "Edit Setting...".
TEST_P(EditSettingOffer, OnlyTheUnitsOwnSettingsAreOffered) {
    const NoEditCase& c = GetParam();
    ProductEditorRun r(c.product);
    // Replaces the whole document before the click, so no earlier text can affect the offer.
    r.setDocument(c.document);
    // rightClick reports whether the context menu offered editing for that line.
    EXPECT_EQ(r.rightClick(c.line), c.offered);
}

// A line from another unit, and a line that is not an editable setting, must not be offered. The
// same line text is offered in its own unit's editor but not in another unit's.
INSTANTIATE_TEST_SUITE_P(
    FormDialogs, EditSettingOffer,
    ::testing::Values(
        NoEditCase{"StrayneLineInKelto",
                   "Kelto",
                   {"F0 00 00 50 14 04 01 05 01 F7",
                    "{ Program the Strayne to generate Program Change #5 }", ""},
                   0,
                   false},
        NoEditCase{"KeltoClearAll",
                   "Kelto",
                   {"F0 00 00 50 24 00 00 F7", "{ Kelto Clear All Settings }", ""},
                   0,
                   false},
        NoEditCase{"KeltoOwnLine",
                   "Kelto",
                   {"F0 00 00 50 24 04 07 07 00 F7", "{ Program the Kelto }", ""},
                   0,
                   true},
        NoEditCase{"GavrelLineInHennic",
                   "Hennic",
                   {"F0 00 00 50 16 01 00 07 00 00 7F F7", "{ Program the Gavrel }", ""},
                   0,
                   false},
        NoEditCase{"HennicLineInGavrel",
                   "Gavrel",
                   {"F0 00 00 50 17 01 00 07 00 00 7F F7", "{ Program the Hennic }", ""},
                   0,
                   false},
        NoEditCase{"HennicOwnLine",
                   "Hennic",
                   {"F0 00 00 50 17 01 00 07 00 00 7F F7", "{ Program the Hennic }", ""},
                   0,
                   true}),
    [](const ::testing::TestParamInfo<NoEditCase>& info) { return info.param.what; });

// Hidden rows leave no gap, a list that takes another's place stands where it stood, and the
// lists of a column line up.
TEST(FormDialogs, RowsFollowTheVisibilityAndLineUp) {
    // Uses one dialog whose mode list decides which duration list is visible.
    ProductEditorRun r("Kelto");
    const char* dialog = "TKeltoControl";
    r.chooseFromSettingMenu(dialog);
    ASSERT_TRUE(r.visible(dialog));
    QWidget* window = r.window(dialog);
    QComboBox* mode = r.list(dialog, "ComboBox19");
    QComboBox* shortList = r.list(dialog, "ComboBox20");
    QComboBox* longList = r.list(dialog, "ComboBox21");

    // Mode index 1 shows neither duration list, and the dialog's height here is the baseline.
    mode->setCurrentIndex(1);
    EXPECT_FALSE(shortList->isVisible());
    EXPECT_FALSE(longList->isVisible());
    const int withoutDuration = window->height();
    mode->setCurrentIndex(2);
    // Polled, because the window grows only when the layout next runs after the mode change.
    ASSERT_TRUE(eventually([&] { return window->height() > withoutDuration; }));
    EXPECT_TRUE(shortList->isVisible());
    EXPECT_TRUE(r.control<QLabel>(dialog, "ComboBox20Label")->isVisible());
    // The short list's place is noted so the long list can be checked against it.
    const QPoint shortPlace = shortList->pos();
    shortList->setCurrentIndex(shortList->count() - 1);  // "longer durations..."
    EXPECT_FALSE(shortList->isVisible());
    ASSERT_TRUE(longList->isVisible());
    // The long list that takes over starts at its first value, "1".
    EXPECT_EQ(longList->currentText(), QStringLiteral("1"));
    // The layout places the list that came in when it next runs.
    EXPECT_TRUE(eventually([&] { return longList->pos() == shortPlace; }));

    // The event lists stand under the first event's, the levels under its level, the captions
    // under the first caption; places are taken in the window, since lists that take one
    // another's place share a box.
    const auto left = [&](const char* name) {
        // Positions are mapped into the window, since lists in different boxes have different
        // parents and their own x values cannot be compared.
        return r.control<QWidget>(dialog, name)->mapTo(window, QPoint()).x();
    };
    const int numbers = left("ComboBox2");
    const int levels = left("ComboBox3");
    // The level column starts right of the numbers list's last pixel (x + width - 1), so the two
    // columns never overlap.
    EXPECT_GT(levels, numbers + r.list(dialog, "ComboBox2")->width() - 1);
    for (const char* name :
         {"ComboBoxInput", "ComboBox1", "ComboBox6", "ComboBox17", "ComboBox19", "ComboBox21"}) {
        EXPECT_EQ(left(name), numbers) << name;
    }
    for (const char* name : {"ComboBox5", "ComboBox8", "ComboBox18"}) {
        EXPECT_EQ(left(name), levels) << name;
    }
    // The captions column is taken from the first caption, and the other labels must share its
    // left edge.
    const int captions = left("ComboBox2Label");
    for (const char* name :
         {"ComboBoxInputLabel", "ComboBox1Label", "ComboBox19Label", "ComboBox21Label"}) {
        EXPECT_EQ(left(name), captions) << name;
    }
    // Closes without changes so the run ends with the dialog hidden.
    r.press(dialog, "CancelBtn");
}

// What the dialogs look like, for the eye: the files land in the build's screenshots folder.
TEST(FormDialogs, Screenshots) {
    // CORLINTH_BINARY_DIR is a build-time macro, and mkpath creates the folder and any missing
    // parents.
    const QString folder = QStringLiteral(CORLINTH_BINARY_DIR) + "/screenshots";
    QDir().mkpath(folder);
    const std::vector<std::pair<const char*, const char*>> shots{{"Pirrow", "TPirrowNoteOn"},
                                                                 {"Kelto", "TKeltoControl"},
                                                                 {"Gavrel", "TGavrelControl"},
                                                                 {"Tessol", "TTessolProgram"},
                                                                 {"Brannic", "TBrannicNote"}};
    for (const auto& [product, dialog] : shots) {
        ProductEditorRun r(product);
        r.chooseFromSettingMenu(dialog);
        ASSERT_TRUE(r.visible(dialog));
        // Mode index 2 is picked so the screenshot shows the duration row that this dialog
        // otherwise hides.
        if (std::string(dialog) == "TKeltoControl") {
            r.setLists(dialog, {{"ComboBox19", 2}});
        }
        // A short wait lets the pending layout and paint events run before the window is grabbed.
        QTest::qWait(20);
        // grab renders the window into a pixmap, and save returns false if the file cannot be
        // written, which fails the expectation.
        EXPECT_TRUE(r.window(dialog)->grab().save(folder + "/" + dialog + ".png"));
        r.press(dialog, "CancelBtn");
    }
}

}  // namespace
}  // namespace corlinth::gui

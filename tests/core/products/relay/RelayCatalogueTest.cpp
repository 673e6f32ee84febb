/*
 * Checks the relay products' setting catalogues against literal expectations, then drives their
 * dialog logic through the shared test helpers. The table tests walk initializer lists of cases:
 * which message line opens which setting dialog, the menu order, and each dialog's caption,
 * heading and notes. They also check each field's kind, list, default and full entry list. The
 * behaviour tests build choices with defaultChoices or chosen and change them through setItem,
 * applyChange, applyReset and the popup calls, then check visibility through visibleFields or the
 * encoded line. No state is shared between tests; each starts from a form reference and fresh
 * choices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

#include "RelayTestSupport.h"
#include "core/app/ProductRegistry.h"
#include "core/document/SettingLine.h"
#include "core/products/TextCatalogue.h"

namespace corlinth {
namespace {

using testing::chosen;
using testing::relayForm;

// One row of the line-to-dialog table, kept as C strings so every row can be written as a brace
// literal; dialog holds the expected window name.
struct EditCase {
    const char* product;
    const char* line;
    const char* dialog;  // empty: no "Edit Setting..."
};

// Kind bytes 01 to 05 after a product's prefix pick its Note, Control, Program, Sysex and Link
// dialogs. The other rows must give none: kind 00, 06 or 11, a missing kind byte, 51 in place of
// 50, and a line carrying the other product's prefix. The Link row without F7 shows a line need
// not be complete to be recognised, while a bare F7 in the kind position is not recognised.
TEST(RelayCatalogue, WhichLinesOfferEditSettingAndWithWhichDialog) {
    for (const EditCase& c : std::initializer_list<EditCase>{
             {"Tessol", "F0 00 00 50 06 00 F7", ""},
             {"Tessol", "F0 00 00 50 06 01 02 3C 00 F7", "TTessolNote"},
             {"Tessol", "F0 00 00 50 06 02 03 10 00 0A F7", "TTessolControl"},
             {"Tessol", "F0 00 00 50 06 03 02 00 01 02 07 F7", "TTessolProgram"},
             {"Tessol", "F0 00 00 50 06 04 01 F7", "TTessolSysex"},
             {"Tessol", "F0 00 00 50 06 05 01 F7", "TTessolLink"},
             {"Tessol", "F0 00 00 50 06 05", "TTessolLink"},
             {"Tessol", "F0 00 00 50 06 06 00 F7", ""},
             {"Tessol", "F0 00 00 50 06 11 00 F7", ""},
             {"Tessol", "F0 00 00 50 06 F7", ""},
             {"Tessol", "F0 00 00 50 06", ""},
             {"Tessol", "F0 00 00 50 26 01 07 01 3C 7F F7", ""},
             {"Tessol", "F0 00 00 51 06 01 02 3C 00 F7", ""},
             {"Brannic", "F0 00 00 50 26 00 F7", ""},
             {"Brannic", "F0 00 00 50 26 01 07 01 3C 7F F7", "TBrannicNote"},
             {"Brannic", "F0 00 00 50 26 02 00 02 01 00 40 F7", "TBrannicControl"},
             {"Brannic", "F0 00 00 50 26 03 00 11 19 00 00 F7", "TBrannicProgram"},
             {"Brannic", "F0 00 00 50 26 04 03 00 F7", "TBrannicSysex"},
             {"Brannic", "F0 00 00 50 26 05 02 01 F7", "TBrannicLink"},
             {"Brannic", "F0 00 00 50 26 06 00 00 F7", ""},
             {"Brannic", "F0 00 00 50 06 05 01 F7", ""},
         }) {
        // ASSERT leaves the test at once on a missing catalogue, so the call below never runs on
        // nullptr.
        const TextCatalogue* catalogue = textCatalogue(c.product);
        ASSERT_NE(catalogue, nullptr) << c.product;
        // The product and line are streamed into the failure so a broken row names itself.
        EXPECT_EQ(catalogue->dialogFor(parseLine(c.line)), c.dialog) << c.product << ": " << c.line;
    }
}

// Both products list the same five captions, Link first; each dialog name is "T", the product and
// a role, so Tessol's first entry opens "TTessolLink".
TEST(RelayCatalogue, SettingMenusLinkFirst) {
    // Each literal is copied into a std::string so that "T" + product below joins text; with a
    // plain const char* that + would not concatenate.
    for (const std::string product : {"Tessol", "Brannic"}) {
        const auto menu = textCatalogue(product)->settingMenu();
        const std::vector<std::pair<std::string, std::string>> expected{
            {"Link Setting...", "T" + product + "Link"},
            {"Respond to Note...", "T" + product + "Note"},
            {"Respond to Control Change...", "T" + product + "Control"},
            {"Respond to Program Change...", "T" + product + "Program"},
            {"Respond to System Exclusive...", "T" + product + "Sysex"}};
        // Sizes are asserted first so the indexed loop cannot read past either vector.
        ASSERT_EQ(menu.size(), expected.size());
        for (std::size_t i = 0; i < menu.size(); ++i) {
            EXPECT_EQ(menu[i].caption, expected[i].first);
            EXPECT_EQ(menu[i].dialog, expected[i].second);
        }
    }
}

// Every dialog is one of the windows the product table creates, and every such window but the
// transmission window and the entry popup is a dialog described here.
TEST(RelayCatalogue, DialogsAreTheProductsWindows) {
    // For each product the registry record and the relay catalogue must agree: the same catalogue
    // object through both lookups, the same device id, and a setting form for exactly the dialog
    // windows.
    for (const char* product : {"Tessol", "Brannic"}) {
        const ProductRecord* record = findProduct(product);
        const RelayCatalogue* catalogue = relayCatalogue(product);
        ASSERT_NE(catalogue, nullptr);
        // textCatalogue and relayCatalogue must hand back the same object, compared as pointers.
        EXPECT_EQ(textCatalogue(product), catalogue);
        // Stops this test if the catalogue's device id differs from the registry record's, before
        // the window checks below.
        ASSERT_EQ(catalogue->profile().deviceId, record->deviceId);
        for (const std::string_view window : record->companionWindows) {
            // Only TTransportForm and names ending in SysPop are expected to have no setting form;
            // every other companion window must have one.
            const bool isDialog = window != "TTransportForm" && !window.ends_with("SysPop");
            EXPECT_EQ(catalogue->settingForm(window) != nullptr, isDialog) << window;
        }
        // The Sysex dialog's Edit1 field names its entry popup "T<product>SysPop", and that name
        // must also be a companion window, which ties the popup to the exclusion above.
        const std::string popup = "T" + std::string(product) + "SysPop";
        EXPECT_EQ(catalogue->settingForm("T" + std::string(product) + "Sysex")
                      ->field("Edit1")
                      ->entryPopup,
                  popup);
        EXPECT_NE(
            std::find(record->companionWindows.begin(), record->companionWindows.end(), popup),
            record->companionWindows.end());
    }
    // relayCatalogue returns nullptr for "Pirrow".
    EXPECT_EQ(relayCatalogue("Pirrow"), nullptr);
    // Of the two relay products only Tessol's catalogue reports a versionOneProduct.
    EXPECT_NE(textCatalogue("Tessol")->versionOneProduct(), nullptr);
    EXPECT_EQ(textCatalogue("Brannic")->versionOneProduct(), nullptr);
}

// One dialog's expected texts; notes is compared as a whole vector, so both the number and the
// order of lines count.
struct TextsCase {
    const char* window;
    const char* caption;
    const char* heading;
    std::vector<std::string> notes;
};

// The Link dialogs carry the four power-up lines and every other dialog one limit line; Brannic's
// texts speak of a selected relay and add "per relay" to the limits.
TEST(RelayCatalogue, CaptionsHeadingsAndLimitTexts) {
    const std::vector<std::string> tessolLink{
        "The Link setting also has an effect on the power-up state of the relay as follows:",
        "When link is OFF, the relay will power up in the state at which it was when the Tessol "
        "was last powered down.",
        "When link is CLOSED, the relay will power up in the open state in order to prevent it "
        "from closing until all messages to close it are received.",
        "When link is OPEN, the relay will power up in the closed state in order to prevent it "
        "from opening until all messages to open it are received."};
    const std::vector<std::string> brannicLink{
        "The Link settings also have an effect on the power-up state of the relays as follows:",
        "When link is OFF, that relay will power up in the state at which it was when the "
        "Brannic was last powered down.",
        "When link is CLOSED, that relay will power up in the open state in order to prevent it "
        "from closing until all messages to close it are received.",
        "When link is OPEN, that relay will power up in the closed state in order to prevent it "
        "from opening until all messages to open it are received."};
    const std::string tessolLimit =
        "The Tessol will accept a combined total of 10 Note or Control Change settings";
    const std::string brannicLimit =
        "The Brannic will accept a combined total of 10 Note or Control Change settings per relay";
    // Link rows pass the shared vectors; the others pass a one-element braced list that builds the
    // notes vector in place.
    for (const TextsCase& c : std::initializer_list<TextsCase>{
             {"TTessolLink", "Tessol Link Setting",
              "Link together the Note and Control Change settings of the Tessol...", tessolLink},
             {"TTessolNote",
              "Tessol Note Setting",
              "Program the Tessol to respond to a Note message...",
              {tessolLimit}},
             {"TTessolControl",
              "Tessol Control Change Setting",
              "Program the Tessol to respond to a Control Change message...",
              {tessolLimit}},
             {"TTessolProgram",
              "Tessol Program Change Setting",
              "Program the Tessol to respond to Program Change messages...",
              {"The Tessol will accept one of these settings"}},
             {"TTessolSysex",
              "Tessol System Exclusive Setting",
              "Program the Tessol to respond to the System Exclusive message...",
              {"The Tessol will accept one OPEN and one CLOSED System Exclusive setting"}},
             {"TBrannicLink", "Brannic Link Setting",
              "Link together the Note and Control Change settings of a selected relay of the "
              "Brannic...",
              brannicLink},
             {"TBrannicNote",
              "Brannic Note Setting",
              "Program a relay of the Brannic to respond to a Note message...",
              {brannicLimit}},
             {"TBrannicControl",
              "Brannic Control Change Setting",
              "Program a relay of the Brannic to respond to a Control Change message...",
              {brannicLimit}},
             {"TBrannicProgram",
              "Brannic Program Change Setting",
              "Program a relay of the Brannic to respond to Program Change messages...",
              {"The Brannic will accept one of the above setting per relay"}},
             {"TBrannicSysex",
              "Brannic System Exclusive Setting",
              "Program a relay of the Brannic to respond to the System Exclusive message...",
              {"The Brannic will accept one OPEN and one CLOSED System Exclusive setting per "
               "relay"}},
         }) {
        const SettingForm& form = relayForm(c.window);
        EXPECT_EQ(form.caption, c.caption);
        EXPECT_EQ(form.heading, c.heading);
        EXPECT_EQ(form.notes, c.notes) << c.window;
    }
}

// items is the expected list length. 0 marks fields without a list, such as the buttons and Edit1;
// defaultItem is still compared for them, but defaultText is not looked up.
struct FieldCase {
    const char* window;
    const char* field;
    FieldKind kind;
    const char* caption;
    std::size_t items;
    int defaultItem;
    const char* defaultText;
};

// L shortens the many List rows. Duration and Seconds share one caption: Duration's last entry is
// "longer durations..." and Seconds' first is "shorter durations...", the two entries that switch
// between the lists.
TEST(RelayCatalogue, FieldsWithTheirCaptionsListsAndDefaults) {
    constexpr FieldKind L = FieldKind::List;
    for (const FieldCase& c : std::initializer_list<FieldCase>{
             {"TTessolNote", "ComboBoxNote", L, "Note Number:", 128, 60, "60  - middle C"},
             {"TTessolNote", "ComboBoxChannel", L, "MIDI Channel:", 17, 0, "1"},
             {"TTessolNote", "ComboBoxMode", L, "Mode:", 8, 2,
              "relay CLOSES on receipt of above Note-On, OPENS on receipt of Note-Off"},
             {"TTessolNote", "ComboBoxDuration", L, "Pulse Duration (in seconds):", 128, 124,
              "1.000"},
             {"TTessolNote", "ComboBoxSeconds", L, "Pulse Duration (in seconds):", 128, 0,
              "shorter durations..."},
             {"TTessolControl", "ComboBoxControl", L, "Control Number:", 128, 1,
              "1 - Modulation Wheel or lever"},
             {"TTessolControl", "ComboBoxThreshold", L, "Threshold:", 128, 64, "64"},
             {"TTessolControl", "ComboBoxMode", L, "Mode:", 8, 2,
              "relay CLOSES above the threshold, OPENS below the threshold"},
             {"TTessolProgram", "ProgramGrid", FieldKind::MultiSelect,
              "Select Program Changes:", 128, 0, "0"},
             {"TTessolProgram", "ButtonSelectAll", FieldKind::Button, "Select All", 0, 0, ""},
             {"TTessolProgram", "ButtonClearAll", FieldKind::Button, "Clear All", 0, 0, ""},
             {"TTessolProgram", "RadioNumbering", FieldKind::Options, "", 2, 0,
              "Start Program Numbers at 0"},
             {"TTessolProgram", "ComboBoxChannel", L, "MIDI Channel:", 17, 0, "1"},
             {"TTessolProgram", "ComboBoxMode", L, "Mode:", 3, 0,
              "relay CLOSES on receiving the selected Program Changes, OPENS for unselected"},
             {"TTessolProgram", "ComboBoxDuration", L, "Pulse Width (in seconds):", 128, 124,
              "1.000"},
             {"TTessolProgram", "ComboBoxSeconds", L, "Pulse Width (in seconds):", 128, 0,
              "shorter durations..."},
             {"TTessolSysex", "Edit1", FieldKind::TextField, "", 0, 0, ""},
             {"TTessolSysex", "ComboBoxMode", L, "Mode:", 4, 0,
              "CLOSE relay when System Exclusive message is received"},
             {"TTessolLink", "ComboBoxLink", L, "", 3, 0,
              "OFF - each Note and Control Change setting operates independently"},
             {"TBrannicNote", "ComboBoxRelay", L, "Relay #:", 8, 0, "Rel1"},
             {"TBrannicProgram", "ComboBoxRelay", L, "Relay #:", 8, 0, "Rel1"},
             {"TBrannicSysex", "ComboBoxRelay", L, "Relay #:", 8, 0, "Rel1"},
             {"TBrannicLink", "ComboBoxRelay", L, "Relay:", 8, 0, "Rel1"},
             {"TBrannicLink", "ComboBoxLink", L, "Link:", 3, 0,
              "OFF - each Note and Controller setting for the above relay operates "
              "independently"},
         }) {
        const FormField* field = relayForm(c.window).field(c.field);
        ASSERT_NE(field, nullptr) << c.window << " " << c.field;
        EXPECT_EQ(field->kind, c.kind) << c.window << " " << c.field;
        EXPECT_EQ(field->caption, c.caption) << c.window << " " << c.field;
        EXPECT_EQ(field->items.size(), c.items) << c.window << " " << c.field;
        EXPECT_EQ(field->defaultItem, c.defaultItem) << c.window << " " << c.field;
        // The default text is fetched through the field's own defaultItem with at(), so an
        // out-of-range default throws instead of reading past the list.
        if (c.items > 0) {
            EXPECT_EQ(field->items.at(static_cast<std::size_t>(field->defaultItem)), c.defaultText);
        }
    }
    // Only Brannic dialogs have a relay field; it comes first in field order and runs from Rel1 to
    // Rel8.
    EXPECT_EQ(relayForm("TTessolNote").field("ComboBoxRelay"), nullptr);
    EXPECT_EQ(relayForm("TBrannicNote").fields.front().name, "ComboBoxRelay");
    EXPECT_EQ(relayForm("TBrannicNote").field("ComboBoxRelay")->items.back(), "Rel8");
    // The program grid lays out its 128 entries in rows of 10.
    EXPECT_EQ(relayForm("TTessolProgram").field("ProgramGrid")->columns, 10);
    // In the Seconds list item 1 reads "1" and item 127 reads "127". In the Duration list item 124
    // is "1.000", item 126 is "1.016" and item 127 switches lists.
    EXPECT_EQ(relayForm("TTessolNote").field("ComboBoxSeconds")->items[1], "1");
    EXPECT_EQ(relayForm("TTessolNote").field("ComboBoxSeconds")->items.back(), "127");
    EXPECT_EQ(relayForm("TTessolNote").field("ComboBoxDuration")->items[126], "1.016");
    EXPECT_EQ(relayForm("TTessolNote").field("ComboBoxDuration")->items[127],
              "longer durations...");
}

struct EntriesCase {
    const char* window;
    const char* field;
    std::vector<std::string> entries;
};

// Whole entry lists are compared in order, because the choices store entry indexes. Note and
// Control offer four steady modes and then four pulse modes; Program offers three entries and
// Sysex four.
TEST(RelayCatalogue, EveryModeAndLinkEntry) {
    for (const EntriesCase& c : std::initializer_list<EntriesCase>{
             {"TTessolNote",
              "ComboBoxMode",
              {"relay OPENS on receipt of above Note-On or Note-Off",
               "relay CLOSES on receipt of above Note-On or Note-Off",
               "relay CLOSES on receipt of above Note-On, OPENS on receipt of Note-Off",
               "relay OPENS on receipt of above Note-On, CLOSES on receipt of Note-Off",
               "relay produces a CLOSED pulse on receipt of the above Note-On",
               "relay produces a CLOSED pulse on receipt of the above Note-Off",
               "relay produces an OPEN pulse on receipt of the above Note-On",
               "relay produces an OPEN pulse on receipt of the above Note-Off"}},
             {"TBrannicControl",
              "ComboBoxMode",
              {"relay OPENS for all values of the Control Change message",
               "relay CLOSES for all values of the Control Change message ",
               "relay CLOSES above the threshold, OPENS below the threshold",
               "relay OPENS above the threshold, CLOSES below the threshold",
               "relay produces a CLOSED pulse when Control value crosses above the threshold",
               "relay produces a CLOSED pulse when Control value crosses below the threshold",
               "relay produces an OPEN pulse when Control value crosses above the threshold",
               "relay produces an OPEN pulse when Control value crosses below the threshold"}},
             {"TTessolProgram",
              "ComboBoxMode",
              {"relay CLOSES on receiving the selected Program Changes, OPENS for unselected",
               "relay produces an OPEN pulse on receiving the selected Program Changes",
               "relay produces a CLOSED pulse on receiving the selected Program Changes"}},
             {"TBrannicSysex",
              "ComboBoxMode",
              {"CLOSE relay when System Exclusive message is received",
               "OPEN relay when System Exclusive message is received",
               "produce CLOSED pulse when System Exclusive message is received",
               "produce OPEN pulse when System Exclusive message is received"}},
             {"TTessolLink",
              "ComboBoxLink",
              {"OFF - each Note and Control Change setting operates independently",
               "CLOSED - relay closes only if conditions of all of its Note and Control Change "
               "settings are in the closed state",
               "OPEN - relay opens only if conditions of all of its Note and Control Change "
               "settings are in the open state"}},
             {"TBrannicLink",
              "ComboBoxLink",
              {"OFF - each Note and Controller setting for the above relay operates independently",
               "CLOSED - above relay closes only if conditions of all of its Note and Controller "
               "settings are in the closed state",
               "OPEN - above relay opens only if conditions of all of its Note and Controller "
               "settings are in the open state"}},
         }) {
        // Each list is compared whole, so an added, missing or reordered entry fails.
        EXPECT_EQ(relayForm(c.window).field(c.field)->items, c.entries) << c.window;
    }
    // The same lists on both units.
    EXPECT_EQ(relayForm("TTessolControl").field("ComboBoxMode")->items,
              relayForm("TBrannicControl").field("ComboBoxMode")->items);
    EXPECT_EQ(relayForm("TTessolSysex").field("ComboBoxMode")->items,
              relayForm("TBrannicSysex").field("ComboBoxMode")->items);
}

// Finds the field's position in form.fields and returns the matching flag from visibleFields,
// which is indexed in the same order. An unknown name records a non-fatal failure and reports the
// field hidden, so a misspelt name cannot quietly pass a check that expects it hidden.
bool shown(const SettingForm& form, const FormChoices& c, std::string_view name) {
    const std::vector<bool> visible = visibleFields(form, c);
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
        if (form.fields[i].name == name) {
            return visible[i];
        }
    }
    ADD_FAILURE() << name;
    return false;
}

// One visibility row: the mode entry to choose, and whether the duration list and, where the
// dialog has one, the threshold list must then show.
struct ShownCase {
    const char* window;
    int mode;
    bool durations;
    bool threshold;
};

// Pulse modes show the duration list: entries 4 to 7 on Note and Control, 1 and 2 on Program, 2
// and 3 on Sysex. The threshold list shows from Control entry 2 on, where the entries speak of a
// threshold. The Seconds list stays hidden in every row because no row moves the duration list
// onto it.
TEST(RelayCatalogue, DurationsShowForPulsesAndTheThresholdFromEntryTwo) {
    for (const ShownCase& c : std::initializer_list<ShownCase>{
             {"TTessolNote", 0, false, false},
             {"TTessolNote", 3, false, false},
             {"TTessolNote", 4, true, false},
             {"TBrannicNote", 7, true, false},
             {"TTessolControl", 0, false, false},
             {"TTessolControl", 1, false, false},
             {"TTessolControl", 2, false, true},
             {"TTessolControl", 3, false, true},
             {"TBrannicControl", 4, true, true},
             {"TTessolControl", 7, true, true},
             {"TTessolProgram", 0, false, false},
             {"TTessolProgram", 1, true, false},
             {"TBrannicProgram", 2, true, false},
             {"TTessolSysex", 1, false, false},
             {"TTessolSysex", 2, true, false},
             {"TBrannicSysex", 3, true, false},
         }) {
        const SettingForm& form = relayForm(c.window);
        const FormChoices choices = chosen(form, {{"ComboBoxMode", c.mode}});
        EXPECT_EQ(shown(form, choices, "ComboBoxDuration"), c.durations) << c.window << c.mode;
        EXPECT_FALSE(shown(form, choices, "ComboBoxSeconds")) << c.window << c.mode;
        // Only the Control dialogs have a threshold field, so the other rows skip this check and
        // their threshold value goes unused.
        if (form.field("ComboBoxThreshold") != nullptr) {
            EXPECT_EQ(shown(form, choices, "ComboBoxThreshold"), c.threshold) << c.mode;
        }
        // The mode list itself shows whatever entry is chosen.
        EXPECT_TRUE(shown(form, choices, "ComboBoxMode"));
    }
}

// Picking the last Duration entry only changes the item. applyChange is what moves the selection
// to Seconds item 1 and swaps which list is visible, and the encoded line then ends in the two
// bytes 00 01.
TEST(RelayCatalogue, DurationListsSwitchIntoEachOther) {
    const SettingForm& form = relayForm("TTessolSysex");
    // Mode 2 is a pulse mode on the Sysex dialog; the third argument gives Edit1 a message so
    // there is something to encode.
    FormChoices c = chosen(form, {{"ComboBoxMode", 2}}, "F0 00 F7");
    c.setItem("ComboBoxDuration", 127);  // "longer durations..."
    applyChange(form, c, "ComboBoxDuration");
    EXPECT_EQ(c.item("ComboBoxSeconds"), 1);  // "1"
    EXPECT_FALSE(shown(form, c, "ComboBoxDuration"));
    EXPECT_TRUE(shown(form, c, "ComboBoxSeconds"));
    EXPECT_EQ(encodeSetting(form, c).messageLine, "F0 00 00 50 06 04 01 00 01 F7");

    // The seconds survive a mode without a pulse.
    c.setItem("ComboBoxMode", 0);
    // Mode 0 hides the seconds list and mode 3 shows it again, still at item 1.
    EXPECT_FALSE(shown(form, c, "ComboBoxSeconds"));
    c.setItem("ComboBoxMode", 3);
    EXPECT_TRUE(shown(form, c, "ComboBoxSeconds"));

    // Choosing "shorter durations..." and applying it returns to the Duration list at its default
    // 124, not at any earlier duration. That item encodes as the single byte 7D, where the seconds
    // form wrote two bytes.
    c.setItem("ComboBoxSeconds", 0);  // "shorter durations..."
    applyChange(form, c, "ComboBoxSeconds");
    EXPECT_EQ(c.item("ComboBoxDuration"), 124);  // "1.000"
    EXPECT_TRUE(shown(form, c, "ComboBoxDuration"));
    EXPECT_FALSE(shown(form, c, "ComboBoxSeconds"));
    EXPECT_EQ(encodeSetting(form, c).messageLine, "F0 00 00 50 06 04 00 7D F7");
}

// Starts from defaults: an empty 128-entry selection, which the two buttons fill and clear with
// one applyChange each.
TEST(RelayCatalogue, ProgramGridButtonsNumberingAndTheOneTimeReset) {
    const SettingForm& form = relayForm("TBrannicProgram");
    const FormField& grid = *form.field("ProgramGrid");
    FormChoices c = defaultChoices(form);
    EXPECT_EQ(c.at("ProgramGrid").selected, std::vector<bool>(128, false));

    applyChange(form, c, "ButtonSelectAll");
    EXPECT_EQ(c.at("ProgramGrid").selected, std::vector<bool>(128, true));
    applyChange(form, c, "ButtonClearAll");
    EXPECT_EQ(c.at("ProgramGrid").selected, std::vector<bool>(128, false));

    // RadioNumbering changes only the labels fieldItems gives the grid, 0 to 127 or 1 to 128; the
    // channel list's labels end in "All".
    EXPECT_EQ(fieldItems(form, c, grid).front(), "0");
    EXPECT_EQ(fieldItems(form, c, grid).back(), "127");
    c.setItem("RadioNumbering", 1);
    EXPECT_EQ(fieldItems(form, c, grid).front(), "1");
    EXPECT_EQ(fieldItems(form, c, grid).back(), "128");
    EXPECT_EQ(fieldItems(form, c, *form.field("ComboBoxChannel")).back(), "All");

    // A second after creation the dialog sets numbering, channel, mode and relay back and
    // keeps the selection and the durations.
    testing::selectPrograms(c, {5});
    c.setItem("ComboBoxChannel", 9);
    c.setItem("ComboBoxMode", 2);
    c.setItem("ComboBoxRelay", 6);
    c.setItem("ComboBoxDuration", 24);
    // The expected state is the defaults plus what the reset keeps: selected program 5 and
    // duration item 24.
    FormChoices expected = defaultChoices(form);
    testing::selectPrograms(expected, {5});
    expected.setItem("ComboBoxDuration", 24);
    // The reset is due 1000 ms after creation, the second named above.
    EXPECT_EQ(form.reset.afterMs, 1000);
    applyReset(form, c);
    // Comparing the whole choices also proves that nothing else changed.
    EXPECT_EQ(c, expected);
    // With mode back at 0 the kept duration is hidden again, not lost.
    EXPECT_FALSE(shown(form, c, "ComboBoxDuration"));

    // The Tessol grid dialog resets too, and its mode 1 goes back to 0.
    FormChoices tessol = chosen(relayForm("TTessolProgram"), {{"ComboBoxMode", 1}});
    applyReset(relayForm("TTessolProgram"), tessol);
    EXPECT_EQ(tessol.item("ComboBoxMode"), 0);
    // The other dialogs have no reset.
    EXPECT_FALSE(relayForm("TTessolNote").reset.apply);
}

// The trigger field is filled through the entry popup: at once when the dialog comes up with
// the field empty, where Cancel closes the dialog too, or by a click, where Cancel keeps the
// text.
TEST(RelayCatalogue, TriggerFieldIsFilledThroughTheEntryPopup) {
    // Both products' Sysex dialogs share the popup caption and prompt and differ only in the popup
    // window name.
    for (const auto& [window, popup] : std::initializer_list<std::pair<const char*, const char*>>{
             {"TTessolSysex", "TTessolSysPop"}, {"TBrannicSysex", "TBrannicSysPop"}}) {
        const SettingForm& form = relayForm(window);
        EXPECT_EQ(form.popup.windowName, popup);
        EXPECT_EQ(form.popup.caption, "Enter System Exclusive Message");
        EXPECT_EQ(form.popup.lines,
                  std::vector<std::string>{"Enter System Exclusive message in the form F0 ... F7"});

        FormChoices c = defaultChoices(form);
        // With Edit1 empty, activating the form requests the popup for Edit1 with the number 4 and
        // no starting text, and completePopup is called with that number. Cancel answers Close; OK
        // stores the text and answers Stay.
        EXPECT_EQ(popupRequest(form, c, kFormActivated), (PopupRequest{"Edit1", 4, ""}));
        EXPECT_EQ(completePopup(form, c, 4, std::nullopt), AfterPopup::Close);
        EXPECT_EQ(completePopup(form, c, 4, "F0 7F 01 F7"), AfterPopup::Stay);
        EXPECT_EQ(c.text("Edit1"), "F0 7F 01 F7");

        // Once Edit1 holds text, activation requests nothing and other fields never request. A
        // click on Edit1 requests number 5 with the current text, so Cancel now keeps the text and
        // the dialog stays open.
        EXPECT_EQ(popupRequest(form, c, kFormActivated), std::nullopt);
        EXPECT_EQ(popupRequest(form, c, "ComboBoxMode"), std::nullopt);
        EXPECT_EQ(popupRequest(form, c, "Edit1"), (PopupRequest{"Edit1", 5, "F0 7F 01 F7"}));
        EXPECT_EQ(completePopup(form, c, 5, std::nullopt), AfterPopup::Stay);
        EXPECT_EQ(c.text("Edit1"), "F0 7F 01 F7");
        EXPECT_EQ(completePopup(form, c, 5, "F0 00 F7"), AfterPopup::Stay);
        EXPECT_EQ(c.text("Edit1"), "F0 00 F7");
    }
    // The popup's OK normalises and tests the entry as every unit's popup does.
    const EntryPopupForm& popup = relayForm("TTessolSysex").popup;
    // check rewrites the text in place: upper case, single spaces between bytes, none at the ends,
    // and a letter O read as zero. It returns an empty warning when the entry is accepted.
    // Rejected entries are still normalised: no data bytes, nothing typed, a byte of 80, or more
    // than the 20-byte maximum.
    for (const auto& [typed, normalised, warning] :
         std::initializer_list<std::tuple<std::string, std::string, std::string>>{
             {"f0  7f   01 f7  ", "F0 7F 01 F7", ""},
             {"FO 00 F7", "F0 00 F7", ""},
             {"F0 F7", "F0 F7", "Invalid System Exclusive message."},
             {"", "", "Invalid System Exclusive message."},
             {"F0 80 F7", "F0 80 F7", "Invalid System Exclusive message."},
             {"F0 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F7",
              "F0 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F7",
              "Maximum length of System Exclusive message is 20 bytes."},
         }) {
        // A mutable copy is needed, because check rewrites its argument and the loop's tuple
        // members are const.
        std::string text = typed;
        EXPECT_EQ(popup.check(text), warning) << typed;
        EXPECT_EQ(text, normalised);
    }
}

}  // namespace
}  // namespace corlinth

/*
 * Checks the text catalogues of the three footswitch products, Pirrow, Strayne and Kelto: which
 * message lines open which setting dialog, the exact menu captions, and each dialog's caption,
 * heading, notes, fields and defaults. Catalogues are looked up by product name, and forms by
 * window name through footswitchForm. Forms are driven the way a dialog drives them:
 * defaultChoices builds the starting state, setItem changes a list, applyChange lets the form
 * react, and encodeSetting or decodeSetting turns the state into a message line and back. The last
 * test checks that Strayne and Kelto encode the same choices to the same bytes after the
 * product-specific start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "FootswitchTestSupport.h"
#include "core/app/ProductRegistry.h"
#include "core/document/SettingLine.h"
#include "core/products/TextCatalogue.h"
#include "core/products/common/SettingForm.h"

namespace corlinth {
namespace {

using testing::chosen;
using testing::footswitchForm;

// One row of the dialog table: the product whose catalogue is asked, the message line as it
// appears in the document, and the window name dialogFor must return.
struct EditCase {
    const char* product;
    const char* line;
    const char* dialog;  // empty: no "Edit Setting..."
};

TEST(FootswitchCatalogue, WhichLinesOfferEditSettingAndWithWhichDialog) {
    // The rows pin exact values, not ranges. For Pirrow, 01, 11 and 61 as the sixth byte open the
    // Note-On dialog while 71 opens none, and 03 and 13 open Pitch Bend while 23 and 33 do not.
    // Lines cut short open nothing, whether they lack the byte after 04 or the closing F7. So do
    // lines whose fifth byte belongs to another product in these rows: 14 for Strayne, 24 for
    // Kelto.
    for (const EditCase& c : std::initializer_list<EditCase>{
             {"Pirrow", "F0 00 00 50 04 00 01 00 F7", "TPirrowDevice"},
             {"Pirrow", "F0 00 00 50 04 01 3C 40 00 F7", "TPirrowNoteOn"},
             {"Pirrow", "F0 00 00 50 04 11 3C 40 00 F7", "TPirrowNoteOn"},
             {"Pirrow", "F0 00 00 50 04 61 3C 40 00 F7", "TPirrowNoteOn"},
             {"Pirrow", "F0 00 00 50 04 02 40 7F 00 F7", "TPirrowControl"},
             {"Pirrow", "F0 00 00 50 04 42 00 05 40 7F 00 F7", "TPirrowControl"},
             {"Pirrow", "F0 00 00 50 04 62 40 7F 00 F7", "TPirrowControl"},
             {"Pirrow", "F0 00 00 50 04 03 00 40 00 F7", "TPirrowPitch"},
             {"Pirrow", "F0 00 00 50 04 13 00 40 00 F7", "TPirrowPitch"},
             {"Pirrow", "F0 00 00 50 04 04 0A 00 F7", "TPirrowProgram"},
             {"Pirrow", "F0 00 00 50 04 05 F7", "TPirrowStartStop"},
             {"Pirrow", "F0 00 00 50 04 06 01 F7", "TPirrowSysex"},
             {"Pirrow", "F0 00 00 50 04 07 01 00 F7", "TPirrowIncDec"},
             {"Pirrow", "F0 00 00 50 04 09 7F F7", "TPirrowRechannel"},
             {"Pirrow", "F0 00 00 50 04 0A 7F F7", "TPirrowTranspose"},
             {"Pirrow", "F0 00 00 50 04 0B F7", "TPirrowTempo"},
             {"Pirrow", "F0 00 00 50 04 0C 00 F7", "TPirrowNoteOnFilter"},
             {"Pirrow", "F0 00 00 50 04 08 F7", ""},
             {"Pirrow", "F0 00 00 50 04 0D 00 F7", ""},
             {"Pirrow", "F0 00 00 50 04 14 00 F7", ""},
             {"Pirrow", "F0 00 00 50 04 23 00 F7", ""},
             {"Pirrow", "F0 00 00 50 04 33 00 F7", ""},
             {"Pirrow", "F0 00 00 50 04 71 3C 40 00 F7", ""},
             {"Pirrow", "F0 00 00 50 04 72 3C 40 00 F7", ""},
             {"Pirrow", "F0 00 00 50 04 F7", ""},
             {"Pirrow", "F0 00 00 50 04", ""},
             {"Pirrow", "F0 00 00 50 14 04 00 0A 00 F7", ""},
             {"Pirrow", "F0 00 00 50 06 04 0A 00 F7", ""},
             {"Strayne", "F0 00 00 50 14 00 00 F7", ""},
             {"Strayne", "F0 00 00 50 14 00 01 01 F7", "TStrayneEcho"},
             {"Strayne", "F0 00 00 50 14 00 02 00 00 01 00 F7", "TStrayneToggle"},
             {"Strayne", "F0 00 00 50 14 00 03 F7", ""},
             {"Strayne", "F0 00 00 50 14 00 F7", ""},
             {"Strayne", "F0 00 00 50 14 04 01 05 01 F7", "TStrayneProgram"},
             {"Strayne", "F0 00 00 50 14 21 00 01 3C 40 00 F7", "TStrayneNoteOn"},
             {"Strayne", "F0 00 00 50 14 06 00 01 F7", "TStrayneSysex"},
             {"Strayne", "F0 00 00 50 14 08 00 F7", ""},
             {"Strayne", "F0 00 00 50 04 04 0A 00 F7", ""},
             {"Kelto", "F0 00 00 50 24 00 00 F7", ""},
             {"Kelto", "F0 00 00 50 24 00 01 01 F7", "TKeltoEcho"},
             {"Kelto", "F0 00 00 50 24 00 02 02 00 01 00 F7", "TKeltoToggle"},
             {"Kelto", "F0 00 00 50 24 04 07 07 00 F7", "TKeltoProgram"},
             {"Kelto", "F0 00 00 50 24 0C 07 00 F7", "TKeltoNoteOnFilter"},
             {"Kelto", "F0 00 00 50 14 04 01 05 01 F7", ""},
             {"Kelto", "F0 00 00 50 14 00 01 01 F7", ""},
         }) {
        // ASSERT_NE inside the loop returns from the whole test, so a missing catalogue stops all
        // later rows from being checked; the streamed name shows which product it was.
        const TextCatalogue* catalogue = textCatalogue(c.product);
        ASSERT_NE(catalogue, nullptr) << c.product;
        EXPECT_EQ(catalogue->dialogFor(parseLine(c.line)), c.dialog) << c.product << ": " << c.line;
    }
}

// One menu entry: its caption exactly as shown, trailing spaces included, and the dialog it opens.
struct MenuCase {
    const char* caption;
    const char* dialog;
};

// The size is asserted first so the index loop never reads past either list; a fatal failure here
// returns only from this helper, and the calling test goes on.
void expectMenu(std::string_view product, const std::vector<MenuCase>& expected) {
    const auto menu = textCatalogue(product)->settingMenu();
    ASSERT_EQ(menu.size(), expected.size()) << product;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(menu[i].caption, expected[i].caption) << product << " " << i;
        EXPECT_EQ(menu[i].dialog, expected[i].dialog) << product << " " << i;
    }
}

TEST(FootswitchCatalogue, SettingMenusWithTheirExactCaptions) {
    // Captions are compared character for character: the Control Change, Program Change and
    // Start/Stop entries end in a space and the others do not. An entry with an empty caption and
    // dialog takes a position of its own, here right after Device Parameters.
    expectMenu("Pirrow", {{"Device Parameters...", "TPirrowDevice"},
                          {"", ""},
                          {"Generate Note-On...", "TPirrowNoteOn"},
                          {"Generate Control Change... ", "TPirrowControl"},
                          {"Generate Pitch Bend...", "TPirrowPitch"},
                          {"Generate Program Change... ", "TPirrowProgram"},
                          {"Generate Start/Stop... ", "TPirrowStartStop"},
                          {"Generate System Exclusive...", "TPirrowSysex"},
                          {"Generate Program INC/DEC...", "TPirrowIncDec"},
                          {"Rechannelize...", "TPirrowRechannel"},
                          {"Transpose...", "TPirrowTranspose"},
                          {"Tap Tempo...", "TPirrowTempo"},
                          {"Note-On Filter...", "TPirrowNoteOnFilter"}});
    // Kelto's list starts with Echo and Power-up and Toggle and Polarity, then the empty entry,
    // then the same eleven entries in Pirrow's order with the same captions, giving 14 entries in
    // all.
    expectMenu("Kelto", {{"Echo and Power-up...", "TKeltoEcho"},
                         {"Toggle and Polarity...", "TKeltoToggle"},
                         {"", ""},
                         {"Generate Note-On...", "TKeltoNoteOn"},
                         {"Generate Control Change... ", "TKeltoControl"},
                         {"Generate Pitch Bend...", "TKeltoPitch"},
                         {"Generate Program Change... ", "TKeltoProgram"},
                         {"Generate Start/Stop... ", "TKeltoStartStop"},
                         {"Generate System Exclusive...", "TKeltoSysex"},
                         {"Generate Program INC/DEC...", "TKeltoIncDec"},
                         {"Rechannelize...", "TKeltoRechannel"},
                         {"Transpose...", "TKeltoTranspose"},
                         {"Tap Tempo...", "TKeltoTempo"},
                         {"Note-On Filter...", "TKeltoNoteOnFilter"}});
    // For Strayne only the two ends are checked: the first entry, and index 13, the last position
    // of a list laid out like Kelto's 14 entries.
    EXPECT_EQ(textCatalogue("Strayne")->settingMenu()[0].dialog, "TStrayneEcho");
    EXPECT_EQ(textCatalogue("Strayne")->settingMenu()[13].dialog, "TStrayneNoteOnFilter");
}

// Every dialog is one of the windows the product table creates, and every such window but
// the transmission window and the entry popup is a dialog described here.
TEST(FootswitchCatalogue, DialogsAreTheProductsWindows) {
    // For each footswitch product the catalogue is tied to the registry record: the profile's
    // device ID must equal the record's, and each companion window must have a setting form
    // exactly when it counts as a dialog. Two kinds of window do not count as dialogs:
    // TTransportForm and any name ending in SysPop.
    for (const char* product : {"Pirrow", "Strayne", "Kelto"}) {
        const ProductRecord* record = findProduct(product);
        const FootswitchCatalogue* catalogue = footswitchCatalogue(product);
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(catalogue->profile().deviceId, record->deviceId);
        for (const std::string_view window : record->companionWindows) {
            const bool isDialog = window != "TTransportForm" && !window.ends_with("SysPop");
            EXPECT_EQ(catalogue->settingForm(window) != nullptr, isDialog) << window;
        }
        // The popup name is T, the product name, then SysPop, e.g. TKeltoSysPop. The Sysex form's
        // Edit1 field must name it and the registry must list it, so the popup is a registered
        // window that, by the rule above, has no form.
        const std::string popup = "T" + std::string(product) + "SysPop";
        const SettingForm& sysex = *catalogue->settingForm("T" + std::string(product) + "Sysex");
        EXPECT_EQ(sysex.field("Edit1")->entryPopup, popup);
        EXPECT_NE(
            std::find(record->companionWindows.begin(), record->companionWindows.end(), popup),
            record->companionWindows.end());
    }
    // These lookups return null for products not given that kind of catalogue: Daskin has no text
    // catalogue and Tessol no footswitch catalogue.
    EXPECT_EQ(textCatalogue("Daskin"), nullptr);
    EXPECT_EQ(footswitchCatalogue("Tessol"), nullptr);
}

// The message field is filled through the entry popup: at once while the field is empty, where
// Cancel closes the dialog as well, or by a click, where Cancel keeps the text. No list opens it.
TEST(FootswitchCatalogue, MessageFieldIsFilledThroughTheEntryPopup) {
    for (const char* product : {"Pirrow", "Strayne", "Kelto"}) {
        // SCOPED_TRACE adds the product name to every failure in this pass, since the checks below
        // stream no message of their own.
        SCOPED_TRACE(product);
        const SettingForm& form =
            *footswitchCatalogue(product)->settingForm("T" + std::string(product) + "Sysex");
        EXPECT_EQ(form.popup.windowName, "T" + std::string(product) + "SysPop");
        EXPECT_EQ(form.popup.caption, "Enter System Exclusive Message");
        FormChoices c = defaultChoices(form);
        // With Edit1 still empty, activating the form asks for the popup on Edit1 with no starting
        // text. Cancelling that request, passed as nullopt, closes the whole dialog. completePopup
        // is handed back the number the request carried.
        EXPECT_EQ(popupRequest(form, c, kFormActivated), (PopupRequest{"Edit1", 4, ""}));
        EXPECT_EQ(completePopup(form, c, 4, std::nullopt), AfterPopup::Close);
        // Supplying text instead keeps the dialog open and stores the text in Edit1 exactly as
        // given.
        EXPECT_EQ(completePopup(form, c, 4, "F0 7F 01 F7"), AfterPopup::Stay);
        EXPECT_EQ(c.text("Edit1"), "F0 7F 01 F7");
        // Once Edit1 holds text, activation asks for nothing and so does a change of ComboBox1.
        // Only a click on Edit1 reopens the popup, seeded with the current text and carrying a new
        // number.
        EXPECT_EQ(popupRequest(form, c, kFormActivated), std::nullopt);
        EXPECT_EQ(popupRequest(form, c, "ComboBox1"), std::nullopt);
        EXPECT_EQ(popupRequest(form, c, "Edit1"), (PopupRequest{"Edit1", 5, "F0 7F 01 F7"}));
        // Cancelling this later request leaves both the dialog and the earlier text in place,
        // unlike the cancel on activation.
        EXPECT_EQ(completePopup(form, c, 5, std::nullopt), AfterPopup::Stay);
        EXPECT_EQ(c.text("Edit1"), "F0 7F 01 F7");
    }
}

struct TitleCase {
    const char* window;
    const char* caption;
    const char* heading;
};

TEST(FootswitchCatalogue, CaptionsAndHeadings) {
    for (const TitleCase& c : std::initializer_list<TitleCase>{
             {"TPirrowDevice", "Pirrow Device Parameters",
              "Select the Pirrow Device Parameters..."},
             {"TPirrowNoteOn", "Pirrow Note-On Setting",
              "Program the Pirrow to generate up to eight Note-On messages..."},
             {"TPirrowControl", "Pirrow Control Change Setting",
              "Program the Pirrow to generate up to eight Control Change messages..."},
             {"TPirrowPitch", "Pirrow Pitch Bend Setting",
              "Program the Pirrow to generate a Pitch Bend message when the footswitch is "
              "depressed..."},
             {"TPirrowProgram", "Pirrow Program Change Setting",
              "Program the Pirrow to generate a Program Change message when the footswitch is "
              "depressed..."},
             {"TPirrowStartStop", "Pirrow Start/Stop Setting",
              "Program the Pirrow to send out MIDI Start and Stop messages..."},
             {"TPirrowSysex", "Pirrow System Exclusive Setting",
              "Program the Pirrow to generate the System Exclusive message..."},
             {"TPirrowIncDec", "Pirrow Program INC/DEC Setting",
              "Program the Pirrow to INC/DEC and send Program Change..."},
             {"TPirrowRechannel", "Pirrow Rechannelize Setting",
              "Program the Pirrow to rechannelize MIDI messages when the footswitch is "
              "depressed..."},
             {"TPirrowTranspose", "Pirrow Transpose Setting",
              "Program the Pirrow to operate in Transpose mode..."},
             {"TPirrowTempo", "Pirrow Tap Tempo Setting",
              "Program the Pirrow to generate MIDI Clock..."},
             {"TPirrowNoteOnFilter", "Pirrow Note-On Filter Setting",
              "Program the Pirrow to filter Note-On messages on a selected MIDI channel when the "
              "footswitch is depressed..."},
             {"TStrayneEcho", "Strayne Echo and Power-up Setting",
              "Select the Echo and Power-up settings of the Strayne..."},
             {"TStrayneToggle", "Strayne Toggle and Polarity Settings",
              "Select the Toggle and Polarity settings of an input of the Strayne..."},
             {"TStrayneNoteOn", "Strayne Note-On Setting",
              "Program an input of the Strayne to generate up to eight Note-On messages..."},
             {"TStraynePitch", "Strayne Pitch Bend Setting",
              "Program an input of the Strayne to generate a Pitch Bend message when the "
              "footswitch is depressed..."},
             {"TStrayneSysex", "Strayne System Exclusive Setting",
              "Program an input of the Strayne to generate the System Exclusive message... "},
             {"TStrayneTranspose", "Strayne Transpose Setting",
              "Program the Strayne to transpose notes by the interval selected when the following "
              "footswitch is depressed..."},
             {"TStrayneTempo", "Strayne Tap Tempo Setting",
              "Program an input of the Strayne to control MIDI Clock tempo..."},
             {"TKeltoEcho", "Kelto Echo and Power-up Setting",
              "Select the Echo and Power-up settings of the Kelto..."},
             {"TKeltoIncDec", "Kelto Program INC/DEC Setting",
              "Program an input of the Kelto to INC/DEC and send Program Change..."},
             {"TKeltoTranspose", "Kelto Transpose Setting",
              "Program the Kelto to transpose notes by the interval selected when the following "
              "footswitch is depressed..."},
         }) {
        const std::string window = c.window;
        // The product is taken from the window's prefix. Any window not starting with TPirrow or
        // TStrayne is looked up as a Kelto window, so a row for another product would need its own
        // branch here.
        const std::string product = window.starts_with("TPirrow")    ? "Pirrow"
                                    : window.starts_with("TStrayne") ? "Strayne"
                                                                     : "Kelto";
        const SettingForm& form = footswitchForm(product, window);
        EXPECT_EQ(form.caption, c.caption);
        // Headings are compared exactly, so the trailing space after the Strayne System Exclusive
        // heading's ellipsis is part of what is checked.
        EXPECT_EQ(form.heading, c.heading);
    }
}

struct NotesCase {
    const char* product;
    const char* window;
    std::vector<std::string> notes;
};

TEST(FootswitchCatalogue, NotesUnderTheDialogs) {
    const std::string pirrow = "The above setting will overwrite the previous Pirrow setting";
    const std::string input =
        "The above setting will overwrite previous settings of the selected footswitch input";
    // Each string in notes is one printed line under the dialog. The Strayne Tempo note is the
    // shared input note split over two lines, while Strayne Program keeps it on one. An empty list
    // means the dialog shows no note.
    for (const NotesCase& c : std::initializer_list<NotesCase>{
             {"Pirrow", "TPirrowNoteOn", {pirrow}},
             {"Pirrow", "TPirrowTempo", {pirrow}},
             {"Pirrow", "TPirrowNoteOnFilter", {pirrow}},
             {"Pirrow", "TPirrowDevice", {}},
             {"Pirrow",
              "TPirrowSysex",
              {"The Pirrow will accept one depress and one release System Exclusive setting"}},
             {"Strayne", "TStrayneProgram", {input}},
             {"Strayne",
              "TStrayneTempo",
              {"The above setting will overwrite previous settings of the selected",
               "footswitch input"}},
             {"Strayne", "TStrayneEcho", {}},
             {"Strayne", "TStrayneToggle", {}},
             {"Strayne",
              "TStrayneSysex",
              {"The Strayne will accept one depress and one release System Exclusive setting per "
               "footswitch input"}},
             {"Kelto",
              "TKeltoSysex",
              {"The Kelto will accept one depress and one release System Exclusive setting per "
               "footswitch input"}},
             {"Kelto", "TKeltoRechannel", {input}},
         }) {
        EXPECT_EQ(footswitchForm(c.product, c.window).notes, c.notes) << c.window;
    }
}

TEST(FootswitchCatalogue, ExplanatoryLinesDifferBetweenTheUnits) {
    // The Operation field's items are lines of explanation rather than choices. They are compared
    // with their exact spacing, including trailing spaces and the double space in "Start and
    // Stop".
    auto lines = [](std::string_view product, std::string_view window) {
        return footswitchForm(product, window).field("Operation")->items;
    };
    EXPECT_EQ(lines("Pirrow", "TPirrowStartStop"),
              (std::vector<std::string>{
                  "Programming the Pirrow with this setting causes it to send out a ",
                  "Start message when the footswitch is depressed and a Stop message when it is "
                  "released.",
                  "It is also possible to toggle between sending Start and Stop messages each time "
                  "the footswitch",
                  "is depressed by programming the Pirrow's Toggle parameter to ON."}));
    // Strayne and Kelto share this start/stop text word for word, and Pirrow and Kelto share the
    // rechannel text below. Each tempo text names its own unit and breaks its lines at a different
    // place.
    const std::vector<std::string> inputStartStop{
        "Programming a footswitch input with this setting causes it to send out a ",
        "Start message when the footswitch is depressed and a Stop message when it is ",
        "released. It is also possible to toggle between sending Start and  Stop messages each ",
        "time the footswitch is depressed by programming the Toggle parameter for the above",
        "footswitch to ON."};
    EXPECT_EQ(lines("Strayne", "TStrayneStartStop"), inputStartStop);
    EXPECT_EQ(lines("Kelto", "TKeltoStartStop"), inputStartStop);
    EXPECT_EQ(lines("Pirrow", "TPirrowTempo"),
              (std::vector<std::string>{
                  "The Pirrow continuously sends out MIDI Clock ",
                  "messages at a tempo corresponding to the most recent taps of the footswitch."}));
    EXPECT_EQ(lines("Strayne", "TStrayneTempo"),
              (std::vector<std::string>{
                  "The Strayne continuously sends out MIDI Clock messages at a ",
                  "tempo corresponding to the most recent taps of the footswitch."}));
    // Only Kelto's first tempo line is checked; it breaks at the same word as Strayne's.
    EXPECT_EQ(lines("Kelto", "TKeltoTempo")[0],
              "The Kelto continuously sends out MIDI Clock messages at a ");
    const std::vector<std::string> rechannel{
        "To specify the outgoing MIDI channel depress the footswitch, play the number of notes ",
        "corresponding to the channel to be sent out (these notes are not echoed to the MIDI "
        "Out), and release the ",
        "footswitch. If no notes are received while the footswitch is depressed then the outgoing "
        "MIDI channel is set to",
        "the preset MIDI channel specified above. After this operation has been performed once it "
        "is possible to toggle ",
        "between the original and the new MIDI channel by simply tapping the footswitch."};
    EXPECT_EQ(lines("Pirrow", "TPirrowRechannel"), rechannel);
    EXPECT_EQ(lines("Kelto", "TKeltoRechannel"), rechannel);
    EXPECT_EQ(lines("Strayne", "TStrayneTranspose"),
              (std::vector<std::string>{
                  "To specify the transpose interval depress the footswitch, play the note above "
                  "or below middle C corresponding",
                  "to the transpose interval (this note is not echoed to the MIDI Out), and "
                  "release the footswitch. After this operation has been ",
                  "performed once it is possible to toggle between the original and transposed "
                  "interval by simply tapping the footswitch."}));
    // Besides its lines, the Operation field keeps a caption of its own.
    EXPECT_EQ(footswitchForm("Pirrow", "TPirrowTempo").field("Operation")->caption, "Operation:");
}

// One field row: the window the field lives in, its caption, how many items its list holds, the
// index selected by default and that item's text.
struct FieldCase {
    const char* product;
    const char* window;
    const char* field;
    const char* caption;
    std::size_t items;
    int defaultItem;
    const char* defaultText;
};

TEST(FootswitchCatalogue, FieldsWithTheirCaptionsListsAndDefaults) {
    // Counts and defaults go together. Note Number has 128 items, and item 60 reads "60  - middle
    // C" with two spaces. ComboBox20 has 128 items, and item 124 reads "1.000". ComboBox21 has
    // 129, and item 0 reads "shorter durations...". Empty captions are checked as empty.
    for (const FieldCase& c : std::initializer_list<FieldCase>{
             {"Pirrow", "TPirrowDevice", "ComboBox1", "Echo:", 2, 0,
              "ON (messages are echoed from MIDI In to MIDI Out)"},
             {"Pirrow", "TPirrowDevice", "ComboBox2", "Toggle:", 2, 1,
              "OFF - normal depress/release operation"},
             {"Pirrow", "TPirrowDevice", "ComboBox3", "Polarity:", 3, 0,
              "Auto (polarity determined on power-up)"},
             {"Pirrow", "TPirrowDevice", "ComboBox4", "Power-up:", 2, 0,
              "Send nothing on power-up"},
             {"Strayne", "TStrayneEcho", "ComboBox4", "Power-up:", 2, 0,
              "Send nothing on power-up"},
             {"Strayne", "TStrayneToggle", "ComboBoxInput", "Footswitch Input:", 2, 0, "Fsw1"},
             {"Kelto", "TKeltoToggle", "ComboBoxInput", "Footswitch Input:", 8, 0, "Fsw1"},
             {"Kelto", "TKeltoTempo", "ComboBoxInput", "Footswitch Input:", 8, 0, "Fsw1"},
             {"Pirrow", "TPirrowNoteOn", "ComboBox2", "Note Number:", 128, 60, "60  - middle C"},
             {"Pirrow", "TPirrowNoteOn", "ComboBox3", "Note-On Velocity:", 128, 64, "64"},
             {"Pirrow", "TPirrowNoteOn", "ComboBox1", "MIDI Channel:", 17, 0, "1"},
             {"Pirrow", "TPirrowNoteOn", "ComboBox6", "", 129, 0, "None"},
             {"Pirrow", "TPirrowNoteOn", "ComboBox18", "", 128, 64, "64"},
             {"Pirrow", "TPirrowNoteOn", "ComboBox19", "Mode:", 7, 1,
              "Send Note-Offs on release of the footswitch"},
             {"Pirrow", "TPirrowNoteOn", "ComboBox20", "Duration (in seconds):", 128, 124, "1.000"},
             {"Pirrow", "TPirrowNoteOn", "ComboBox21", "Duration (in seconds):", 129, 0,
              "shorter durations..."},
             {"Pirrow", "TPirrowControl", "ComboBox2", "Control Number:", 128, 1,
              "1 - Modulation Wheel or lever"},
             {"Pirrow", "TPirrowControl", "ComboBox3", "Control Value:", 128, 64, "64"},
             {"Pirrow", "TPirrowControl", "ComboBox17", "", 129, 0, "None"},
             {"Pirrow", "TPirrowControl", "ComboBox19", "Mode:", 7, 1,
              "Reset the above CC messages to zero on release of the footswitch"},
             {"Pirrow", "TPirrowPitch", "ComboBox2", "Pitch Bend LSB value:", 128, 0, "0"},
             {"Pirrow", "TPirrowPitch", "ComboBox3", "Pitch Bend MSB value:", 128, 64, "64"},
             {"Pirrow", "TPirrowPitch", "ComboBox4", "Mode:", 2, 0,
              "Send above values when the footswitch is depressed and zero when the footswitch "
              "is released"},
             {"Pirrow", "TPirrowProgram", "ComboBox2", "Program Number:", 128, 0, "0"},
             {"Pirrow", "TPirrowIncDec", "ComboBox1", "INC/DEC Select:", 2, 0,
              "INC - Increment Program Change number"},
             {"Pirrow", "TPirrowRechannel", "ComboBox1",
              "Incoming MIDI Channel to rechannelize:", 17, 0, "1"},
             {"Pirrow", "TPirrowRechannel", "ComboBox2",
              "Preset MIDI Channel to rechannelize to:", 17, 0, "none"},
             {"Pirrow", "TPirrowTranspose", "ComboBox1", "MIDI Channel to transpose:", 17, 0, "1"},
             {"Pirrow", "TPirrowSysex", "ComboBox1", "Send message when footswitch is:", 2, 0,
              "depressed"},
         }) {
        // ASSERT_NE stops the test at the first missing field, so the checks below never
        // dereference null; the window and field names are streamed with each failure.
        const FormField* field = footswitchForm(c.product, c.window).field(c.field);
        ASSERT_NE(field, nullptr) << c.window << " " << c.field;
        EXPECT_EQ(field->caption, c.caption) << c.window << " " << c.field;
        EXPECT_EQ(field->items.size(), c.items) << c.window << " " << c.field;
        EXPECT_EQ(field->defaultItem, c.defaultItem) << c.window << " " << c.field;
        // at() throws for a default outside the list; gtest catches the exception and reports the
        // test as failed instead of reading past the end.
        EXPECT_EQ(field->items.at(static_cast<std::size_t>(field->defaultItem)), c.defaultText);
    }
    // The table above covers only each field's default, so a non-default item of the Control
    // Change modes is checked here by its full text.
    const auto& modes = footswitchForm("Pirrow", "TPirrowControl").field("ComboBox19")->items;
    EXPECT_EQ(modes[5],
              "Cycle through above CC messages on each footswitch depression, send corresponding "
              "CC values of 0 on release");
    // The two power-up lists differ by one word: "inputs" for Strayne, "input" for the
    // single-footswitch Pirrow.
    EXPECT_EQ(footswitchForm("Strayne", "TStrayneEcho").field("ComboBox4")->items[1],
              "Send state of footswitch inputs on power-up");
    EXPECT_EQ(footswitchForm("Pirrow", "TPirrowDevice").field("ComboBox4")->items[1],
              "Send state of footswitch input on power-up");
    // The single-footswitch unit has no input list.
    EXPECT_EQ(footswitchForm("Pirrow", "TPirrowProgram").field("ComboBoxInput"), nullptr);
}

// The duration lists share one place and switch into each other.
TEST(FootswitchCatalogue, DurationListsFollowTheModeAndSwitch) {
    const SettingForm& form = footswitchForm("Pirrow", "TPirrowNoteOn");
    // shown looks a field name up in visibleFields, whose entries run parallel to form.fields. An
    // unknown name records a failure and returns false, so a misspelt name cannot quietly pass a
    // check that expects it hidden.
    auto shown = [&](const FormChoices& c, std::string_view name) {
        const std::vector<bool> visible = visibleFields(form, c);
        for (std::size_t i = 0; i < form.fields.size(); ++i) {
            if (form.fields[i].name == name) {
                return static_cast<bool>(visible[i]);
            }
        }
        ADD_FAILURE() << name;
        return false;
    };
    // Every step below shares this one c, so each check starts from the state the previous one
    // left.
    FormChoices c = defaultChoices(form);
    // Modes 0, 1, 5 and 6 hide both duration lists, while ComboBox2, the note number, stays
    // visible.
    for (const int mode : {0, 1, 5, 6}) {
        c.setItem("ComboBox19", mode);
        EXPECT_FALSE(shown(c, "ComboBox20")) << mode;
        EXPECT_FALSE(shown(c, "ComboBox21")) << mode;
        EXPECT_TRUE(shown(c, "ComboBox2"));
    }
    // Modes 2, 3 and 4 show a duration list, by default ComboBox20; ComboBox21 only appears after
    // a switch.
    for (const int mode : {2, 3, 4}) {
        c.setItem("ComboBox19", mode);
        EXPECT_TRUE(shown(c, "ComboBox20")) << mode;
        EXPECT_FALSE(shown(c, "ComboBox21")) << mode;
    }

    // setItem only records the item, and applyChange is what lets the form react: picking item 127
    // of ComboBox20 hides it, shows ComboBox21 and selects item 2 there.
    c.setItem("ComboBox20", 127);  // "longer durations..."
    applyChange(form, c, "ComboBox20");
    EXPECT_EQ(c.item("ComboBox21"), 2);  // 1 second
    EXPECT_FALSE(shown(c, "ComboBox20"));
    EXPECT_TRUE(shown(c, "ComboBox21"));
    // With ComboBox21 in use the encoded line has twelve bytes, where the line checked further
    // down with a ComboBox20 duration has eleven.
    EXPECT_EQ(encodeSetting(form, c).messageLine, "F0 00 00 50 04 41 00 01 3C 40 00 F7");

    // The duration survives a change of mode and comes back with a duration mode.
    c.setItem("ComboBox19", 5);
    applyChange(form, c, "ComboBox19");
    EXPECT_FALSE(shown(c, "ComboBox21"));
    c.setItem("ComboBox19", 3);
    applyChange(form, c, "ComboBox19");
    EXPECT_TRUE(shown(c, "ComboBox21"));
    EXPECT_EQ(encodeSetting(form, c).messageLine, "F0 00 00 50 04 31 00 01 3C 40 00 F7");

    // Item 0 of ComboBox21 switches back: ComboBox20 is shown again at item 124, its default
    // "1.000", not at the 127 picked before.
    c.setItem("ComboBox21", 0);  // "shorter durations..."
    applyChange(form, c, "ComboBox21");
    EXPECT_EQ(c.item("ComboBox20"), 124);
    EXPECT_TRUE(shown(c, "ComboBox20"));
    EXPECT_FALSE(shown(c, "ComboBox21"));
    EXPECT_EQ(encodeSetting(form, c).messageLine, "F0 00 00 50 04 31 7D 3C 40 00 F7");

    // Decoding a long duration shows the seconds list.
    decodeSetting(form, {parseLine("F0 00 00 50 04 31 00 00 3C 40 00 F7"), "xx", {}, {}}, c);
    EXPECT_TRUE(shown(c, "ComboBox21"));
    EXPECT_EQ(form.field("ComboBox21")->items.at(static_cast<std::size_t>(c.item("ComboBox21"))),
              "0");
}

TEST(FootswitchCatalogue, TheSameChoicesOnEachUnitDifferOnlyByInputAndName) {
    // Kelto and Strayne write the same bytes after the device ID for the same choices.
    for (const char* role :
         {"NoteOn", "Control", "Pitch", "Program", "StartStop", "Sysex", "IncDec", "Rechannel",
          "Transpose", "Tempo", "NoteOnFilter", "Echo", "Toggle"}) {
        const SettingForm& strayne = footswitchForm("Strayne", "TStrayne" + std::string(role));
        const SettingForm& kelto = footswitchForm("Kelto", "TKelto" + std::string(role));
        testing::Items input;
        if (strayne.field("ComboBoxInput") != nullptr) {
            input.emplace_back("ComboBoxInput", 1);
        }
        // Strayne's choices are its defaults, plus input item 1 when the form has an input list
        // and a short message in Edit1 when it has that field. This way both the input and the
        // message reach the encoding, and item 1 exists in both units' input lists.
        const FormChoices choices =
            chosen(strayne, input, strayne.field("Edit1") ? "F0 00 F7" : "");
        // Kelto starts from its own defaults and then takes Strayne's field values wholesale, so
        // both encodings read the same selections under the same field names.
        FormChoices keltoChoices = defaultChoices(kelto);
        keltoChoices.fields = choices.fields;
        const SettingHandover s = encodeSetting(strayne, choices);
        const SettingHandover k = encodeSetting(kelto, keltoChoices);
        // substr(15) drops the first five bytes with their spaces (5 × 3 characters), such as "F0
        // 00 00 50 14 " for Strayne and "F0 00 00 50 24 " for Kelto, and keeps the part that must
        // match.
        EXPECT_EQ(s.messageLine.substr(15), k.messageLine.substr(15)) << role;
        // Each "Kelto" in the joined comment becomes "Strayne". find restarts from the beginning
        // every time, and the loop still ends because "Strayne" does not contain "Kelto". The
        // result must equal Strayne's own comment.
        std::string comment = testing::joinedComment(k);
        for (std::size_t at = comment.find("Kelto"); at != std::string::npos;
             at = comment.find("Kelto")) {
            comment.replace(at, 5, "Strayne");
        }
        EXPECT_EQ(testing::joinedComment(s), comment) << role;
    }
}

}  // namespace
}  // namespace corlinth

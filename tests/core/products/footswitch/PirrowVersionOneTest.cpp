/*
 * Tests the import of version 1 Pirrow files. PirrowFile, setting() and message() assemble the raw
 * file bytes, importVersionOneFile turns them into a document, and each test checks either the
 * document's lines or the refusal message. Accepted files are also checked line by line: message
 * lines must be bold, and every setting line must decode into its dialog form and encode back to
 * the same text. Refused files each change one byte or event of an otherwise accepted file. The
 * separate limit tests cover the message length bound, how a second note appears in the Note-On
 * dialog, and which products offer the import.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/VersionOneFileBuilder.h"
#include "FootswitchTestSupport.h"
#include "core/document/SettingLine.h"
#include "core/document/VersionOneImport.h"
#include "core/products/TextCatalogue.h"

namespace corlinth {
namespace {

using testing::concat;

// A version 1 Pirrow file: after the notes a delta, optionally the sustain-off controller, the
// device parameters, a delta, the setting and the end of track.
struct PirrowFile {
    // Written after the device bytes and shown as the seventh byte of the device line; 00 and 01
    // are accepted and 02 is refused.
    Byte echo = 0x01;
    // Follows the echo byte in the device event and the device line; 02 is refused like the echo.
    Byte toggle = 0x00;
    Bytes setting;  // from the setting's F0 up to the end of track
    // When true, the records open with delta 14, the control change B0 40 00 and delta 02 before
    // the device event; otherwise a single delta 01 stands there.
    bool controller = false;
    // The delta between the device event and the setting; the cases accept 01, 02 and 7F and
    // refuse 00 and 03.
    Byte delta = 0x02;
    // The length byte 08 counts every byte after it through the F7 that bytes() appends: 00 00 50
    // 04 00, echo, toggle, F7.
    Bytes device = {0xF0, 0x08, 0x00, 0x00, 0x50, 0x04, 0x00};  // up to the echo byte
    // Each CRLF-separated line becomes its own braced comment line at the end of the imported
    // document.
    std::string notes = "Sustain pedal setup\r\nfor the Sunday set";

    // The records are handed to versionOneFile together with the notes, so every field of the
    // struct lands in one byte image.
    Bytes bytes() const {
        Bytes records;
        if (controller) {
            records = {0x14, 0xB0, 0x40, 0x00, 0x02};
        } else {
            records = {0x01};
        }
        records.insert(records.end(), device.begin(), device.end());
        // F7 closes the device event, and the delta then separates it from the setting.
        records.insert(records.end(), {echo, toggle, 0xF7, delta});
        // The setting carries its own trailer, so the end of track comes from whatever setting()
        // was given as its after part.
        records.insert(records.end(), setting.begin(), setting.end());
        return testing::versionOneFile(notes, records);
    }
};

// A delta of 00 followed by the end-of-track meta event FF 2F with length 00.
const Bytes kEndOfTrack{0x00, 0xFF, 0x2F, 0x00};

// The setting event of kind K with its parameters, then what follows it.
Bytes setting(Byte kind, const Bytes& parameters, const Bytes& after = kEndOfTrack) {
    // The length counts 00 00 50 04, the kind, the parameters and F7; setting(4, {0A, 00}) gives
    // F0 08 00 00 50 04 04 0A 00 F7.
    Bytes event{0xF0, static_cast<Byte>(parameters.size() + 6), 0x00, 0x00, 0x50, 0x04, kind};
    event.insert(event.end(), parameters.begin(), parameters.end());
    event.push_back(0xF7);
    event.insert(event.end(), after.begin(), after.end());
    return event;
}

// A user's message as its own event after the delta 02: F0, a length, the bytes, F7.
Bytes message(const Bytes& data, const Bytes& after = kEndOfTrack) {
    // The length counts the data and the F7; message({43, 10, 01}) gives 02 F0 04 43 10 01 F7.
    Bytes event{0x02, 0xF0, static_cast<Byte>(data.size() + 1)};
    event.insert(event.end(), data.begin(), data.end());
    event.push_back(0xF7);
    event.insert(event.end(), after.begin(), after.end());
    return event;
}

// The Pirrow's version 1 product governs what the import accepts; OnlyPirrowOffersTheImport checks
// that it exists.
const VersionOneProduct& pirrow() {
    return *textCatalogue("Pirrow")->versionOneProduct();
}

// Closes every generated comment line, so each expected comment ends with the hint and the brace.
const std::string kHint = "  (right-click to edit) }";
// The comment expected for the default echo 01 and toggle 00.
const std::string kDefaultDevice =
    "{ Program Echo to ON so that messages received at the MIDI In are echoed to the MIDI Out, "
    "Toggle OFF for normal depress and release operation, Auto Polarity to ON to determine the "
    "polarity of the footswitch on power-up, and send nothing on power-up" +
    kHint;

struct ImportCase {
    const char* name;
    PirrowFile file;
    // One group per imported setting; groups are separated by a blank line.
    std::vector<std::string> settingLines;  // after the device parameters and their blank line
    // Bytes after F0 00 00 50 04 00 are the file's echo and toggle; this default matches
    // PirrowFile's defaults.
    std::string deviceLine = "F0 00 00 50 04 00 01 00 F7";
    std::string deviceComment = kDefaultDevice;
};

// gtest prints a parameter through this overload, so failures show the case name instead of a dump
// of the bytes.
void PrintTo(const ImportCase& c, std::ostream* os) {
    *os << c.name;
}

// Each parameter is one accepted file. A kind 06 setting line is followed by its message line, and
// a file can chain a depress and a release setting, which come out as two groups.
class PirrowImport : public ::testing::TestWithParam<ImportCase> {};

// The expected document is the device line, its comment and a blank line, then the setting groups,
// a blank line, the notes as comments, and a final blank line.
TEST_P(PirrowImport, WritesTheSettingsAboveTheNotes) {
    const ImportCase& c = GetParam();
    const VersionOneImport result =
        importVersionOneFile(c.file.bytes(), pirrow(), PlatformMode::Windows);
    // Asserted so that the dereferences below never run on a refused file.
    ASSERT_TRUE(result.document.has_value()) << result.message;

    std::vector<std::string> expected{c.deviceLine, c.deviceComment, ""};
    expected.insert(expected.end(), c.settingLines.begin(), c.settingLines.end());
    expected.insert(expected.end(), {"", "{ Sustain pedal setup }", "{ for the Sunday set }", ""});
    EXPECT_EQ(result.document->plainLines(), expected);

    // Message lines in bold, comments plain; every imported setting opens in its dialog and
    // comes back from it unchanged.
    const FootswitchCatalogue& catalogue = *footswitchCatalogue("Pirrow");
    const std::vector<std::string> lines = result.document->plainLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RichLine& line = result.document->lines[i];
        // A run must be bold exactly when its line is a message line, so comments and blank lines
        // must have no bold runs.
        const bool message = lineKind(lines[i]) == LineKind::Message;
        for (const TextRun& run : line.runs) {
            EXPECT_EQ(run.bold, message) << lines[i];
        }
        // Only setting lines go through the dialog round trip; comments and blank lines are
        // skipped.
        if (!isSettingLine(lines[i])) {
            continue;
        }
        // An empty dialog name means the catalogue has no form for this setting, which fails the
        // case before the form is dereferenced.
        const std::string_view dialog = catalogue.dialogFor(parseLine(lines[i]));
        ASSERT_FALSE(dialog.empty()) << lines[i];
        const SettingForm& form = *catalogue.settingForm(dialog);
        // Kind 06 settings keep their message on the next line; every other kind is decoded with
        // the placeholder "xx" as its second line.
        const bool twoLines = lines[i].starts_with("F0 00 00 50 04 06");
        FormChoices choices = defaultChoices(form);
        // Decoding starts from the form's defaults, so any field the line leaves out keeps its
        // default value before encoding.
        decodeSetting(form, {parseLine(lines[i]), twoLines ? lines[i + 1] : "xx", {}, {}}, choices);
        const SettingHandover again = encodeSetting(form, choices);
        // Encoding the decoded choices must reproduce the imported line exactly, otherwise the
        // dialog would alter a setting the user only opened.
        EXPECT_EQ(again.messageLine, lines[i]);
        if (twoLines) {
            EXPECT_EQ(again.secondLine, lines[i + 1]);
        }
    }
}

// Each PirrowFile is given positionally as echo, toggle, setting, controller, delta and device.
// The import rewrites some parameters: a channel byte of 10 becomes 7F for all channels, surplus
// bytes after a control change or pitch bend are dropped, increment's 05 becomes 01, and
// rechannelize and transpose gain a 7F. In pitch bend, 00 40 reads as value 0 and 7F 7F as 8191.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PirrowImport,
    ::testing::Values(
        ImportCase{"ProgramChange",
                   {0x01, 0x00, setting(4, {0x0A, 0x00})},
                   {"F0 00 00 50 04 04 0A 00 F7",
                    "{ Program the Pirrow to generate Program Change #10 on MIDI Channel 1 when "
                    "the footswitch is depressed" +
                        kHint}},
        ImportCase{"AfterTheSustainOffController",
                   {0x01, 0x00, setting(4, {0x0A, 0x00}), true},
                   {"F0 00 00 50 04 04 0A 00 F7",
                    "{ Program the Pirrow to generate Program Change #10 on MIDI Channel 1 when "
                    "the footswitch is depressed" +
                        kHint}},
        ImportCase{"ControlChangeOnAllChannels",
                   {0x00, 0x01, setting(2, {0x40, 0x7F, 0x10}), false, 0x7F},
                   {"F0 00 00 50 04 02 40 7F 7F F7",
                    "{ Program the Pirrow to generate Control Change #64 of value 127 on all MIDI "
                    "Channels when the footswitch is depressed, and send a value of zero when it "
                    "is released" +
                        kHint},
                   "F0 00 00 50 04 00 00 01 F7",
                   "{ Program Echo to OFF so that messages received at the MIDI In are NOT echoed "
                   "to the MIDI Out, Toggle ON for toggle between the depress and release "
                   "operation each time the footswitch is tapped, Auto Polarity to ON to "
                   "determine the polarity of the footswitch on power-up, and send nothing on "
                   "power-up" +
                       kHint},
        ImportCase{"ControlChangeDropsTheSecondPair",
                   {0x01, 0x00, setting(2, {0x07, 0x64, 0x00, 0x0A, 0x20}), false, 0x01},
                   {"F0 00 00 50 04 02 07 64 00 F7",
                    "{ Program the Pirrow to generate Control Change #7 of value 100 on MIDI "
                    "Channel 1 when the footswitch is depressed, and send a value of zero when it "
                    "is released" +
                        kHint}},
        ImportCase{"NoteOnWithASecondNote",
                   {0x01, 0x00, setting(1, {0x3C, 0x40, 0x00, 0x3E, 0x50})},
                   {"F0 00 00 50 04 01 3C 40 00 3E 50 F7",
                    "{ Program the Pirrow to generate Note #60 of velocity 64, Note #62 of "
                    "velocity 80 on MIDI Channel 1 when the footswitch is depressed, and send a "
                    "Note-Off when it is released" +
                        kHint}},
        ImportCase{"NoteOn",
                   {0x01, 0x00, setting(1, {0x30, 0x7F, 0x05})},
                   {"F0 00 00 50 04 01 30 7F 05 F7",
                    "{ Program the Pirrow to generate Note #48 of velocity 127 on MIDI Channel 6 "
                    "when the footswitch is depressed, and send a Note-Off when it is released" +
                        kHint}},
        ImportCase{"PitchBendDropsTheFurtherValues",
                   {0x01, 0x00, setting(3, {0x00, 0x40, 0x03, 0x11, 0x22})},
                   {"F0 00 00 50 04 03 00 40 03 F7",
                    "{ Program the Pirrow to generate Pitch Bend of value 0 on MIDI Channel 4 when "
                    "the footswitch is depressed, and send a value of zero when it is released" +
                        kHint}},
        ImportCase{"PitchBendOnAllChannels",
                   {0x01, 0x00, setting(3, {0x7F, 0x7F, 0x7F})},
                   {"F0 00 00 50 04 03 7F 7F 7F F7",
                    "{ Program the Pirrow to generate Pitch Bend of value 8191 on all MIDI "
                    "Channels when the footswitch is depressed, and send a value of zero when it "
                    "is released" +
                        kHint}},
        ImportCase{"StartStop",
                   {0x01, 0x00, setting(5, {})},
                   {"F0 00 00 50 04 05 F7",
                    "{ Program the Pirrow to send out MIDI Start and Stop messages when the "
                    "footswitch is depressed and released" +
                        kHint}},
        ImportCase{"Increment",
                   {0x01, 0x00, setting(7, {0x05, 0x02})},
                   {"F0 00 00 50 04 07 01 02 F7",
                    "{ Program the Pirrow to increment Program Changes on MIDI Channel 3 when the "
                    "footswitch is depressed" +
                        kHint}},
        ImportCase{"Decrement",
                   {0x01, 0x00, setting(7, {0x00, 0x7F})},
                   {"F0 00 00 50 04 07 00 7F F7",
                    "{ Program the Pirrow to decrement Program Changes on all MIDI Channels when "
                    "the footswitch is depressed" +
                        kHint}},
        ImportCase{"Rechannelize",
                   {0x01, 0x00, setting(9, {})},
                   {"F0 00 00 50 04 09 7F F7",
                    "{ Program the Pirrow to rechannelize MIDI messages on all MIDI channels to "
                    "the channel selected when the footswitch is depressed" +
                        kHint}},
        ImportCase{"Transpose",
                   {0x01, 0x00, setting(10, {})},
                   {"F0 00 00 50 04 0A 7F F7",
                    "{ Program the Pirrow to transpose Note messages on all MIDI channels by the "
                    "interval selected when the footswitch is depressed" +
                        kHint}},
        ImportCase{"TapTempo",
                   {0x01, 0x00, setting(11, {})},
                   {"F0 00 00 50 04 0B F7",
                    "{ Program the Pirrow to generate MIDI Clock messages at the tempo "
                    "corresponding to the taps received by the footswitch" +
                        kHint}},
        ImportCase{"SystemExclusiveOnDepress",
                   {0x01, 0x00, setting(6, {0x01}, message({0x43, 0x10, 0x01}))},
                   {"F0 00 00 50 04 06 01 F7", "F0 43 10 01 F7",
                    "{ Program the Pirrow to generate the System Exlcusive message F0 43 10 01 F7 "
                    "when the footswitch is depressed" +
                        kHint}},
        ImportCase{"SystemExclusiveOnRelease",
                   {0x01, 0x00, setting(6, {0x00}, message({0x7F}))},
                   {"F0 00 00 50 04 06 00 F7", "F0 7F F7",
                    "{ Program the Pirrow to generate the System Exlcusive message F0 7F F7 when "
                    "the footswitch is released" +
                        kHint}},
        ImportCase{
            "SystemExclusiveOnDepressAndRelease",
            {0x01, 0x00,
             setting(6, {0x01},
                     message({0x43, 0x10, 0x01},
                             concat({{0x7F}, setting(6, {0x00}, message({0x43, 0x10, 0x00}))})))},
            {"F0 00 00 50 04 06 01 F7", "F0 43 10 01 F7",
             "{ Program the Pirrow to generate the System Exlcusive message F0 43 10 01 F7 "
             "when the footswitch is depressed" +
                 kHint,
             "", "F0 00 00 50 04 06 00 F7", "F0 43 10 00 F7",
             "{ Program the Pirrow to generate the System Exlcusive message F0 43 10 00 F7 "
             "when the footswitch is released" +
                 kHint}}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return info.param.name; });

// Only a name and a file, since every refusal yields the same empty document and message.
struct RefusedCase {
    const char* name;
    PirrowFile file;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class PirrowRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(PirrowRefused, IsNotAValidPirrowFile) {
    const VersionOneImport result =
        importVersionOneFile(GetParam().file.bytes(), pirrow(), PlatformMode::Windows);
    EXPECT_FALSE(result.document.has_value());
    // No case gets a more specific reason; any rejected structure yields this single message.
    EXPECT_EQ(result.message, "Not a valid Pirrow file.");
}

// Fills the message with 0x11 data bytes, which are all below 80.
Bytes longMessage(std::size_t bytes) {
    return message(Bytes(bytes, 0x11));
}

// Each variant breaks one rule: kinds 0, 8 and 12; a different device byte or device length; echo
// or toggle 02; deltas 00 and 03; a parameter too many; a wrong end of track; data bytes of 80 or
// more; a system exclusive flag of 02 or no message; a second setting with flag 01, another kind
// or a delta of 01 before it; a message ending past 499; and a message without its F7.
INSTANTIATE_TEST_SUITE_P(
    Variants, PirrowRefused,
    ::testing::Values(
        RefusedCase{"KindZero", {0x01, 0x00, setting(0, {})}},
        RefusedCase{"KindEight", {0x01, 0x00, setting(8, {})}},
        RefusedCase{"KindTwelve", {0x01, 0x00, setting(12, {})}},
        RefusedCase{"AnotherDeviceAt43",
                    {0x01,
                     0x00,
                     setting(4, {0x0A, 0x00}),
                     false,
                     0x02,
                     {0xF0, 0x08, 0x00, 0x00, 0x50, 0x14, 0x00}}},
        RefusedCase{
            "AnotherDeviceAt54",
            {0x01,
             0x00,
             {0xF0, 0x08, 0x00, 0x00, 0x50, 0x06, 0x04, 0x0A, 0x00, 0xF7, 0x00, 0xFF, 0x2F, 0x00}}},
        RefusedCase{"DeviceEventLength",
                    {0x01,
                     0x00,
                     setting(4, {0x0A, 0x00}),
                     false,
                     0x02,
                     {0xF0, 0x09, 0x00, 0x00, 0x50, 0x04, 0x00}}},
        RefusedCase{"EchoTwo", {0x02, 0x00, setting(4, {0x0A, 0x00})}},
        RefusedCase{"ToggleTwo", {0x01, 0x02, setting(4, {0x0A, 0x00})}},
        RefusedCase{"DeltaThree", {0x01, 0x00, setting(4, {0x0A, 0x00}), false, 0x03}},
        RefusedCase{"DeltaZero", {0x01, 0x00, setting(4, {0x0A, 0x00}), false, 0x00}},
        RefusedCase{"ProgramChangeWithOneMoreByte", {0x01, 0x00, setting(4, {0x0A, 0x00, 0x01})}},
        RefusedCase{"StartStopWithAByte", {0x01, 0x00, setting(5, {0x00})}},
        RefusedCase{"NoEndOfTrack",
                    {0x01, 0x00, setting(4, {0x0A, 0x00}, {0x00, 0xFF, 0x2F, 0x01})}},
        // Bytes of 80 and more would put status bytes into the messages sent to the unit.
        RefusedCase{"NoteAbove7F", {0x01, 0x00, setting(1, {0x90, 0x40, 0x00})}},
        RefusedCase{"SecondVelocityAbove7F",
                    {0x01, 0x00, setting(1, {0x3C, 0x40, 0x00, 0x3E, 0x90})}},
        RefusedCase{"ProgramAbove7F", {0x01, 0x00, setting(4, {0x80, 0x00})}},
        RefusedCase{"MessageByteAbove7F",
                    {0x01, 0x00, setting(6, {0x01}, message({0x43, 0x90, 0x01}))}},
        RefusedCase{"SystemExclusiveFlagTwo", {0x01, 0x00, setting(6, {0x02}, message({0x43}))}},
        RefusedCase{"SystemExclusiveWithoutItsMessage", {0x01, 0x00, setting(6, {0x01})}},
        RefusedCase{
            "SecondHeaderFlagOne",
            {0x01, 0x00,
             setting(6, {0x01},
                     message({0x43}, concat({{0x02}, setting(6, {0x01}, message({0x44}))})))}},
        RefusedCase{
            "SecondHeaderOfAnotherCommand",
            {0x01, 0x00,
             setting(6, {0x01},
                     message({0x43}, concat({{0x02}, setting(7, {0x00}, message({0x44}))})))}},
        RefusedCase{
            "DeltaOneAfterTheMessage",
            {0x01, 0x00,
             setting(6, {0x01},
                     message({0x43}, concat({{0x01}, setting(6, {0x00}, message({0x44}))})))}},
        RefusedCase{"MessageEndingPastPosition499",
                    {0x01, 0x00, setting(6, {0x01}, longMessage(439))}},
        RefusedCase{"MessageWithoutF7",
                    {0x01, 0x00, setting(6, {0x01}, {0x02, 0xF0, 0x05, 0x43, 0x10})}}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// One byte more than this, longMessage(439), ends past 499 and is refused.
TEST(PirrowImportLimits, TheLongestMessageEndsAtPosition499) {
    // The message starts at image position 61, so 438 bytes put its F7 at 499.
    const VersionOneImport accepted =
        importVersionOneFile(PirrowFile{0x01, 0x00, setting(6, {0x01}, longMessage(438))}.bytes(),
                             pirrow(), PlatformMode::Windows);
    ASSERT_TRUE(accepted.document.has_value());
    EXPECT_EQ(accepted.document->plainLines()[4].size(), 3u * 440 - 1);
}

TEST(PirrowImportLimits, ASecondNoteShowsAsEventTwoInTheNoteOnDialog) {
    const VersionOneImport result = importVersionOneFile(
        PirrowFile{0x01, 0x00, setting(1, {0x3C, 0x40, 0x00, 0x3E, 0x50})}.bytes(), pirrow(),
        PlatformMode::Windows);
    ASSERT_TRUE(result.document.has_value());
    // The second note's pair, 3E 50, should land in the second event's fields of the Note-On
    // dialog.
    const SettingForm& form = testing::footswitchForm("Pirrow", "TPirrowNoteOn");
    FormChoices choices = defaultChoices(form);
    decodeSetting(form, {parseLine(result.document->plainLines()[3]), "xx", {}, {}}, choices);
    EXPECT_EQ(
        form.field("ComboBox6")->items.at(static_cast<std::size_t>(choices.item("ComboBox6"))),
        "62  - D3");
    EXPECT_EQ(choices.item("ComboBox5"), 80);
}

// Of the three products, only Pirrow has a version 1 product, so it alone can import these files.
TEST(PirrowImportLimits, OnlyPirrowOffersTheImport) {
    EXPECT_NE(textCatalogue("Pirrow")->versionOneProduct(), nullptr);
    EXPECT_EQ(textCatalogue("Strayne")->versionOneProduct(), nullptr);
    EXPECT_EQ(textCatalogue("Kelto")->versionOneProduct(), nullptr);
}

}  // namespace
}  // namespace corlinth

/*
 * Builds version 1 Tessol files byte by byte and checks what importVersionOneFile makes of them.
 * TessolFile lays out the optional sustain-off controller, the clear-all event and the setting
 * records. contact, program and sysex write each kind of record after its delta, and
 * testing::versionOneFile wraps the result with the notes. An accepted file must give the
 * clear-all block, each imported setting and the notes as comment lines, and each setting line
 * must reopen in its dialog and encode back unchanged. A refused variant must give no document and
 * the single error message, and a last test bounds how far the import reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/VersionOneFileBuilder.h"
#include "RelayTestSupport.h"
#include "core/document/SettingLine.h"
#include "core/document/VersionOneImport.h"
#include "core/products/TextCatalogue.h"

namespace corlinth {
namespace {

using testing::concat;

// A version 1 Tessol file: after the notes the delta 02 (or the sustain-off controller and its
// delta), the clear-all event and the records, each after its delta, up to the end of track.
struct TessolFile {
    Bytes records;  // from the first delta after the clear-all event to the end of track
    bool controller = false;
    // The delta 02 and then the clear-all event; its length byte 06 counts the six bytes after it.
    Bytes clear = {0x02, 0xF0, 0x06, 0x00, 0x00, 0x50, 0x06, 0x00, 0xF7};
    // The CR LF splits the notes into two lines, and the import writes each one as a comment line
    // of its own.
    std::string notes = "Organ swell relay\r\nfor the Easter service";

    // The controller event is Control Change 40 with value 00 on channel 1. It reuses clear[0] as
    // its delta, so the clear-all keeps its own delta after it.
    Bytes bytes() const {
        Bytes all;
        if (controller) {
            // The controller event comes between the delta at 37 and the clear-all event.
            all = {clear[0], 0xB0, 0x40, 0x00};
        }
        all.insert(all.end(), clear.begin(), clear.end());
        all.insert(all.end(), records.begin(), records.end());
        return testing::versionOneFile(notes, all);
    }
};

// Delta 0 and the end-of-track meta event FF 2F 00, which closes every accepted file.
const Bytes kEnd{0x00, 0xFF, 0x2F, 0x00};

// A Note (kind 01) or Control Change (kind 02) setting after its delta.
Bytes contact(Byte delta, Byte kind, Byte mode, Byte number, Byte channel) {
    // The length 09 counts the nine bytes from the first 00 through F7. kind, mode, number and
    // channel sit at indices 7 to 10, which the refused cases overwrite through withByte.
    return {delta, 0xF0, 0x09, 0x00, 0x00, 0x50, 0x06, kind, mode, number, channel, 0xF7};
}

// The Program Change setting after its delta, with the length as the first version wrote it.
Bytes program(Byte delta, Byte channel, const Bytes& programs) {
    Bytes event{delta, 0xF0};
    // Seven is the six fixed bytes after the length plus the closing F7. For all 128 programs the
    // length is 135, and variableLengthQuantity writes that as two bytes.
    const Bytes length = variableLengthQuantity(static_cast<std::uint32_t>(programs.size() + 7));
    event.insert(event.end(), length.begin(), length.end());
    event.insert(event.end(), {0x00, 0x00, 0x50, 0x06, 0x03, channel});
    event.insert(event.end(), programs.begin(), programs.end());
    event.push_back(0xF7);
    return event;
}

// A System Exclusive setting after its delta (01 close, 00 open), then the delta 02 and its
// trigger message as an event of its own.
Bytes sysex(Byte delta, Byte action, const Bytes& data) {
    // The setting's length 07 counts its seven bytes after the length. The trigger event's length
    // byte counts the data plus its closing F7.
    Bytes event{delta,
                0xF0,
                0x07,
                0x00,
                0x00,
                0x50,
                0x06,
                0x04,
                action,
                0xF7,
                0x02,
                0xF0,
                static_cast<Byte>(data.size() + 1)};
    event.insert(event.end(), data.begin(), data.end());
    event.push_back(0xF7);
    return event;
}

// The version 1 product of the Tessol text catalogue; the lookup result is dereferenced without a
// check.
const VersionOneProduct& tessol() {
    return *textCatalogue("Tessol")->versionOneProduct();
}

// The suffix every imported setting comment carries in place of a plain closing brace.
const std::string kHint = "  (right-click to edit) }";

struct ImportCase {
    const char* name;
    TessolFile file;
    std::vector<std::vector<std::string>> settings;  // the lines of each after the clear-all
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const ImportCase& c, std::ostream* os) {
    *os << c.name;
}

class TessolImport : public ::testing::TestWithParam<ImportCase> {};

TEST_P(TessolImport, WritesTheSettingsAboveTheNotes) {
    const ImportCase& c = GetParam();
    const VersionOneImport result =
        importVersionOneFile(c.file.bytes(), tessol(), PlatformMode::Windows);
    ASSERT_TRUE(result.document.has_value()) << result.message;

    // The clear-all line, its comment and a blank line always come first. Each setting is then
    // followed by a blank line, and the two note lines come last.
    std::vector<std::string> expected{"F0 00 00 50 06 00 F7", "{ Tessol Clear All Settings }", ""};
    for (const std::vector<std::string>& setting : c.settings) {
        expected.insert(expected.end(), setting.begin(), setting.end());
        expected.emplace_back();
    }
    expected.insert(expected.end(), {"{ Organ swell relay }", "{ for the Easter service }", ""});
    const std::vector<std::string> lines = result.document->plainLines();
    EXPECT_EQ(lines, expected);

    // Message lines in bold, comments plain; every imported setting opens in its dialog and
    // comes back from it unchanged.
    const RelayCatalogue& catalogue = *relayCatalogue("Tessol");
    // The import makes message lines bold and all other lines plain.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool message = lineKind(lines[i]) == LineKind::Message;
        for (const TextRun& run : result.document->lines[i].runs) {
            EXPECT_EQ(run.bold, message) << lines[i];
        }
        if (i < 3 || !isSettingLine(lines[i])) {
            continue;
        }
        const std::string_view dialog = catalogue.dialogFor(parseLine(lines[i]));
        ASSERT_FALSE(dialog.empty()) << lines[i];
        const SettingForm& form = *catalogue.settingForm(dialog);
        // Only System Exclusive settings carry the trigger as their second line. They pass it to
        // decodeSetting and skip it once it has been compared. Only the message and trigger lines
        // are compared, because the imported comments ("the relay", "channel", the hint) differ
        // from what the dialogs write.
        const bool twoLines = lines[i].starts_with("F0 00 00 50 06 04");
        FormChoices choices = defaultChoices(form);
        decodeSetting(form, {parseLine(lines[i]), twoLines ? lines[i + 1] : "xx", {}, {}}, choices);
        const SettingHandover again = encodeSetting(form, choices);
        EXPECT_EQ(again.messageLine, lines[i]);
        if (twoLines) {
            EXPECT_EQ(again.secondLine, lines[i + 1]);
            ++i;
        }
    }
}

// Expected message for every program 0 to 127 in rising order, each written as two hex digits.
std::string allPrograms() {
    std::string line = "F0 00 00 50 06 03 00";
    for (int p = 0; p < 128; ++p) {
        line += " " + hexLine({static_cast<Byte>(p)});
    }
    return line + " F7";
}

// The import puts a comma after every number, including the last, before " on MIDI channel".
std::string allProgramsComment() {
    std::string comment = "{ Program the relay to CLOSE for Program Changes";
    for (int p = 0; p < 128; ++p) {
        comment += " " + std::to_string(p) + ",";
    }
    return comment + " on MIDI channel 1" + kHint;
}

// Programs from 127 down to 0, so the import has to sort them into rising order.
Bytes programNumbers() {
    Bytes numbers;
    for (int p = 127; p >= 0; --p) {
        numbers.push_back(static_cast<Byte>(p));
    }
    return numbers;
}

// A first delta of 02 places a contact at position 10, the highest. Each later delta moves down by
// half its value, and the settings are written from the lowest position up. In ProgramAfterNotes
// the note at position 9 (#49) therefore comes before the one at 10 (#48).
INSTANTIATE_TEST_SUITE_P(
    Records, TessolImport,
    ::testing::Values(
        ImportCase{"NothingButTheClearSetting", {kEnd}, {}},
        ImportCase{"NoteAtTheHighestPosition",
                   {concat({contact(0x02, 0x01, 0x02, 0x3C, 0x00), kEnd})},
                   {{"F0 00 00 50 06 01 02 3C 00 F7",
                     "{ Program the relay to CLOSE on receipt of Note-On and OPEN on receipt of "
                     "Note-Off #60 on MIDI channel 1" +
                         kHint}}},
        ImportCase{"AfterTheSustainOffController",
                   {concat({contact(0x02, 0x01, 0x01, 0x3C, 0x00), kEnd}), true},
                   {{"F0 00 00 50 06 01 01 3C 00 F7",
                     "{ Program the relay to CLOSE on receipt of Note-On or Note-Off #60 on MIDI "
                     "channel 1" +
                         kHint}}},
        // Positions 10, 7 (the delta's odd half step is dropped) and 1, written from 1 up.
        ImportCase{
            "ContactsInPositionOrder",
            {concat({contact(0x02, 0x01, 0x00, 0x24, 0x09), contact(0x07, 0x02, 0x03, 0x07, 0x7F),
                     contact(0x0C, 0x02, 0x02, 0x40, 0x00), kEnd})},
            {{"F0 00 00 50 06 02 02 40 00 40 F7",
              "{ Program the relay to CLOSE when the value of Control Change #64 on MIDI "
              "channel 1 is above or equal to 64, and OPEN when it is below" +
                  kHint},
             {"F0 00 00 50 06 02 03 07 7F 40 F7",
              "{ Program the relay to OPEN when the value of Control Change #7 on any MIDI "
              "Channel is above or equal to 64, and CLOSE when it is below" +
                  kHint},
             {"F0 00 00 50 06 01 00 24 09 F7",
              "{ Program the relay to OPEN on receipt of Note-On or Note-Off #36 on MIDI "
              "channel 10" +
                  kHint}}},
        ImportCase{"ControlsWithoutThreshold",
                   {concat({contact(0x02, 0x02, 0x00, 0x01, 0x00),
                            contact(0x02, 0x02, 0x01, 0x02, 0x0F), kEnd})},
                   {{"F0 00 00 50 06 02 01 02 0F F7",
                     "{ Program the relay to CLOSE for all values of Control Change #2 on MIDI "
                     "channel 16" +
                         kHint},
                    {"F0 00 00 50 06 02 00 01 00 F7",
                     "{ Program the relay to OPEN for all values of Control Change #1 on MIDI "
                     "channel 1" +
                         kHint}}},
        ImportCase{"ASecondEventAtOnePositionReplacesTheFirst",
                   {concat({contact(0x02, 0x01, 0x02, 0x3C, 0x00),
                            contact(0x01, 0x01, 0x00, 0x3D, 0x00), kEnd})},
                   {{"F0 00 00 50 06 01 00 3D 00 F7",
                     "{ Program the relay to OPEN on receipt of Note-On or Note-Off #61 on MIDI "
                     "channel 1" +
                         kHint}}},
        ImportCase{
            "ProgramAfterNotes",
            {concat({contact(0x02, 0x01, 0x01, 0x30, 0x02), contact(0x02, 0x01, 0x03, 0x31, 0x7F),
                     program(0x12, 0x02, {0x00, 0x01, 0x02, 0x07}), kEnd})},
            {{"F0 00 00 50 06 01 03 31 7F F7",
              "{ Program the relay to OPEN on receipt of Note-On and CLOSE on receipt of "
              "Note-Off #49 on any MIDI Channel" +
                  kHint},
             {"F0 00 00 50 06 01 01 30 02 F7",
              "{ Program the relay to CLOSE on receipt of Note-On or Note-Off #48 on MIDI "
              "channel 3" +
                  kHint},
             {"F0 00 00 50 06 03 02 00 01 02 07 F7",
              "{ Program the relay to CLOSE for Program Changes 0, 1, 2, 7, on MIDI "
              "channel 3" +
                  kHint}}},
        // What is left of 23 after eleven positions is 1, which still means a program event;
        // its numbers are written in rising order, each once.
        ImportCase{"ProgramAloneInRisingOrder",
                   {concat({program(0x17, 0x7F, {0x7F, 0x05, 0x05}), kEnd})},
                   {{"F0 00 00 50 06 03 7F 05 7F F7",
                     "{ Program the relay to CLOSE for Program Changes 5, 127, on any MIDI "
                     "Channel" +
                         kHint}}},
        ImportCase{"AllProgramsWithTheTwoByteLength",
                   {concat({program(0x16, 0x00, programNumbers()), kEnd})},
                   {{allPrograms(), allProgramsComment()}}},
        ImportCase{
            "ProgramWithoutNumbersWritesNoSetting", {concat({program(0x16, 0x00, {}), kEnd})}, {}},
        // The close trigger comes first, whatever the file's order.
        ImportCase{"SystemExclusiveOpenAndClose",
                   {concat({sysex(0x18, 0x00, {0x43, 0x10, 0x02}), sysex(0x02, 0x01, {0x7F, 0x00}),
                            kEnd})},
                   {{"F0 00 00 50 06 04 01 F7", "F0 7F 00 F7",
                     "{ Program the relay to CLOSE when the System Exclusive message F0 7F 00 F7 "
                     "is received" +
                         kHint},
                    {"F0 00 00 50 06 04 00 F7", "F0 43 10 02 F7",
                     "{ Program the relay to OPEN when the System Exclusive message F0 43 10 02 "
                     "F7 is received" +
                         kHint}}},
        ImportCase{"ALaterTriggerReplacesAnEarlierOne",
                   {concat({sysex(0x19, 0x01, {0x01}), sysex(0x05, 0x01, {0x02}), kEnd})},
                   {{"F0 00 00 50 06 04 01 F7", "F0 02 F7",
                     "{ Program the relay to CLOSE when the System Exclusive message F0 02 F7 is "
                     "received" +
                         kHint}}},
        // After the program event any delta but 0 leads to the System Exclusive settings.
        ImportCase{
            "EveryKindTogether",
            {concat({contact(0x02, 0x02, 0x02, 0x0B, 0x00), program(0x14, 0x00, {0x03}),
                     sysex(0x01, 0x00, {0x00}), kEnd})},
            {{"F0 00 00 50 06 02 02 0B 00 40 F7",
              "{ Program the relay to CLOSE when the value of Control Change #11 on MIDI "
              "channel 1 is above or equal to 64, and OPEN when it is below" +
                  kHint},
             {"F0 00 00 50 06 03 00 03 F7",
              "{ Program the relay to CLOSE for Program Changes 3, on MIDI channel 1" + kHint},
             {"F0 00 00 50 06 04 00 F7", "F0 00 F7",
              "{ Program the relay to OPEN when the System Exclusive message F0 00 F7 is "
              "received" +
                  kHint}}}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return info.param.name; });

struct RefusedCase {
    const char* name;
    TessolFile file;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class TessolRefused : public ::testing::TestWithParam<RefusedCase> {};

// Every refused variant gives the same single message and no document.
TEST_P(TessolRefused, IsNotAValidTessolFile) {
    const VersionOneImport result =
        importVersionOneFile(GetParam().file.bytes(), tessol(), PlatformMode::Windows);
    EXPECT_FALSE(result.document.has_value());
    EXPECT_EQ(result.message, "Not a valid Tessol file.");
}

// A valid note contact at the highest position. Each refused variant changes one index of it.
const Bytes kNote = contact(0x02, 0x01, 0x02, 0x3C, 0x00);

// Works on a copy, so kNote itself stays unchanged for the other cases. at() throws if the index
// is outside the event.
Bytes withByte(Bytes bytes, std::size_t at, Byte value) {
    bytes.at(at) = value;
    return bytes;
}

// The withByte indices hit the length (2), the 06 device byte (6), the kind (7), the mode (8), the
// note (9) and the channel (10). ProgramLengthSix declares 6 where seven bytes follow, and
// ProgramLengthBeyondItsNumbers declares 0A where nine follow. In TriggerAfterADeltaOfOne, index
// 10 is the 02 delta before the trigger event, set to 01 here.
INSTANTIATE_TEST_SUITE_P(
    Variants, TessolRefused,
    ::testing::Values(
        RefusedCase{"DeltaOneAtPosition37",
                    {kEnd, false, {0x01, 0xF0, 0x06, 0x00, 0x00, 0x50, 0x06, 0x00, 0xF7}}},
        RefusedCase{"ClearAllOfTheBrannic",
                    {kEnd, false, {0x02, 0xF0, 0x06, 0x00, 0x00, 0x50, 0x26, 0x00, 0xF7}}},
        RefusedCase{"ClearAllWithAByte",
                    {kEnd, false, {0x02, 0xF0, 0x06, 0x00, 0x00, 0x50, 0x06, 0x01, 0xF7}}},
        // The first event after a delta of 1 would stand at position 11, above the ten.
        RefusedCase{"FirstEventAboveTheHighestPosition",
                    {concat({contact(0x01, 0x01, 0x02, 0x3C, 0x00), kEnd})}},
        RefusedCase{"ContactKindThree", {concat({withByte(kNote, 7, 0x03), kEnd})}},
        RefusedCase{"ContactModeFour", {concat({withByte(kNote, 8, 0x04), kEnd})}},
        RefusedCase{"NoteAbove7F", {concat({withByte(kNote, 9, 0x80), kEnd})}},
        RefusedCase{"ChannelSixteen", {concat({withByte(kNote, 10, 0x10), kEnd})}},
        RefusedCase{"ContactLengthEight", {concat({withByte(kNote, 2, 0x08), kEnd})}},
        RefusedCase{"ContactOfAnotherDevice", {concat({withByte(kNote, 6, 0x26), kEnd})}},
        RefusedCase{
            "ContactWithOneMoreByte",
            {concat({{0x02, 0xF0, 0x09, 0x00, 0x00, 0x50, 0x06, 0x01, 0x02, 0x3C, 0x00, 0x19, 0xF7},
                     kEnd})}},
        // A delta byte of 80 or more would begin a longer delta in any MIDI file.
        RefusedCase{"DeltaAbove7F", {concat({sysex(0x98, 0x01, {0x01}), kEnd})}},
        RefusedCase{
            "ProgramLengthByte82",
            {concat({{0x16, 0xF0, 0x82, 0x00, 0x00, 0x00, 0x50, 0x06, 0x03, 0x00, 0xF7}, kEnd})}},
        RefusedCase{"ProgramLengthSix",
                    {concat({{0x16, 0xF0, 0x06, 0x00, 0x00, 0x50, 0x06, 0x03, 0x00, 0xF7}, kEnd})}},
        RefusedCase{
            "ProgramLengthBeyondItsNumbers",
            {concat({{0x16, 0xF0, 0x0A, 0x00, 0x00, 0x50, 0x06, 0x03, 0x00, 0x01, 0x02, 0xF7},
                     kEnd})}},
        RefusedCase{"ProgramNumberAbove7F", {concat({program(0x16, 0x00, {0x01, 0x80}), kEnd})}},
        RefusedCase{"ProgramChannelSixteen", {concat({program(0x16, 0x10, {0x01}), kEnd})}},
        RefusedCase{"ProgramOfAnotherCommand",
                    {concat({withByte(program(0x16, 0x00, {0x01}), 7, 0x04), kEnd})}},
        RefusedCase{"SystemExclusiveActionTwo", {concat({sysex(0x18, 0x02, {0x01}), kEnd})}},
        RefusedCase{"TriggerAfterADeltaOfOne",
                    {concat({withByte(sysex(0x18, 0x01, {0x01}), 10, 0x01), kEnd})}},
        RefusedCase{"TriggerByteAbove7F", {concat({sysex(0x18, 0x01, {0x43, 0x90}), kEnd})}},
        RefusedCase{"DeltaOneAfterATrigger",
                    {concat({sysex(0x18, 0x01, {0x01}), sysex(0x01, 0x00, {0x02}), kEnd})}},
        RefusedCase{"TriggerWithoutF7",
                    {{0x18, 0xF0, 0x07, 0x00, 0x00, 0x50, 0x06, 0x04, 0x01, 0xF7, 0x02, 0xF0, 0x03,
                      0x43, 0x10}}},
        RefusedCase{"EndOfTrackOfAnotherKind", {concat({kNote, {0x00, 0xFF, 0x2F, 0x01}})}},
        RefusedCase{"EndsAfterAnEvent", {kNote}},
        RefusedCase{"TheOwnExportOfADocument", {concat({{0x88, 0x00}, kNote, kEnd})}}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// The walk reads no byte from image position 500 on: the records start at 46, so a trigger of
// 439 bytes puts the closing delta at 499, and one more byte puts it at 500.
TEST(TessolImportLimits, TheWalkEndsBeforePosition500) {
    // Builds a file holding one System Exclusive close setting whose trigger has the given number
    // of 11 bytes.
    const auto fileWithTrigger = [](std::size_t bytes) {
        return TessolFile{concat({sysex(0x18, 0x01, Bytes(bytes, 0x11)), kEnd})}.bytes();
    };
    const VersionOneImport accepted =
        importVersionOneFile(fileWithTrigger(439), tessol(), PlatformMode::Windows);
    ASSERT_TRUE(accepted.document.has_value());
    EXPECT_EQ(accepted.document->plainLines()[4].size(), 3u * 441 - 1);

    const VersionOneImport refused =
        importVersionOneFile(fileWithTrigger(440), tessol(), PlatformMode::Windows);
    // One more trigger byte pushes the closing delta to position 500, and the file is refused.
    EXPECT_FALSE(refused.document.has_value());
    EXPECT_EQ(refused.message, "Not a valid Tessol file.");
}

}  // namespace
}  // namespace corlinth

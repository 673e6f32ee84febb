/*
 * Checks that encodeSetting turns the choices made in each Tessol and Brannic relay dialog into
 * the expected message line, comment and second line. Each EncodeCase names a dialog window and
 * the list items picked in it, and it may add the trigger text and the grid programs to tick.
 * expectEncodes builds choices from the window's form through chosen, encodes them and compares
 * every output field. The first five tests sweep the Note, Control Change, Program Change, System
 * Exclusive and Link dialogs. The last two check how long comments spread over the three comment
 * parts, once through encoding and once directly through relay::collectCommentParts.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "RelayTestSupport.h"
#include "core/products/relay/RelayComments.h"

namespace corlinth {
namespace {

using testing::chosen;
using testing::Items;
using testing::joinedComment;
using testing::relayForm;

// Duration items: the short list holds d - 1 for d times 8 ms, "longer durations..." is 127,
// and the seconds list holds s for s seconds.
constexpr int kLonger = 127;

// One dialog setting and what it must encode to. An empty items list keeps every default of the
// dialog: the first case of each test shows mode, note, channel and duration at their defaults.
struct EncodeCase {
    const char* window;
    Items items;
    const char* message;
    const char* comment;
    const char* text = "";  // the trigger field, which is also the second line
    // Indices 0 to 127 into the program grid's selection vector; at() throws for anything outside
    // it.
    std::vector<int> programs = {};
};

// Runs every case in turn with non-fatal checks, so one wrong case does not hide the ones after
// it.
void expectEncodes(const std::vector<EncodeCase>& cases) {
    for (const EncodeCase& c : cases) {
        const SettingForm& form = relayForm(c.window);
        FormChoices choices = chosen(form, c.items, c.text);
        for (const int program : c.programs) {
            // Cases with no programs leave the grid as chosen built it, which is how the empty
            // Program Change list is reached.
            choices.at("ProgramGrid").selected.at(static_cast<std::size_t>(program)) = true;
        }
        const SettingHandover out = encodeSetting(form, choices);
        // Each check streams another field of the case, so a failure shows which entry of the list
        // broke.
        EXPECT_EQ(out.messageLine, c.message) << c.window << " " << c.comment;
        EXPECT_EQ(joinedComment(out), c.comment) << c.window << " " << c.message;
        // Dialogs other than System Exclusive get an empty text, so their second line must stay
        // empty too.
        EXPECT_EQ(out.secondLine, c.text) << c.window;
        // No relay dialog here fills the third line.
        EXPECT_TRUE(out.thirdLine.empty());
    }
}

// Modes 0 to 3 write the mode number as its own byte. Pulse modes 4 to 7 write mode minus 4 and
// then the duration. Duration item 24 is 25 × 8 ms = 0.200 s, written as 19 (25). kLonger writes
// 00 and then the seconds byte. Channel item 16 writes 7F, "any MIDI Channel". The Brannic writes
// 26 where the Tessol writes 06, and puts the relay item after the kind byte, shown in the comment
// as Rel item + 1.
TEST(RelayEncode, NoteEveryMode) {
    expectEncodes({
        {"TTessolNote",
         {},
         "F0 00 00 50 06 01 02 3C 00 F7",
         "{ Program the Tessol to CLOSE on receipt of Note-On and OPEN on receipt of Note-Off #60 "
         "on MIDI Channel 1 }"},
        {"TTessolNote",
         {{"ComboBoxMode", 0}, {"ComboBoxNote", 0}, {"ComboBoxChannel", 16}},
         "F0 00 00 50 06 01 00 00 7F F7",
         "{ Program the Tessol to OPEN on receipt of Note-On or Note-Off #0 on any MIDI Channel }"},
        {"TTessolNote",
         {{"ComboBoxMode", 1}, {"ComboBoxNote", 127}, {"ComboBoxChannel", 15}},
         "F0 00 00 50 06 01 01 7F 0F F7",
         "{ Program the Tessol to CLOSE on receipt of Note-On or Note-Off #127 on MIDI Channel 16 "
         "}"},
        {"TTessolNote",
         {{"ComboBoxMode", 3}},
         "F0 00 00 50 06 01 03 3C 00 F7",
         "{ Program the Tessol to OPEN on receipt of Note-On and CLOSE on receipt of Note-Off #60 "
         "on MIDI Channel 1 }"},
        {"TTessolNote",
         {{"ComboBoxMode", 4}, {"ComboBoxDuration", 24}},
         "F0 00 00 50 06 01 00 3C 00 19 F7",
         "{ Program the Tessol to produce a CLOSED pulse of 0.200s duration on receipt of Note-On "
         "#60 on MIDI Channel 1 }"},
        {"TTessolNote",
         {{"ComboBoxMode", 5}, {"ComboBoxDuration", 0}},
         "F0 00 00 50 06 01 01 3C 00 01 F7",
         "{ Program the Tessol to produce a CLOSED pulse of 0.008s duration on receipt of "
         "Note-Off #60 on MIDI Channel 1 }"},
        // A new dialog's duration is 1.000, the byte 7D.
        {"TTessolNote",
         {{"ComboBoxMode", 6}},
         "F0 00 00 50 06 01 02 3C 00 7D F7",
         "{ Program the Tessol to produce an OPEN pulse of 1.0s duration on receipt of Note-On "
         "#60 on MIDI Channel 1 }"},
        {"TTessolNote",
         {{"ComboBoxMode", 7}, {"ComboBoxDuration", kLonger}, {"ComboBoxSeconds", 5}},
         "F0 00 00 50 06 01 03 3C 00 00 05 F7",
         "{ Program the Tessol to produce an OPEN pulse of 5s duration on receipt of Note-Off "
         "#60 on MIDI Channel 1 }"},
        // A duration chosen for a pulse stays out of a mode without one.
        {"TTessolNote",
         {{"ComboBoxMode", 1}, {"ComboBoxDuration", kLonger}, {"ComboBoxSeconds", 5}},
         "F0 00 00 50 06 01 01 3C 00 F7",
         "{ Program the Tessol to CLOSE on receipt of Note-On or Note-Off #60 on MIDI Channel 1 "
         "}"},
        {"TBrannicNote",
         {{"ComboBoxRelay", 7}, {"ComboBoxMode", 1}, {"ComboBoxChannel", 16}},
         "F0 00 00 50 26 01 07 01 3C 7F F7",
         "{ Program Rel8 of the Brannic to CLOSE on receipt of Note-On or Note-Off #60 on any "
         "MIDI Channel }"},
        {"TBrannicNote",
         {{"ComboBoxMode", 4}, {"ComboBoxDuration", 24}},
         "F0 00 00 50 26 01 00 00 3C 00 19 F7",
         "{ Program Rel1 of the Brannic to produce a CLOSED pulse of 0.200s duration on receipt "
         "of Note-On #60 on MIDI Channel 1 }"},
    });
}

// Modes 0 and 1 write no threshold byte, even when one is chosen, as the threshold-10 case shows.
// The other modes write it after the channel, with a default of 64 (40). Pulse durations follow
// the threshold: item 125 is 126 × 8 ms = 1.008 s (7E), item 126 is 1.016 s (7F) and item 11 is
// 0.096 s (0C).
TEST(RelayEncode, ControlChangeEveryModeWithTheThreshold) {
    expectEncodes({
        {"TTessolControl",
         {},
         "F0 00 00 50 06 02 02 01 00 40 F7",
         "{ Program the Tessol to CLOSE when the value of Control Change #1 on MIDI Channel 1 is "
         "above or equal to 64, and OPEN when it is below }"},
        {"TTessolControl",
         {{"ComboBoxMode", 0}, {"ComboBoxControl", 7}, {"ComboBoxChannel", 16}},
         "F0 00 00 50 06 02 00 07 7F F7",
         "{ Program the Tessol to OPEN for all values of Control Change #7 on any MIDI Channel }"},
        {"TTessolControl",
         {{"ComboBoxMode", 1}, {"ComboBoxControl", 7}, {"ComboBoxThreshold", 10}},
         "F0 00 00 50 06 02 01 07 00 F7",
         "{ Program the Tessol to CLOSE for all values of Control Change #7 on MIDI Channel 1 }"},
        {"TTessolControl",
         {{"ComboBoxMode", 3}, {"ComboBoxControl", 16}, {"ComboBoxThreshold", 10}},
         "F0 00 00 50 06 02 03 10 00 0A F7",
         "{ Program the Tessol to OPEN when the value of Control Change #16 on MIDI Channel 1 is "
         "above or equal to 10, and CLOSE when it is below }"},
        {"TTessolControl",
         {{"ComboBoxMode", 4}, {"ComboBoxThreshold", 100}, {"ComboBoxDuration", 125}},
         "F0 00 00 50 06 02 00 01 00 64 7E F7",
         "{ Program the Tessol to produce a CLOSED pulse of 1.008s duration when the value of "
         "Control Change #1 on MIDI Channel 1 crosses above a value of 100 }"},
        {"TTessolControl",
         {{"ComboBoxMode", 5}, {"ComboBoxDuration", 126}},
         "F0 00 00 50 06 02 01 01 00 40 7F F7",
         "{ Program the Tessol to produce a CLOSED pulse of 1.016s duration when the value of "
         "Control Change #1 on MIDI Channel 1 crosses below a value of 64 }"},
        {"TTessolControl",
         {{"ComboBoxMode", 6}, {"ComboBoxDuration", 11}, {"ComboBoxChannel", 9}},
         "F0 00 00 50 06 02 02 01 09 40 0C F7",
         "{ Program the Tessol to produce an OPEN pulse of 0.096s duration when the value of "
         "Control Change #1 on MIDI Channel 10 crosses above a value of 64 }"},
        {"TTessolControl",
         {{"ComboBoxMode", 7}, {"ComboBoxDuration", kLonger}, {"ComboBoxSeconds", 127}},
         "F0 00 00 50 06 02 03 01 00 40 00 7F F7",
         "{ Program the Tessol to produce an OPEN pulse of 127s duration when the value of "
         "Control Change #1 on MIDI Channel 1 crosses below a value of 64 }"},
        {"TBrannicControl",
         {{"ComboBoxRelay", 1}, {"ComboBoxMode", 4}, {"ComboBoxControl", 64}},
         "F0 00 00 50 26 02 01 00 40 00 40 7D F7",
         "{ Program Rel2 of the Brannic to produce a CLOSED pulse of 1.0s duration when the value "
         "of Control Change #64 on MIDI Channel 1 crosses above a value of 64 }"},
    });
}

// Without a pulse, the channel byte comes straight before the programs. The pulse modes first
// write 10 (OPEN) or 11 (CLOSED) and then the duration. The message lists each selected program
// once, in rising order. The comment joins runs of neighbours into ranges, so 0, 1, 2, 7 reads
// "0-2, 7".
TEST(RelayEncode, ProgramChangeSelectionsAndModes) {
    expectEncodes({
        {"TTessolProgram",
         {{"ComboBoxChannel", 2}},
         "F0 00 00 50 06 03 02 00 01 02 07 F7",
         "{ Program the Tessol to CLOSE for Program Changes 0-2, 7 on MIDI Channel 3 }",
         "",
         {0, 1, 2, 7}},
        // Numbering from 1 changes the comment only.
        {"TTessolProgram",
         {{"ComboBoxChannel", 2}, {"RadioNumbering", 1}},
         "F0 00 00 50 06 03 02 00 01 02 07 F7",
         "{ Program the Tessol to CLOSE for Program Changes 1-3, 8 on MIDI Channel 3 }",
         "",
         {0, 1, 2, 7}},
        {"TTessolProgram",
         {{"ComboBoxMode", 1}, {"ComboBoxChannel", 16}},
         "F0 00 00 50 06 03 10 7D 7F 00 02 03 04 05 7F F7",
         "{ Program the Tessol to produce an OPEN pulse of 1.0s duration for Program Changes 0, "
         "2-5, 127 on any MIDI Channel }",
         "",
         {0, 2, 3, 4, 5, 127}},
        {"TTessolProgram",
         {{"ComboBoxMode", 2}, {"ComboBoxDuration", kLonger}, {"ComboBoxSeconds", 3}},
         "F0 00 00 50 06 03 11 00 03 00 7E 7F F7",
         "{ Program the Tessol to produce a CLOSED pulse of 3s duration for Program Changes "
         "126-127 on MIDI Channel 1 }",
         "",
         {126, 127}},
        // The dialog refuses nothing: no program selected gives an empty list.
        {"TTessolProgram",
         {},
         "F0 00 00 50 06 03 00 F7",
         "{ Program the Tessol to CLOSE for Program Changes  on MIDI Channel 1 }"},
        {"TBrannicProgram",
         {{"ComboBoxMode", 2}, {"ComboBoxDuration", 24}},
         "F0 00 00 50 26 03 00 11 19 00 00 F7",
         "{ Program Rel1 of the Brannic to produce a CLOSED pulse of 0.200s duration for Program "
         "Changes 0 on MIDI Channel 1 }",
         "",
         {0}},
        {"TBrannicProgram",
         {{"ComboBoxRelay", 5}, {"RadioNumbering", 1}, {"ComboBoxChannel", 15}},
         "F0 00 00 50 26 03 05 0F 00 7F F7",
         "{ Program Rel6 of the Brannic to CLOSE for Program Changes 1, 128 on MIDI Channel 16 }",
         "",
         {0, 127}},
    });
}

// Mode 0 writes 01 and mode 1 writes 00. Modes 2 and 3 write the same pair followed by the
// duration. The trigger text goes to the second line unchanged and is quoted inside the comment.
TEST(RelayEncode, SystemExclusiveWithTheTriggerAsSecondLine) {
    expectEncodes({
        {"TTessolSysex",
         {},
         "F0 00 00 50 06 04 01 F7",
         "{ Program the Tessol to CLOSE when the System Exclusive message F0 43 10 01 F7 is "
         "received }",
         "F0 43 10 01 F7"},
        {"TTessolSysex",
         {{"ComboBoxMode", 1}},
         "F0 00 00 50 06 04 00 F7",
         "{ Program the Tessol to OPEN when the System Exclusive message F0 43 10 01 F7 is "
         "received }",
         "F0 43 10 01 F7"},
        {"TTessolSysex",
         {{"ComboBoxMode", 2}, {"ComboBoxDuration", 24}},
         "F0 00 00 50 06 04 01 19 F7",
         "{ Program the Tessol to produce a CLOSED pulse of 0.200s duration when the System "
         "Exclusive message F0 7F 00 F7 is received }",
         "F0 7F 00 F7"},
        {"TTessolSysex",
         {{"ComboBoxMode", 3}, {"ComboBoxDuration", kLonger}, {"ComboBoxSeconds", 2}},
         "F0 00 00 50 06 04 00 00 02 F7",
         "{ Program the Tessol to produce an OPEN pulse of 2s duration when the System Exclusive "
         "message F0 7F 00 F7 is received }",
         "F0 7F 00 F7"},
        // An empty field gives no second line, and two blanks where the message would stand.
        {"TTessolSysex",
         {},
         "F0 00 00 50 06 04 01 F7",
         "{ Program the Tessol to CLOSE when the System Exclusive message  is received }"},
        {"TBrannicSysex",
         {{"ComboBoxRelay", 4}, {"ComboBoxMode", 3}, {"ComboBoxDuration", 0}},
         "F0 00 00 50 26 04 04 00 01 F7",
         "{ Program Rel5 of the Brannic to produce an OPEN pulse of 0.008s duration when the "
         "System Exclusive message F0 00 F7 is received }",
         "F0 00 F7"},
    });
}

// The Link item is written as the byte itself. The Brannic puts the relay byte in front of it.
TEST(RelayEncode, LinkEveryEntry) {
    expectEncodes({
        {"TTessolLink",
         {},
         "F0 00 00 50 06 05 00 F7",
         "{ Program the Tessol to Link OFF, allowing it to respond to each of its Note and "
         "Control Change settings independently }"},
        {"TTessolLink",
         {{"ComboBoxLink", 1}},
         "F0 00 00 50 06 05 01 F7",
         "{ Program the Tessol to CLOSED Link, allowing it to close only if conditions of all its "
         "Note and Control Change settings are in the closed state }"},
        {"TTessolLink",
         {{"ComboBoxLink", 2}},
         "F0 00 00 50 06 05 02 F7",
         "{ Program the Tessol to OPEN Link, allowing it to open only if conditions of all its "
         "Note and Control Change settings are in the open state }"},
        {"TBrannicLink",
         {{"ComboBoxRelay", 2}, {"ComboBoxLink", 1}},
         "F0 00 00 50 26 05 02 01 F7",
         "{ Program Rel3 of the Brannic to CLOSED Link, allowing it to close only if conditions "
         "of all its Note and Control Change settings are in the closed state }"},
    });
}

// Long program lists are collected into the editor's comment parts: a piece goes to the first
// part that holds no more than 224 characters when it comes.
TEST(RelayEncode, ProgramChangeCommentFillsThePartsInTurn) {
    const SettingForm& form = relayForm("TTessolProgram");
    FormChoices c = chosen(form, {{"ComboBoxChannel", 2}});
    for (int program = 0; program < 128; program += 2) {
        testing::selectPrograms(c, {program});
    }
    const SettingHandover out = encodeSetting(form, c);
    // The 64 even programs have no neighbours, so the comment has no ranges. The piece for 90 is
    // the last one to find the first part at or under 224 characters, so ", 92" opens the second
    // part.
    EXPECT_EQ(out.comment[0],
              "{ Program the Tessol to CLOSE for Program Changes 0, 2, 4, 6, 8, 10, 12, 14, 16, "
              "18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, "
              "58, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80, 82, 84, 86, 88, 90");
    EXPECT_EQ(out.comment[1],
              ", 92, 94, 96, 98, 100, 102, 104, 106, 108, 110, 112, 114, 116, 118, 120, 122, 124, "
              "126 on MIDI Channel 3 }");
    EXPECT_EQ(out.comment[2], "");

    // The longest comment the dialog can write, 430 characters, still leaves the third part
    // empty: pairs of programs numbered from 1, on a Brannic relay, as a CLOSED pulse.
    const SettingForm& brannic = relayForm("TBrannicProgram");
    FormChoices longest = chosen(brannic, {{"ComboBoxRelay", 7},
                                           {"ComboBoxMode", 2},
                                           {"ComboBoxDuration", 126},
                                           {"ComboBoxChannel", 16},
                                           {"RadioNumbering", 1}});
    // Steps of 3 pick the pairs (0,1), (3,4) and so on up to (126,127), 43 pairs in all. Each pair
    // prints as a range, here numbered from 1, from 1-2 up to 127-128.
    for (int program = 0; program + 1 < 128; program += 3) {
        testing::selectPrograms(longest, {program, program + 1});
    }
    const SettingHandover most = encodeSetting(brannic, longest);
    EXPECT_EQ(most.comment[0],
              "{ Program Rel8 of the Brannic to produce a CLOSED pulse of 1.016s duration for "
              "Program Changes 1-2, 4-5, 7-8, 10-11, 13-14, 16-17, 19-20, 22-23, 25-26, 28-29, "
              "31-32, 34-35, 37-38, 40-41, 43-44, 46-47, 49-50, 52-53, 55-56, 58-59");
    EXPECT_EQ(
        most.comment[1],
        ", 61-62, 64-65, 67-68, 70-71, 73-74, 76-77, 79-80, 82-83, 85-86, 88-89, 91-92, 94-95, "
        "97-98, 100-101, 103-104, 106-107, 109-110, 112-113, 115-116, 118-119, 121-122, "
        "124-125, 127-128 on any MIDI Channel }");
    EXPECT_EQ(most.comment[2], "");
}

// Pieces are fed in order, and parts are the three comment parts expected from them.
struct PartsCase {
    const char* name;
    std::vector<std::string> pieces;
    std::array<std::string, 3> parts;
};

TEST(RelayEncode, CommentPiecesSpillIntoTheThirdPart) {
    const std::string a224(224, 'a');
    const std::string b225(225, 'b');
    // In the first case a224 still holds exactly 224 when x comes, so x joins it, and y goes on to
    // the second part. In the last case b225 is over the limit, so a224 opens the second part,
    // takes x at exactly 224 and passes y to the third. The middle case shows the third part
    // taking every remaining piece with no limit.
    for (const PartsCase& c : std::initializer_list<PartsCase>{
             {"AtMost224TakesOneMore", {a224, "x", "y"}, {a224 + "x", "y", ""}},
             {"ThirdPartTakesTheRest", {b225, b225, "c", "d", "e"}, {b225, b225, "cde"}},
             {"SecondPartAtExactly224", {b225, a224, "x", "y"}, {b225, a224 + "x", "y"}},
         }) {
        EXPECT_EQ(relay::collectCommentParts(c.pieces), c.parts) << c.name;
    }
}

}  // namespace
}  // namespace corlinth

/*
 * Checks that decodeSetting fills a relay dialog's choices from a saved setting line and its
 * second line. Each case starts from chosen choices and selected programs, then builds the
 * expected state by applying only the listed changes, the expected Edit1 text and the expected
 * grid. It compares the whole FormChoices, so a field the decoder touches unexpectedly fails. The
 * cases cover both products' Note, Control Change, Program Change, System Exclusive and Link
 * dialogs, including short lines and out-of-range bytes. The last test encodes every entry of
 * every mode or link list, decodes it into fresh defaults and requires the same encoding back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RelayTestSupport.h"
#include "core/document/SettingLine.h"

namespace corlinth {
namespace {

using testing::chosen;
using testing::Items;
using testing::relayForm;

// Rows are brace-initialised by position, so reaching a later member means writing out the earlier
// ones, which is why Program and Sysex rows repeat "xx" and {}. A second line of "xx" stands for
// no message and must leave Edit1 empty.
struct DecodeCase {
    const char* window;
    const char* line;
    Items changed;      // what decoding changes in the dialog's current choices
    Items before = {};  // the choices before, over the defaults
    std::string secondLine = "xx";
    std::string textAfter = {};
    std::vector<int> programsAfter = {};  // the Program Change grid after decoding
    std::vector<int> programsBefore = {};
};

// Builds the starting and expected choices, decodes into the starting ones and compares the two
// whole.
void expectDecodes(const std::vector<DecodeCase>& cases) {
    for (const DecodeCase& c : cases) {
        const SettingForm& form = relayForm(c.window);
        FormChoices choices = chosen(form, c.before);
        // Only grid dialogs take programsBefore; for every other dialog the list is ignored.
        if (form.field("ProgramGrid") != nullptr) {
            for (const int program : c.programsBefore) {
                choices.at("ProgramGrid").selected.at(static_cast<std::size_t>(program)) = true;
            }
        }
        FormChoices expected = choices;
        for (const auto& [name, item] : c.changed) {
            expected.setItem(name, item);
        }
        if (form.field("Edit1") != nullptr) {
            // Every Sysex case expects decoding to set Edit1: to textAfter, or to empty when the
            // row gives none.
            expected.setText("Edit1", c.textAfter);
        }
        if (form.field("ProgramGrid") != nullptr) {
            // The expected grid is rebuilt from programsAfter alone after clearing all 128 flags,
            // because decoding replaces the selection rather than adding to it.
            std::vector<bool>& selected = expected.at("ProgramGrid").selected;
            selected.assign(128, false);
            for (const int program : c.programsAfter) {
                selected.at(static_cast<std::size_t>(program)) = true;
            }
        }
        // The second line goes into the handover beside the parsed line; the last two members stay
        // empty in every case.
        decodeSetting(form, {parseLine(c.line), c.secondLine, {}, {}}, choices);
        EXPECT_EQ(choices, expected) << c.window << ": " << c.line;
    }
}

// Without a duration the mode is the action byte; with one it is the action byte plus four, so 00
// followed by 19 gives mode 4. A single duration byte is the item plus one (19 for 24, 7E for
// 125), and 00 followed by a byte selects the seconds list (00 05 gives item 5). Channel bytes up
// to 0F are the item itself. Duplicates of the starting state, such as note 3C, are not listed as
// changes.
TEST(RelayDecode, Note) {
    expectDecodes({
        {"TTessolNote",
         "F0 00 00 50 06 01 00 3C 00 19 F7",
         {{"ComboBoxMode", 4}, {"ComboBoxDuration", 24}}},
        {"TTessolNote",
         "F0 00 00 50 06 01 01 7F 0F F7",
         {{"ComboBoxMode", 1}, {"ComboBoxNote", 127}, {"ComboBoxChannel", 15}},
         {{"ComboBoxDuration", 24}}},
        {"TTessolNote",
         "F0 00 00 50 06 01 03 3C 7F 00 05 F7",
         {{"ComboBoxMode", 7},
          {"ComboBoxChannel", 16},
          {"ComboBoxDuration", 127},
          {"ComboBoxSeconds", 5}}},
        // A hand-edited mode byte beyond the four codes, and a channel byte of 10 or more.
        {"TTessolNote",
         "F0 00 00 50 06 01 09 3C 10 F7",
         {{"ComboBoxMode", 3}, {"ComboBoxChannel", 16}}},
        // A line cut short keeps what it does not carry.
        {"TTessolNote",
         "F0 00 00 50 06 01 01 F7",
         {{"ComboBoxMode", 1}},
         {{"ComboBoxNote", 10}, {"ComboBoxChannel", 4}}},
        {"TBrannicNote",
         "F0 00 00 50 26 01 07 01 3C 7F F7",
         {{"ComboBoxRelay", 7}, {"ComboBoxMode", 1}, {"ComboBoxChannel", 16}}},
        {"TBrannicNote",
         "F0 00 00 50 26 01 02 00 30 05 7E F7",
         {{"ComboBoxRelay", 2},
          {"ComboBoxMode", 4},
          {"ComboBoxNote", 48},
          {"ComboBoxChannel", 5},
          {"ComboBoxDuration", 125}}},
        // A relay byte beyond the eight selects Rel8.
        {"TBrannicNote", "F0 00 00 50 26 01 0C 02 3C 00 F7", {{"ComboBoxRelay", 7}}},
    });
}

// Control lines put a control number before the channel and a threshold after it. So 02 01 40 02
// 64 7F gives mode 5, control 64, channel 2, threshold 100 and duration 126.
TEST(RelayDecode, ControlChange) {
    expectDecodes({
        {"TTessolControl",
         "F0 00 00 50 06 02 01 07 7F F7",
         {{"ComboBoxMode", 1}, {"ComboBoxControl", 7}, {"ComboBoxChannel", 16}}},
        {"TTessolControl",
         "F0 00 00 50 06 02 03 10 00 0A F7",
         {{"ComboBoxMode", 3}, {"ComboBoxControl", 16}, {"ComboBoxThreshold", 10}}},
        {"TTessolControl",
         "F0 00 00 50 06 02 01 40 02 64 7F F7",
         {{"ComboBoxMode", 5},
          {"ComboBoxControl", 64},
          {"ComboBoxChannel", 2},
          {"ComboBoxThreshold", 100},
          {"ComboBoxDuration", 126}}},
        {"TTessolControl",
         "F0 00 00 50 06 02 02 01 00 40 00 7F F7",
         {{"ComboBoxMode", 6}, {"ComboBoxDuration", 127}, {"ComboBoxSeconds", 127}}},
        // 00 seconds are no choice of the seconds list, which starts at 1.
        {"TTessolControl",
         "F0 00 00 50 06 02 00 01 00 40 00 00 F7",
         {{"ComboBoxMode", 4}, {"ComboBoxDuration", 127}, {"ComboBoxSeconds", 1}}},
        {"TBrannicControl",
         "F0 00 00 50 26 02 04 03 0B 00 05 F7",
         {{"ComboBoxRelay", 4},
          {"ComboBoxMode", 3},
          {"ComboBoxControl", 11},
          {"ComboBoxThreshold", 5}}},
    });
}

// Decoding drops the starting selection, as the second row shows with 1 and 50. In the Brannic row
// two 00 bytes select program 0 once. In the fifth row parsing goes on past the inner F7 to select
// 6.
TEST(RelayDecode, ProgramChange) {
    expectDecodes({
        {"TTessolProgram",
         "F0 00 00 50 06 03 02 00 01 02 07 F7",
         {{"ComboBoxChannel", 2}},
         {},
         "xx",
         {},
         {0, 1, 2, 7}},
        // Decoding numbers the grid from 0 again and replaces the selection.
        {"TTessolProgram",
         "F0 00 00 50 06 03 10 7D 7F 00 02 03 04 05 7F F7",
         {{"ComboBoxMode", 1}, {"ComboBoxChannel", 16}, {"RadioNumbering", 0}},
         {{"RadioNumbering", 1}},
         "xx",
         {},
         {0, 2, 3, 4, 5, 127},
         {1, 50}},
        {"TTessolProgram",
         "F0 00 00 50 06 03 11 00 03 0F 7E 7F F7",
         {{"ComboBoxMode", 2},
          {"ComboBoxChannel", 15},
          {"ComboBoxDuration", 127},
          {"ComboBoxSeconds", 3}},
         {},
         "xx",
         {},
         {126, 127}},
        // The dialog keeps its durations for the mode without a pulse.
        {"TTessolProgram",
         "F0 00 00 50 06 03 00 F7",
         {{"ComboBoxMode", 0}},
         {{"ComboBoxMode", 2}, {"ComboBoxDuration", 24}},
         "xx",
         {},
         {},
         {4}},
        // Bytes that are no program number select nothing.
        {"TTessolProgram", "F0 00 00 50 06 03 00 05 90 F7 06 F7", {}, {}, "xx", {}, {5, 6}},
        {"TBrannicProgram",
         "F0 00 00 50 26 03 00 11 19 00 00 F7",
         {{"ComboBoxRelay", 0}, {"ComboBoxMode", 2}, {"ComboBoxDuration", 24}},
         {{"ComboBoxRelay", 3}},
         "xx",
         {},
         {0}},
        {"TBrannicProgram",
         "F0 00 00 50 26 03 06 0A 14 F7",
         {{"ComboBoxRelay", 6}, {"ComboBoxChannel", 10}},
         {},
         "xx",
         {},
         {20}},
    });
}

// Edit1 takes its text from the second line, not the setting line. Action 01 gives the CLOSE entry
// 0 and 00 gives the OPEN entry 1, and a following duration turns them into pulse entries 2 and 3.
// A second line in braces leaves the field empty, just as "xx" does.
TEST(RelayDecode, SystemExclusiveTakesTheSecondLine) {
    expectDecodes({
        {"TTessolSysex",
         "F0 00 00 50 06 04 01 F7",
         {{"ComboBoxMode", 0}},
         {{"ComboBoxMode", 3}},
         "F0 43 10 01 F7",
         "F0 43 10 01 F7"},
        {"TTessolSysex",
         "F0 00 00 50 06 04 00 F7",
         {{"ComboBoxMode", 1}},
         {},
         "F0 43 10 01 F7",
         "F0 43 10 01 F7"},
        {"TTessolSysex",
         "F0 00 00 50 06 04 01 19 F7",
         {{"ComboBoxMode", 2}, {"ComboBoxDuration", 24}},
         {},
         "F0 7F F7",
         "F0 7F F7"},
        {"TTessolSysex",
         "F0 00 00 50 06 04 00 00 02 F7",
         {{"ComboBoxMode", 3}, {"ComboBoxDuration", 127}, {"ComboBoxSeconds", 2}},
         {},
         "F0 7F F7",
         "F0 7F F7"},
        // Without a second line (a header written with an empty field) the field is empty.
        {"TTessolSysex", "F0 00 00 50 06 04 01 F7", {{"ComboBoxMode", 0}}, {}, "xx", ""},
        {"TTessolSysex",
         "F0 00 00 50 06 04 01 F7",
         {{"ComboBoxMode", 0}},
         {},
         "{ Program the Tessol to CLOSE when the System Exclusive message  is received }",
         ""},
        // Any action byte but 00 closes.
        {"TTessolSysex",
         "F0 00 00 50 06 04 05 F7",
         {{"ComboBoxMode", 0}},
         {{"ComboBoxMode", 1}},
         "F0 00 F7",
         "F0 00 F7"},
        {"TBrannicSysex",
         "F0 00 00 50 26 04 03 00 01 F7",
         {{"ComboBoxRelay", 3}, {"ComboBoxMode", 3}, {"ComboBoxDuration", 0}},
         {},
         "F0 00 F7",
         "F0 00 F7"},
    });
}

// A link byte above 02 picks the last entry, as 09 shows; a Brannic line carrying only a relay
// byte leaves the starting link entry 1 alone.
TEST(RelayDecode, Link) {
    expectDecodes({
        {"TTessolLink", "F0 00 00 50 06 05 02 F7", {{"ComboBoxLink", 2}}},
        {"TTessolLink", "F0 00 00 50 06 05 09 F7", {{"ComboBoxLink", 2}}},
        {"TBrannicLink", "F0 00 00 50 26 05 02 01 F7", {{"ComboBoxRelay", 2}, {"ComboBoxLink", 1}}},
        {"TBrannicLink", "F0 00 00 50 26 05 07 F7", {{"ComboBoxRelay", 7}}, {{"ComboBoxLink", 1}}},
    });
}

// Every mode of every dialog on both units, with choices away from the defaults: what OK
// writes comes back from Edit Setting in a fresh dialog and is written again unchanged.
TEST(RelayDecode, EverySettingKindRoundTrips) {
    // One dialog role: the window suffix, choices away from the defaults, and the Edit1 text for
    // the Sysex dialog.
    struct Kind {
        const char* role;
        Items items;
        const char* text;
    };
    const std::vector<Kind> kinds{
        {"Note", {{"ComboBoxNote", 35}, {"ComboBoxChannel", 16}}, ""},
        {"Control",
         {{"ComboBoxControl", 64}, {"ComboBoxChannel", 7}, {"ComboBoxThreshold", 3}},
         ""},
        {"Program", {{"ComboBoxChannel", 13}}, ""},
        {"Sysex", {}, "F0 43 10 4C 00 00 7E 00 F7"},
        {"Link", {}, ""},
    };
    // Durations at the first item, the default 124, the last plain item, and both ends of the
    // seconds list, each paired with every mode entry.
    const std::vector<Items> durations{{{"ComboBoxDuration", 0}},
                                       {{"ComboBoxDuration", 124}},
                                       {{"ComboBoxDuration", 126}},
                                       {{"ComboBoxDuration", 127}, {"ComboBoxSeconds", 1}},
                                       {{"ComboBoxDuration", 127}, {"ComboBoxSeconds", 127}}};
    // A single empty set, so dialogs without durations still run each entry once.
    const std::vector<Items> noDurations{{}};
    for (const char* product : {"Tessol", "Brannic"}) {
        for (const Kind& kind : kinds) {
            const SettingForm& form =
                relayForm("T" + std::string(product) + std::string(kind.role));
            // Link dialogs have no mode list; their link list is the one walked entry by entry.
            const std::string_view listField =
                form.field("ComboBoxMode") != nullptr ? "ComboBoxMode" : "ComboBoxLink";
            const auto entries = static_cast<int>(form.field(listField)->items.size());
            for (int entry = 0; entry < entries; ++entry) {
                for (const Items& duration :
                     form.field("ComboBoxDuration") != nullptr ? durations : noDurations) {
                    Items items = kind.items;
                    items.emplace_back(listField, entry);
                    items.insert(items.end(), duration.begin(), duration.end());
                    if (form.field("ComboBoxRelay") != nullptr) {
                        // The relay moves with the entry through (entry + 5) % 8, so entry 0 uses
                        // relay item 5 and entry 3 uses item 0.
                        items.emplace_back("ComboBoxRelay", (entry + 5) % 8);
                    }
                    FormChoices choices = chosen(form, items, kind.text);
                    if (form.field("ProgramGrid") != nullptr) {
                        testing::selectPrograms(choices, {0, 9, 10, 11, 64, 127});
                        choices.setItem("RadioNumbering", entry % 2);
                    }
                    const SettingHandover out = encodeSetting(form, choices);
                    FormChoices again = defaultChoices(form);
                    if (form.field("ProgramGrid") != nullptr) {
                        // The fresh dialog gets the same numbering first. Decoding must reset it
                        // to 0, and it is then set back so the second encoding uses the numbering
                        // the first one did.
                        again.setItem("RadioNumbering", entry % 2);  // decoding resets it
                    }
                    // An empty second line is passed as "xx", the value the decode tables use for
                    // no message.
                    decodeSetting(form,
                                  {parseLine(out.messageLine),
                                   out.secondLine.empty() ? "xx" : out.secondLine,
                                   {},
                                   {}},
                                  again);
                    if (form.field("ProgramGrid") != nullptr) {
                        EXPECT_EQ(again.item("RadioNumbering"), 0);
                        again.setItem("RadioNumbering", entry % 2);
                    }
                    // The handovers are compared rather than the choices, so only what the
                    // encoding carries has to come back.
                    EXPECT_EQ(encodeSetting(form, again), out)
                        << form.windowName << " entry " << entry << ": " << out.messageLine;
                }
            }
        }
    }
}

}  // namespace
}  // namespace corlinth

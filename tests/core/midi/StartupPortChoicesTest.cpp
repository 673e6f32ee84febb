#include <gtest/gtest.h>

#include "core/midi/StartupPortChoices.h"

namespace corlinth {
namespace {

struct ChoiceCase {
    const char* name;
    std::vector<MidiPort> ports;
    std::vector<MidiPort> offered;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class StartupPortChoicesTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(StartupPortChoicesTest, MacModeOffersEveryPortButMidiThrough) {
    EXPECT_EQ(macModePortChoices(GetParam().ports), GetParam().offered);
}

const MidiPort kAlsaThrough{"Midi Through:Midi Through Port-0 14:0", 0};

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupPortChoicesTest,
    ::testing::Values(
        ChoiceCase{"NoPorts", {}, {}}, ChoiceCase{"OnlyMidiThrough", {kAlsaThrough}, {}},
        // A port whose name could not be read is missing from the listing; the others keep
        // their numbers.
        ChoiceCase{"NumbersAreKept",
                   {kAlsaThrough, {"UM-ONE:UM-ONE MIDI 1 24:0", 2}, {"MIDI Out", 3}},
                   {{"UM-ONE:UM-ONE MIDI 1 24:0", 2}, {"MIDI Out", 3}}},
        // Without the dummy driver, or under JACK, the first port is a real interface.
        ChoiceCase{"ARealInterfaceFirst",
                   {{"UM-ONE:UM-ONE MIDI 1 24:0", 0}},
                   {{"UM-ONE:UM-ONE MIDI 1 24:0", 0}}},
        ChoiceCase{"JackBridgeOfMidiThroughLater",
                   {{"system:midi_playback_1", 0},
                    {"a2j:Midi Through [14] (playback): Midi Through Port-0", 1}},
                   {{"system:midi_playback_1", 0}}},
        ChoiceCase{"SeveralThroughPorts",
                   {kAlsaThrough,
                    {"Midi Through:Midi Through Port-1 14:1", 1},
                    {"UM-ONE:UM-ONE MIDI 1 24:0", 2}},
                   {{"UM-ONE:UM-ONE MIDI 1 24:0", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corlinth

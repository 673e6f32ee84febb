#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/ProductRegistry.h"
#include "core/document/SettingLine.h"
#include "core/midi/StepRecorder.h"
#include "core/midi/TransmissionPlan.h"

namespace corlinth {
namespace {

// A step written as the tool prints it: the time, then each message in hexadecimal.
struct StepText {
    std::int64_t atMs;
    std::vector<std::string> messages;
    bool operator==(const StepText&) const = default;
};

std::vector<StepText> stepTexts(const TransmissionPlan& plan) {
    std::vector<StepText> out;
    for (const SentStep& step : plan.steps) {
        StepText text{step.atMs, {}};
        for (const Bytes& message : step.messages) {
            text.messages.push_back(hexLine(message));
        }
        out.push_back(text);
    }
    return out;
}

void PrintTo(const StepText& step, std::ostream* os) {
    *os << step.atMs << ":";
    for (const std::string& m : step.messages) {
        *os << " [" << m << "]";
    }
}

struct PlanCase {
    const char* name;
    const char* product;
    PlatformMode mode;
    std::vector<std::string> lines;
    std::vector<StepText> steps;
    std::int64_t portClosedAtMs;
};

class TransmissionPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(TransmissionPlanTest, GroupsTheMessagesOfEachTickWithItsTime) {
    const PlanCase& c = GetParam();
    const TransmissionPlan plan =
        planTransmission(c.lines, &parseLine, *findProduct(c.product), c.mode);
    EXPECT_EQ(stepTexts(plan), c.steps);
    EXPECT_EQ(plan.portClosedAtMs, c.portClosedAtMs);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, TransmissionPlanTest,
    ::testing::Values(
        // The counting pass takes 537 + 2 ms; the short messages after the first one ride
        // together, one first-message interval later; the port closes 500 ms after the end.
        PlanCase{"ShortMessagesTogether",
                 "Pirrow",
                 PlatformMode::Windows,
                 {"F0 00 00 50 04 02 40 7F 00 F7", "{ Control Change 64 }", "", "B0 07 00",
                  "90 3C 40", "", "F0 00 00 50 04 00 01 00 F7"},
                 {{539, {"F0 00 00 50 04 02 40 7F 00 F7"}},
                  {2872, {"B0 07 00", "90 3C 40"}},
                  {4205, {"F0 00 00 50 04 00 01 00 F7"}}},
                 4705},
        // A short message written under a System Exclusive line in the middle of the
        // document goes with the tick of the line above it.
        PlanCase{"ShortMessageRidesWithTheSysExBeforeIt",
                 "Kelto",
                 PlatformMode::Windows,
                 {"F0 00 00 50 24 00 00 F7", "", "F0 00 00 50 24 01 02 F7", "C0 05",
                  "F0 00 00 50 24 03 F7"},
                 {{539, {"F0 00 00 50 24 00 00 F7"}},
                  {4872, {"F0 00 00 50 24 01 02 F7", "C0 05"}},
                  {6205, {"F0 00 00 50 24 03 F7"}}},
                 6705},
        PlanCase{"OneMessageAtThePress",
                 "Pirrow",
                 PlatformMode::Windows,
                 {"F0 00 00 50 04 00 01 00 F7", "{ Pirrow device parameters }"},
                 {{0, {"F0 00 00 50 04 00 01 00 F7"}}},
                 500},
        PlanCase{
            "NothingToSend", "Tessol", PlatformMode::Windows, {"{ only a comment }", ""}, {}, 500},
        // Mac mode hands every message over in three-byte groups, the last one filled with
        // Active Sensing; all of them belong to the one step.
        PlanCase{"MacModeGroupsOfThree",
                 "Pirrow",
                 PlatformMode::Mac,
                 {"F0 00 00 50 04 02 40 7F 00 F7"},
                 {{0, {"F0 00 00", "50 04 02", "40 7F 00", "F7 FE FE"}}},
                 500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransmissionPlanResume, LeavesOutTheEarlierStepsAndKeepsThePace) {
    const TransmissionPlan plan =
        planTransmission({"F0 00 00 50 04 02 40 7F 00 F7", "B0 07 00", "90 3C 40", "",
                          "F0 00 00 50 04 00 01 00 F7", "F0 00 00 50 04 05 F7"},
                         &parseLine, *findProduct("Pirrow"), PlatformMode::Windows);
    ASSERT_EQ(plan.steps.size(), 4u);
    const TransmissionPlan resumed = resumedAt(plan, 3);
    EXPECT_EQ(stepTexts(resumed), (std::vector<StepText>{{0, {"F0 00 00 50 04 00 01 00 F7"}},
                                                         {1333, {"F0 00 00 50 04 05 F7"}}}));
    EXPECT_EQ(resumed.portClosedAtMs, 1833);
    // Resumed at its first step, the whole pass goes out without the counting pause.
    EXPECT_EQ(resumedAt(plan, 1).steps.front().atMs, 0);
    EXPECT_EQ(resumedAt(plan, 1).portClosedAtMs, plan.portClosedAtMs - plan.steps.front().atMs);
}

// A port that takes what it is given and can be told to fail.
class PortLog final : public MidiOutput {
  public:
    std::vector<std::string> sent;
    bool failSends = false;
    std::vector<MidiPort> listPorts() override { return {{"USB MIDI", 2}}; }
    bool open(int) override { return m_open = true; }
    bool sendShort(const Bytes& m) override { return take("short " + hexLine(m)); }
    bool sendLong(const Bytes& m) override { return take("long " + hexLine(m)); }
    bool close() override {
        m_open = false;
        return true;
    }
    bool isOpen() const override { return m_open; }

  private:
    bool take(const std::string& what) {
        if (failSends) {
            return false;
        }
        sent.push_back(what);
        return true;
    }
    bool m_open = false;
};

TEST(StepRecorder, HoldsBackTheStepsTheUnitHasAndRecordsOnlyWhatWentOut) {
    PortLog port;
    StepRecorder recorder(&port);
    recorder.holdBackSteps(1);
    EXPECT_EQ(recorder.listPorts(), port.listPorts());
    ASSERT_TRUE(recorder.open(2));
    recorder.beginCall(0);
    EXPECT_TRUE(recorder.sendLong({0xF0, 0x01, 0xF7}));
    recorder.beginCall(10);
    recorder.beginCall(20);  // a call that sent nothing opens no step
    EXPECT_TRUE(recorder.sendLong({0xF0, 0x02, 0xF7}));
    EXPECT_TRUE(recorder.sendShort({0xB0, 0x07, 0x00}));
    port.failSends = true;
    recorder.beginCall(30);
    EXPECT_FALSE(recorder.sendLong({0xF0, 0x03, 0xF7}));

    EXPECT_EQ(port.sent, (std::vector<std::string>{"long F0 02 F7", "short B0 07 00"}));
    ASSERT_EQ(recorder.steps().size(), 2u);
    EXPECT_EQ(recorder.steps()[0], (SentStep{0, {{0xF0, 0x01, 0xF7}}}));
    EXPECT_EQ(recorder.steps()[1], (SentStep{20, {{0xF0, 0x02, 0xF7}, {0xB0, 0x07, 0x00}}}));
}

}  // namespace
}  // namespace corlinth

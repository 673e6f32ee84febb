#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "gui/midi/PreciseTransmissionTimers.h"

namespace corlinth::gui {
namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A firing that does its work on the real clock: it may hand a message over, may restart its
// timer with another interval, and then works on for a while (the window brought up to date).
struct FiringCase {
    const char* name;
    bool handsOver;
    std::optional<int> restartMs;  // restarts its own timer with this interval
    int workMs;                    // after the hand-over
    int pauseMs;                   // the pause the next firing keeps, counted from
                                   // the hand-over (from the start of the work without one)
};

class PreciseTimerFiring : public ::testing::TestWithParam<FiringCase> {};

// The step timer at 250 ms, its firings working 150 ms each. A pause counts from the hand-over:
// it is never shorter than the interval, and the work after the hand-over does not lengthen
// it. A firing that hands nothing over counts from its end. (Real time on a shared machine:
// the upper bounds leave room for a late firing, and still fall short of interval plus work.)
TEST_P(PreciseTimerFiring, CountsThePauseFromTheHandOver) {
    const FiringCase& c = GetParam();
    constexpr int kIntervalMs = 250;
    constexpr int kFirings = 3;
    PreciseTransmissionTimers timers;
    std::vector<Clock::time_point> firings;
    std::vector<Clock::time_point> handedOver;
    timers.setHandler([&](TransmissionTimer timer) {
        firings.push_back(Clock::now());
        if (firings.size() == kFirings) {
            timers.stop(timer);
            return;
        }
        handedOver.push_back(Clock::now());
        if (c.handsOver) {
            timers.handedOver();
        }
        if (c.restartMs) {
            timers.start(timer, *c.restartMs);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(c.workMs));
    });
    timers.start(TransmissionTimer::Step, kIntervalMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return firings.size() == kFirings; }, 5000));
    EXPECT_FALSE(timers.isRunning(TransmissionTimer::Step));
    for (std::size_t k = 0; k + 1 < kFirings; ++k) {
        const double pause = msBetween(handedOver[k], firings[k + 1]);
        EXPECT_GE(pause, c.pauseMs) << "after firing " << k;
        EXPECT_LT(pause, c.pauseMs + 110) << "after firing " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PreciseTimerFiring,
    ::testing::Values(FiringCase{"HandsOver", true, std::nullopt, 150, 250},
                      FiringCase{"HandsOverAndRestartsAt200", true, 200, 150, 200},
                      FiringCase{"WorkLongerThanTheInterval", true, std::nullopt, 300, 300},
                      FiringCase{"HandsNothingOver", false, std::nullopt, 150, 400}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corlinth::gui

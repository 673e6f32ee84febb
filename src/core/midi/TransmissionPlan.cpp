/*
 * Works out what a transmission would send and when, without a port or real clock. A StepRecorder
 * with no output takes the bytes, a quiet view takes the window's work, and a VirtualClock runs
 * the timers until none is left. Each firing is marked as a new call, so the messages of one tick
 * form one step. resumedAt cuts a plan to begin at a given step.
 */
#include "core/midi/TransmissionPlan.h"

#include <limits>

#include "core/midi/TransmissionEngine.h"
#include "core/midi/VirtualClock.h"

namespace corlinth {
namespace {

// Any port name will do: the engine only asks that one is chosen.
const MidiPort kPlanPort{"plan", 0};

}  // namespace

TransmissionSource TransmissionSource::text(std::vector<std::string> lines,
                                            MessageExtractor::LineParser parser) {
    TransmissionSource source;
    source.lines = std::move(lines);
    source.parser = std::move(parser);
    return source;
}

TransmissionSource TransmissionSource::structured(std::vector<std::optional<Bytes>> steps,
                                                  StructuredProfile profile) {
    TransmissionSource source;
    source.structuredSteps = std::move(steps);
    source.profile = profile;
    return source;
}

// Structured steps, when set, win over any lines.
void TransmissionSource::loadInto(TransmissionEngine& engine) const {
    if (structuredSteps) {
        engine.setStructuredSteps(*structuredSteps, profile);
    } else {
        engine.setTextDocument(lines, parser);
    }
}

TransmissionPlan planTransmission(std::vector<std::string> lines,
                                  const MessageExtractor::LineParser& parser,
                                  const ProductRecord& product, PlatformMode mode) {
    return planTransmission(TransmissionSource::text(std::move(lines), parser), product, mode);
}

TransmissionPlan planTransmission(const TransmissionSource& source, const ProductRecord& product,
                                  PlatformMode mode) {
    StepRecorder recorder;
    QuietTransmissionView view;
    VirtualClock clock;
    TransmissionEngine engine(recorder, clock, view, product, mode);
    TransmissionPlan plan;
    clock.setHandler([&](TransmissionTimer timer) {
        recorder.beginCall(clock.now());
        engine.timerFired(timer);
        // This is recorded after the engine has closed the port, so the plan keeps the time of the
        // last close.
        if (timer == TransmissionTimer::Close) {
            plan.portClosedAtMs = clock.now();
        }
    });
    source.loadInto(engine);
    // The press is a call too, so the first text message, which the press sends at once, opens its
    // own step.
    recorder.beginCall(clock.now());
    engine.press(kPlanPort);
    // Every pass ends: the document is finite and every tick takes a step from it.
    clock.runUntilIdle(std::numeric_limits<std::int64_t>::max() / 2);
    plan.steps = recorder.steps();
    return plan;
}

TransmissionPlan resumedAt(const TransmissionPlan& plan, std::size_t step) {
    // Steps are counted from 1. For example, resumedAt(plan, 3) keeps the zero-based steps 2
    // onward, and step 2's time becomes 0. Step 0 wraps, and at() throws std::out_of_range.
    const std::int64_t start = plan.steps.at(step - 1).atMs;
    TransmissionPlan resumed;
    resumed.steps.assign(plan.steps.begin() + static_cast<std::ptrdiff_t>(step - 1),
                         plan.steps.end());
    for (SentStep& s : resumed.steps) {
        s.atMs -= start;
    }
    resumed.portClosedAtMs = plan.portClosedAtMs - start;
    return resumed;
}

}  // namespace corlinth

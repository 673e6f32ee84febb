#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/app/FixedTexts.h"
#include "core/app/ProductRegistry.h"
#include "core/document/Extraction.h"
#include "core/midi/StepRecorder.h"

namespace corlinth {

// What "Transmit Settings" does with a text document, found by running the transmission engine
// itself in virtual time against a port that takes everything: each step with the time it goes
// out (from the press) and the bytes the port receives. The command-line tool prints and
// exports from it, so that it cannot disagree with the window.
struct TransmissionPlan {
    std::vector<SentStep> steps;
    // When the port is closed again after the last step: how long the whole press takes.
    std::int64_t portClosedAtMs = 0;
};

TransmissionPlan planTransmission(std::vector<std::string> lines,
                                  const MessageExtractor::LineParser& parser,
                                  const ProductRecord& product, PlatformMode mode);

// A transmission resumed at step `step` (counted from 1) after an interruption: the unit keeps
// what it stored, so the earlier steps are left out, step `step` goes out at the press and the
// rest follow at the pace of the whole pass. Its times count from that press. Requires
// 1 <= step <= plan.steps.size().
TransmissionPlan resumedAt(const TransmissionPlan& plan, std::size_t step);

}  // namespace corlinth

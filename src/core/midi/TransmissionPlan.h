#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/app/FixedTexts.h"
#include "core/app/ProductRegistry.h"
#include "core/document/Extraction.h"
#include "core/document/SettingLine.h"
#include "core/midi/StepRecorder.h"
#include "core/midi/StructuredProfile.h"
#include "core/midi/TransmissionView.h"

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

// A window that shows nothing and never has a message up: what a transmission that is only
// worked out, not watched, reports to.
class QuietTransmissionView final : public TransmissionView {
  public:
    bool messageBoxVisible() const override { return false; }
    void setButtonCaption(std::string_view) override {}
    void showNotice(NoticeKind, std::string_view) override {}
    void highlightLine(const LineSelection&) override {}
    void caretToStart() override {}
    void caretToEnd() override {}
    void focusWindow() override {}
};

class TransmissionEngine;

// What a transmission window is given when it opens: a text document's lines with the
// product's reading of them, or a structured editor's steps with their pacing.
struct TransmissionSource {
    std::vector<std::string> lines;
    MessageExtractor::LineParser parser = &parseLine;
    std::optional<std::vector<std::optional<Bytes>>> structuredSteps;
    StructuredProfile profile;

    static TransmissionSource text(std::vector<std::string> lines,
                                   MessageExtractor::LineParser parser);
    static TransmissionSource structured(std::vector<std::optional<Bytes>> steps,
                                         StructuredProfile profile);
    // Hands the document to the engine, as the window does when it opens.
    void loadInto(TransmissionEngine& engine) const;
};

TransmissionPlan planTransmission(const TransmissionSource& source, const ProductRecord& product,
                                  PlatformMode mode);
TransmissionPlan planTransmission(std::vector<std::string> lines,
                                  const MessageExtractor::LineParser& parser,
                                  const ProductRecord& product, PlatformMode mode);

// A transmission resumed at step `step` (counted from 1) after an interruption: the unit keeps
// what it stored, so the earlier steps are left out, step `step` goes out at the press and the
// rest follow at the pace of the whole pass. Its times count from that press. Requires
// 1 <= step <= plan.steps.size().
TransmissionPlan resumedAt(const TransmissionPlan& plan, std::size_t step);

}  // namespace corlinth

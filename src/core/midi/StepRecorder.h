#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/document/Bytes.h"
#include "core/midi/MidiOutput.h"

namespace corlinth {

// One step of a transmission: the messages the port received in one tick of the engine.
struct SentStep {
    std::int64_t atMs = 0;        // the driver's time when the tick came
    std::vector<Bytes> messages;  // each as handed to the port
    bool operator==(const SentStep&) const = default;
};

// A MIDI output that passes everything on to another one (or, without one, takes every message
// as a port would) and groups what is sent into the steps of the transmission. The engine sends
// a step's messages within one call, so the driver marks each call it makes into the engine
// with beginCall(); the first message sent after the mark opens a new step.
//
// A transmission resumed after an interruption runs the whole pass but keeps the steps the unit
// already has from the port: those are recorded as if sent, and nothing of them is passed on.
class StepRecorder final : public MidiOutput {
  public:
    explicit StepRecorder(MidiOutput* forwardTo = nullptr) : m_forwardTo(forwardTo) {}

    // The driver is about to call the engine, at this time.
    void beginCall(std::int64_t nowMs) {
        m_callOpen = true;
        m_nowMs = nowMs;
    }
    // The first `count` steps are not passed on.
    void holdBackSteps(std::size_t count) { m_heldBack = count; }

    const std::vector<SentStep>& steps() const { return m_steps; }

    std::vector<MidiPort> listPorts() override;
    bool open(int portId) override;
    bool sendShort(const Bytes& message) override;
    bool sendLong(const Bytes& message) override;
    bool close() override;
    bool isOpen() const override;

  private:
    bool send(const Bytes& message, bool isLong);

    MidiOutput* m_forwardTo;
    bool m_open = false;
    bool m_callOpen = false;
    std::int64_t m_nowMs = 0;
    std::size_t m_heldBack = 0;
    std::vector<SentStep> m_steps;
};

}  // namespace corlinth

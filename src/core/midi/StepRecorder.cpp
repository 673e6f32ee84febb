/*
 * Forwards each port call to the wrapped output when there is one, and otherwise acts as a port
 * that takes everything. Both sends go through send(), which groups the messages that got through
 * into steps stamped with the time of the last beginCall().
 */
#include "core/midi/StepRecorder.h"

namespace corlinth {

std::vector<MidiPort> StepRecorder::listPorts() {
    return m_forwardTo ? m_forwardTo->listPorts() : std::vector<MidiPort>{};
}

bool StepRecorder::open(int portId) {
    m_open = m_forwardTo ? m_forwardTo->open(portId) : true;
    return m_open;
}

bool StepRecorder::sendShort(const Bytes& message) {
    return send(message, false);
}

bool StepRecorder::sendLong(const Bytes& message) {
    return send(message, true);
}

bool StepRecorder::close() {
    m_open = false;
    return m_forwardTo ? m_forwardTo->close() : true;
}

bool StepRecorder::isOpen() const {
    return m_forwardTo ? m_forwardTo->isOpen() : m_open;
}

// Only what reached the port counts: a message that failed is not part of any step.
bool StepRecorder::send(const Bytes& message, bool isLong) {
    const bool opensStep = m_callOpen || m_steps.empty();
    const std::size_t step = opensStep ? m_steps.size() : m_steps.size() - 1;
    // With holdBackSteps(2), steps 0 and 1 are recorded without being forwarded, so their sends
    // cannot fail.
    if (m_forwardTo != nullptr && step >= m_heldBack &&
        !(isLong ? m_forwardTo->sendLong(message) : m_forwardTo->sendShort(message))) {
        return false;
    }
    if (opensStep) {
        m_callOpen = false;
        m_steps.push_back({m_nowMs, {}});
    }
    m_steps.back().messages.push_back(message);
    return true;
}

}  // namespace corlinth

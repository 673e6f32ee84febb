#pragma once

#include <cstddef>

namespace corlinth {

// The timers that pace a transmission and the firmware update.
enum class TransmissionTimer {
    Step,        // sends the next step; its interval changes during a pass
    Completion,  // 400 ms after a pass: shows the completion text
    Caption,     // 3000 ms later: restores the button caption
    Close,       // 500 ms after a pass: closes the port
    Firmware,    // 50 ms: the firmware update sequence
};
inline constexpr std::size_t kTransmissionTimerCount = 5;

// Runs the engine's timers: a QTimer per timer in the window, a steady clock in the
// command-line tool, virtual time in the tests and the dry run.
//
// The pause a unit gets is what matters, so a timer's next firing counts from the moment its
// firing handed its last message to the port (handedOver), not from the end of the firing: the
// work that follows the sending in a tick (reading the next message, bringing the window up to
// date) does not lengthen the pause, and a late firing moves the later ones along instead of
// shortening the pause after it. A firing that hands nothing over counts its next pause from
// its end; a timer started outside a firing counts from its start.
class TransmissionTimers {
  public:
    virtual ~TransmissionTimers() = default;

    // Starts a repeating timer, or restarts it when it runs: it fires every `intervalMs` from
    // now on, until it is stopped. Each firing is handed to TransmissionEngine::timerFired.
    // Restarted from within its own firing, the new interval counts as above.
    virtual void start(TransmissionTimer timer, int intervalMs) = 0;
    virtual void stop(TransmissionTimer timer) = 0;
    // A message has just been handed to the port.
    virtual void handedOver() = 0;
};

}  // namespace corlinth

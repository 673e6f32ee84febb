#pragma once

#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/midi/TransmissionTimers.h"

namespace corlinth::cli {

// Runs the transmission timers on the steady clock, for a real transmission from the command
// line. A timer fires no earlier than its interval after it was started, or after its last
// firing handed its last message to the port (after the end of that firing when it handed
// nothing over), so a late firing (a slow port, a busy computer) never shortens the pause the
// unit gets after it, and the printing that follows a step does not lengthen it.
class SteadyTimers final : public TransmissionTimers {
  public:
    using Handler = std::function<void(TransmissionTimer)>;
    enum class Wait { Fired, Idle, Interrupted };

    SteadyTimers();

    // Usually the engine's timerFired.
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    void start(TransmissionTimer timer, int intervalMs) override;
    void stop(TransmissionTimer timer) override;
    void handedOver() override;

    // Milliseconds since the clock was made, skips included.
    std::int64_t nowMs() const;

    // Waits for the running timer due first and fires it. With `skip` the clock jumps to the
    // deadline at once instead of waiting for it (a resumed transmission passes over the steps
    // the unit has). Returns Idle when no timer runs, Interrupted as soon as `interrupted`
    // becomes non-zero while waiting.
    Wait fireNext(bool skip, const volatile std::sig_atomic_t& interrupted);

  private:
    using Clock = std::chrono::steady_clock;
    struct Slot {
        bool running = false;
        Clock::duration interval{};
        Clock::time_point due{};
        std::uint64_t order = 0;  // among equal deadlines, the earlier started fires first
    };
    Clock::time_point now() const { return Clock::now() + m_skipped; }
    Slot* next();

    std::array<Slot, kTransmissionTimerCount> m_slots;
    Clock::time_point m_start;
    Clock::duration m_skipped{};
    std::uint64_t m_order = 0;
    Handler m_handler;
    const Slot* m_firing = nullptr;                   // the timer whose firing runs
    std::optional<Clock::time_point> m_handedOverAt;  // its last hand-over to the port
};

}  // namespace corlinth::cli

#include "cli/SteadyTimers.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace corlinth::cli {
namespace {

// How long a wait goes without looking at the interrupt flag: Ctrl-C is answered this soon.
constexpr auto kInterruptPoll = std::chrono::milliseconds(20);

}  // namespace

SteadyTimers::SteadyTimers() : m_start(Clock::now()) {}

void SteadyTimers::start(TransmissionTimer timer, int intervalMs) {
    Slot& slot = m_slots[static_cast<std::size_t>(timer)];
    slot.running = true;
    slot.interval = std::chrono::milliseconds(std::max(intervalMs, 1));
    slot.due = now() + slot.interval;  // the firing timer's is set again once it is done
    slot.order = ++m_order;
}

void SteadyTimers::stop(TransmissionTimer timer) {
    m_slots[static_cast<std::size_t>(timer)].running = false;
}

void SteadyTimers::handedOver() {
    if (m_firing != nullptr) {
        m_handedOverAt = now();
    }
}

std::int64_t SteadyTimers::nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(now() - m_start).count();
}

SteadyTimers::Slot* SteadyTimers::next() {
    Slot* first = nullptr;
    for (Slot& slot : m_slots) {
        if (slot.running && (first == nullptr || slot.due < first->due ||
                             (slot.due == first->due && slot.order < first->order))) {
            first = &slot;
        }
    }
    return first;
}

SteadyTimers::Wait SteadyTimers::fireNext(bool skip,
                                          const volatile std::sig_atomic_t& interrupted) {
    Slot* slot = next();
    if (slot == nullptr) {
        return Wait::Idle;
    }
    if (skip) {
        m_skipped += std::max(slot->due - now(), Clock::duration::zero());
    }
    for (Clock::time_point t = now(); t < slot->due; t = now()) {
        if (interrupted != 0) {
            return Wait::Interrupted;
        }
        std::this_thread::sleep_until(std::min(slot->due, t + kInterruptPoll) - m_skipped);
    }
    slot->order = ++m_order;
    const Slot* outer = std::exchange(m_firing, slot);
    const std::optional<Clock::time_point> outerHandedOver = std::exchange(m_handedOverAt, {});
    if (m_handler) {
        m_handler(static_cast<TransmissionTimer>(slot - m_slots.data()));
    }
    // The next firing counts from the hand-over, not from the deadline: a late tick moves the
    // later ones along instead of bringing the next one closer.
    if (slot->running) {
        slot->due = m_handedOverAt.value_or(now()) + slot->interval;
    }
    m_firing = outer;
    m_handedOverAt = outerHandedOver;
    return Wait::Fired;
}

}  // namespace corlinth::cli

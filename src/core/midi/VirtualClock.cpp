#include "core/midi/VirtualClock.h"

#include <algorithm>
#include <utility>

namespace corlinth {

void VirtualClock::start(TransmissionTimer timer, int intervalMs) {
    Slot& slot = m_slots[static_cast<std::size_t>(timer)];
    slot.running = true;
    slot.intervalMs = std::max(intervalMs, 1);  // a zero interval would never let time move
    slot.due = m_now + slot.intervalMs;         // the firing timer's is set again once it is done
    slot.order = ++m_order;
}

void VirtualClock::stop(TransmissionTimer timer) {
    m_slots[static_cast<std::size_t>(timer)].running = false;
}

void VirtualClock::handedOver() {
    if (m_firing != nullptr) {
        m_handedOverAt = m_now;
    }
}

bool VirtualClock::isRunning(TransmissionTimer timer) const {
    return m_slots[static_cast<std::size_t>(timer)].running;
}

VirtualClock::Slot* VirtualClock::next() {
    Slot* first = nullptr;
    for (Slot& slot : m_slots) {
        if (slot.running && (first == nullptr || slot.due < first->due ||
                             (slot.due == first->due && slot.order < first->order))) {
            first = &slot;
        }
    }
    return first;
}

void VirtualClock::fire(Slot& slot) {
    // Late when the work of an earlier firing ran past its deadline.
    m_now = std::max(m_now, slot.due);
    slot.order = ++m_order;
    const Slot* outer = std::exchange(m_firing, &slot);
    const std::optional<std::int64_t> outerHandedOver = std::exchange(m_handedOverAt, {});
    if (m_handler) {
        m_handler(static_cast<TransmissionTimer>(&slot - m_slots.data()));
    }
    // The handler may have stopped the timer or restarted it with another interval.
    if (slot.running) {
        slot.due = m_handedOverAt.value_or(m_now) + slot.intervalMs;
    }
    m_firing = outer;
    m_handedOverAt = outerHandedOver;
}

void VirtualClock::advanceBy(std::int64_t ms) {
    const std::int64_t end = m_now + ms;
    for (Slot* slot = next(); slot != nullptr && slot->due <= end; slot = next()) {
        fire(*slot);
    }
    m_now = std::max(m_now, end);
}

bool VirtualClock::runUntilIdle(std::int64_t limitMs) {
    const std::int64_t end = m_now + limitMs;
    for (Slot* slot = next(); slot != nullptr; slot = next()) {
        if (slot->due > end) {
            m_now = std::max(m_now, end);
            return false;
        }
        fire(*slot);
    }
    return true;
}

}  // namespace corlinth

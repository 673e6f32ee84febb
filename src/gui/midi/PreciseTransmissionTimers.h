#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

#include "core/midi/TransmissionTimers.h"

namespace corlinth::gui {

// The transmission engine's timers as one QTimer of type Qt::PreciseTimer each.
//
// The units need at least the pause they are given between two messages, so every interval
// counts from the end of the firing before it: a timer is armed afresh, from now, once the
// handler of its firing has returned (and with it the sending of that tick), rather than
// running on a fixed grid, where a late tick would be followed by a short gap. A timer the
// handler restarts with a new interval takes that interval from the same moment.
class PreciseTransmissionTimers final : public QObject, public TransmissionTimers {
    Q_OBJECT
  public:
    using Handler = std::function<void(TransmissionTimer)>;

    explicit PreciseTransmissionTimers(QObject* parent = nullptr);

    // Usually the engine's timerFired.
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    void start(TransmissionTimer timer, int intervalMs) override;
    void stop(TransmissionTimer timer) override;

    bool isRunning(TransmissionTimer timer) const;
    int intervalMs(TransmissionTimer timer) const;

  private:
    struct Slot {
        QTimer* timer = nullptr;
        bool running = false;
        int intervalMs = 0;
    };
    void fired(TransmissionTimer timer);
    Slot& slot(TransmissionTimer timer) { return m_slots[static_cast<std::size_t>(timer)]; }
    const Slot& slot(TransmissionTimer timer) const {
        return m_slots[static_cast<std::size_t>(timer)];
    }

    std::array<Slot, kTransmissionTimerCount> m_slots;
    Handler m_handler;
    std::optional<TransmissionTimer> m_firing;  // the timer whose handler runs
};

}  // namespace corlinth::gui

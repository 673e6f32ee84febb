#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

#include "core/midi/TransmissionTimers.h"

namespace corlinth::gui {

// The transmission engine's timers as one QTimer of type Qt::PreciseTimer each.
//
// The units need at least the pause they are given between two messages, so an interval
// counts from the moment the firing before it handed its last message to the port (or from
// the end of that firing, when it handed nothing over): a firing timer is armed afresh at each
// hand-over, or once its handler has returned, rather than running on a fixed grid, where a
// late tick would be followed by a short gap. A timer the handler restarts with a new interval
// takes that interval from the same moment.
class PreciseTransmissionTimers final : public QObject, public TransmissionTimers {
    Q_OBJECT
  public:
    using Handler = std::function<void(TransmissionTimer)>;

    explicit PreciseTransmissionTimers(QObject* parent = nullptr);

    // Usually the engine's timerFired.
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    void start(TransmissionTimer timer, int intervalMs) override;
    void stop(TransmissionTimer timer) override;
    void handedOver() override;

    bool isRunning(TransmissionTimer timer) const;
    int intervalMs(TransmissionTimer timer) const;

  private:
    struct Slot {
        QTimer* timer = nullptr;
        bool running = false;
        int intervalMs = 0;
        // The interval the running QTimer stands for counted from the firing's hand-over, or
        // 0 when it was armed otherwise.
        int armedFromHandOverMs = 0;
    };
    void fired(TransmissionTimer timer);
    void armAfterHandOver(Slot& s);
    Slot& slot(TransmissionTimer timer) { return m_slots[static_cast<std::size_t>(timer)]; }
    const Slot& slot(TransmissionTimer timer) const {
        return m_slots[static_cast<std::size_t>(timer)];
    }

    std::array<Slot, kTransmissionTimerCount> m_slots;
    Handler m_handler;
    std::optional<TransmissionTimer> m_firing;  // the timer whose handler runs
    QElapsedTimer m_sinceHandedOver;            // valid once the firing has handed over
};

}  // namespace corlinth::gui

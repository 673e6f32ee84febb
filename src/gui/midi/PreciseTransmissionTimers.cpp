#include "gui/midi/PreciseTransmissionTimers.h"

#include <algorithm>
#include <utility>

namespace corlinth::gui {
namespace {

constexpr std::array<const char*, kTransmissionTimerCount> kTimerNames{
    "StepTimer", "CompletionTimer", "CaptionTimer", "CloseTimer", "FirmwareTimer"};

}  // namespace

PreciseTransmissionTimers::PreciseTransmissionTimers(QObject* parent) : QObject(parent) {
    for (std::size_t i = 0; i < kTransmissionTimerCount; ++i) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(kTimerNames[i]));
        timer->setTimerType(Qt::PreciseTimer);
        timer->setSingleShot(true);
        const auto which = static_cast<TransmissionTimer>(i);
        connect(timer, &QTimer::timeout, this, [this, which] { fired(which); });
        m_slots[i].timer = timer;
    }
}

void PreciseTransmissionTimers::start(TransmissionTimer timer, int intervalMs) {
    Slot& s = slot(timer);
    s.running = true;
    s.intervalMs = intervalMs;
    if (m_firing != timer) {
        s.armedFromHandOverMs = 0;
        s.timer->start(intervalMs);
    } else if (m_sinceHandedOver.isValid() &&
               !(s.timer->isActive() && s.armedFromHandOverMs == intervalMs)) {
        // Armed at the hand-over already for this very interval, it is left alone: arming it
        // again would count from now, in whole milliseconds.
        armAfterHandOver(s);
    }
    // Otherwise the firing timer is armed once its handler is done.
}

void PreciseTransmissionTimers::stop(TransmissionTimer timer) {
    Slot& s = slot(timer);
    s.running = false;
    s.timer->stop();
}

void PreciseTransmissionTimers::handedOver() {
    if (!m_firing) {
        return;
    }
    m_sinceHandedOver.start();
    // Armed at this very moment for the whole interval: nothing is lost to rounding.
    Slot& s = slot(*m_firing);
    if (s.running) {
        s.armedFromHandOverMs = s.intervalMs;
        s.timer->start(s.intervalMs);
    }
}

// What is left of the interval after the hand-over, in whole milliseconds rounded up: never a
// pause shorter than the interval.
void PreciseTransmissionTimers::armAfterHandOver(Slot& s) {
    const qint64 spentMs = m_sinceHandedOver.nsecsElapsed() / 1'000'000;
    s.armedFromHandOverMs = s.intervalMs;
    s.timer->start(static_cast<int>(std::max<qint64>(s.intervalMs - spentMs, 0)));
}

bool PreciseTransmissionTimers::isRunning(TransmissionTimer timer) const {
    return slot(timer).running;
}

int PreciseTransmissionTimers::intervalMs(TransmissionTimer timer) const {
    return slot(timer).intervalMs;
}

void PreciseTransmissionTimers::fired(TransmissionTimer timer) {
    if (!slot(timer).running) {
        return;
    }
    const std::optional<TransmissionTimer> outer = std::exchange(m_firing, timer);
    const QElapsedTimer outerHandedOver = std::exchange(m_sinceHandedOver, QElapsedTimer());
    if (m_handler) {
        m_handler(timer);
    }
    Slot& s = slot(timer);
    if (s.running && !s.timer->isActive()) {
        if (m_sinceHandedOver.isValid()) {
            armAfterHandOver(s);
        } else {
            s.armedFromHandOverMs = 0;
            s.timer->start(s.intervalMs);
        }
    }
    m_firing = outer;
    m_sinceHandedOver = outerHandedOver;
}

}  // namespace corlinth::gui

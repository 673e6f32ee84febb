#include "gui/midi/PreciseTransmissionTimers.h"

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
    // The firing timer is armed once its handler is done.
    if (m_firing != timer) {
        s.timer->start(intervalMs);
    }
}

void PreciseTransmissionTimers::stop(TransmissionTimer timer) {
    Slot& s = slot(timer);
    s.running = false;
    s.timer->stop();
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
    const std::optional<TransmissionTimer> outer = m_firing;
    m_firing = timer;
    if (m_handler) {
        m_handler(timer);
    }
    m_firing = outer;
    Slot& s = slot(timer);
    if (s.running) {
        s.timer->start(s.intervalMs);
    }
}

}  // namespace corlinth::gui

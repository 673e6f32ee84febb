#include "cli/LiveTransmission.h"

#include <csignal>

#include "cli/CliTexts.h"
#include "cli/SteadyTimers.h"
#include "core/midi/StepRecorder.h"
#include "core/midi/TransmissionEngine.h"
#include "core/midi/TransmissionTexts.h"

namespace corlinth::cli {
namespace {

volatile std::sig_atomic_t gInterrupted = 0;

extern "C" void onInterrupt(int) {
    gInterrupted = 1;
}

// Ctrl-C is the second press while this lives; afterwards it ends the tool as usual again.
class InterruptAsPress {
  public:
    InterruptAsPress() : m_previous(std::signal(SIGINT, &onInterrupt)) { gInterrupted = 0; }
    ~InterruptAsPress() { std::signal(SIGINT, m_previous); }
    InterruptAsPress(const InterruptAsPress&) = delete;
    InterruptAsPress& operator=(const InterruptAsPress&) = delete;

  private:
    void (*m_previous)(int);
};

// The transmission window on a terminal: the completion and the messages are printed, and a
// message "stays open" for the rest of the run, so the engine ends the pass on it as it does
// under the message box.
class ConsoleView final : public TransmissionView {
  public:
    ConsoleView(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}

    bool noticeShown() const { return m_noticeShown; }

    bool messageBoxVisible() const override { return m_noticeShown; }
    void setButtonCaption(std::string_view caption) override {
        if (caption == transmissionTexts::transmitComplete) {
            m_out << cliTexts::transmitComplete << std::endl;
        }
    }
    void showNotice(NoticeKind, std::string_view text) override {
        m_err << text << std::endl;
        m_noticeShown = true;
    }
    void highlightLine(const LineSelection&) override {}
    void caretToStart() override {}
    void caretToEnd() override {}
    void focusWindow() override {}

  private:
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_noticeShown = false;
};

// Until the port is closed again; the caption's return 3 s after the completion does not
// keep the tool waiting.
bool engineBusy(const TransmissionEngine& engine) {
    using T = TransmissionTimer;
    return engine.isTransmitting() || engine.isTimerRunning(T::Step) ||
           engine.isTimerRunning(T::Completion) || engine.isTimerRunning(T::Close);
}

}  // namespace

int transmit(MidiOutput& output, const MidiPort& chosen, const LiveTransmission& transmission,
             std::ostream& out, std::ostream& err) {
    const std::size_t heldBack = transmission.fromStep ? *transmission.fromStep - 1 : 0;
    StepRecorder recorder(&output);
    recorder.holdBackSteps(heldBack);
    ConsoleView view(out, err);
    SteadyTimers timers;
    TransmissionEngine engine(recorder, timers, view, *transmission.record, transmission.mode);
    transmission.source.loadInto(engine);

    std::size_t reported = 0;
    const auto reportSteps = [&] {
        for (; reported < recorder.steps().size(); ++reported) {
            if (reported >= heldBack) {
                out << cliTexts::sending(reported + 1, transmission.totalSteps) << std::endl;
            }
        }
    };
    timers.setHandler([&](TransmissionTimer timer) {
        recorder.beginCall(timers.nowMs());
        engine.timerFired(timer);
        reportSteps();
    });

    const InterruptAsPress interrupts;
    recorder.beginCall(timers.nowMs());
    engine.press(chosen);
    reportSteps();
    bool cancelled = false;
    while (engineBusy(engine)) {
        // A resumed transmission passes over the counting and the steps the unit has at once,
        // so that its first step goes out at the press.
        const bool skip = transmission.fromStep && recorder.steps().size() < *transmission.fromStep;
        const SteadyTimers::Wait wait = timers.fireNext(skip, gInterrupted);
        if (wait == SteadyTimers::Wait::Idle) {
            break;
        }
        if (wait == SteadyTimers::Wait::Interrupted) {
            gInterrupted = 0;
            // Only a running pass is cancelled: a press after it would start another one.
            if (!cancelled && engine.isTransmitting()) {
                cancelled = true;
                recorder.beginCall(timers.nowMs());
                engine.press(chosen);
            }
        }
    }
    if (cancelled) {
        err << cliTexts::cancelledAfter(recorder.steps().size(), transmission.totalSteps)
            << std::endl;
        return Failure;
    }
    return view.noticeShown() ? Failure : Success;
}

}  // namespace corlinth::cli

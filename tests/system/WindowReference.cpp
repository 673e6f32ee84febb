/*
 * Replays what the program's windows do with a document, in virtual time and with no device.
 * windowTransmission drives a TransmissionEngine against a VirtualClock and a port that records
 * each message with the clock's time, and the time the port closes. groups splits that record into
 * runs of equal time, which messagesText and dryRunText print in two formats. openedLines and
 * windowParser give the lines and the parser the way the editor reads them.
 */
#include "WindowReference.h"

#include "core/app/ProductRegistry.h"
#include "core/document/RtfReader.h"
#include "core/midi/TransmissionEngine.h"
#include "core/midi/TransmissionPlan.h"
#include "core/midi/VirtualClock.h"
#include "core/products/TextCatalogue.h"
#include "platform/FileService.h"

namespace corlinth::testing {
namespace {

// Every send succeeds and is stored with the virtual clock's current time, so the record shows the
// engine's pacing, not a device's.
class TimedPort final : public MidiOutput {
  public:
    TimedPort(const VirtualClock& clock, WindowTransmission& sent) : m_clock(clock), m_sent(sent) {}
    // The one port offered is the one windowTransmission presses with.
    std::vector<MidiPort> listPorts() override { return {{"USB MIDI", 1}}; }
    bool open(int) override { return m_open = true; }
    bool sendShort(const Bytes& m) override { return take(m); }
    bool sendLong(const Bytes& m) override { return take(m); }
    bool close() override {
        m_open = false;
        // Left at -1 in the record when the engine never closes the port.
        m_sent.closedAtMs = m_clock.now();
        return true;
    }
    bool isOpen() const override { return m_open; }

  private:
    bool take(const Bytes& m) {
        m_sent.messages.push_back({m_clock.now(), m});
        return true;
    }
    const VirtualClock& m_clock;
    WindowTransmission& m_sent;
    bool m_open = false;
};

// The messages in groups of equal times.
std::vector<std::vector<const SentMessage*>> groups(const WindowTransmission& sent) {
    std::vector<std::vector<const SentMessage*>> out;
    for (const SentMessage& m : sent.messages) {
        // Only neighbouring messages join a group: times 0, 0, 2333 give two groups, [0, 0] and
        // [2333]. The pointers point into sent.messages and hold only while it is unchanged.
        if (out.empty() || out.back().front()->atMs != m.atMs) {
            out.emplace_back();
        }
        out.back().push_back(&m);
    }
    return out;
}

}  // namespace

std::vector<std::string> openedLines(const std::string& path) {
    const std::optional<std::string> bytes = platform::readFile(path);
    // A file that cannot be read reaches the reader as empty input.
    return readDocumentFile(bytes.value_or("")).document.plainLines();
}

MessageExtractor::LineParser windowParser(std::string_view product) {
    return sendingParser(textCatalogue(product));
}

WindowTransmission windowTransmission(const std::vector<std::string>& lines,
                                      std::string_view product, PlatformMode mode) {
    WindowTransmission sent;
    VirtualClock clock;
    TimedPort port(clock, sent);
    QuietTransmissionView view;
    TransmissionEngine engine(port, clock, view, *findProduct(product), mode);
    // The clock hands each timer it fires back to the engine; set before the press and the run.
    clock.setHandler([&](TransmissionTimer timer) { engine.timerFired(timer); });
    engine.setTextDocument(lines, windowParser(product));
    engine.press({"USB MIDI", 1});
    // Returns once the clock has no timer left to fire.
    clock.runUntilIdle();
    return sent;
}

std::string messagesText(const WindowTransmission& sent) {
    std::string text;
    for (const auto& group : groups(sent)) {
        if (!text.empty()) {
            // Separator only between groups, never before the first or after the last.
            text += "--\n";
        }
        for (const SentMessage* m : group) {
            text += hexLine(m->bytes) + "\n";
        }
    }
    return text;
}

std::string dryRunText(const WindowTransmission& sent) {
    const auto all = groups(sent);
    std::string text;
    for (std::size_t k = 0; k < all.size(); ++k) {
        // Groups count from 1: two groups at 0 and 2333 ms print "Sending 1 of 2 at 0 ms" and
        // "Sending 2 of 2 at 2333 ms".
        text += "Sending " + std::to_string(k + 1) + " of " + std::to_string(all.size()) + " at " +
                std::to_string(all[k].front()->atMs) + " ms\n";
        for (const SentMessage* m : all[k]) {
            text += "  " + hexLine(m->bytes) + "\n";
        }
    }
    // The total is closedAtMs, -1 when the port was never closed.
    return text + "Total " + std::to_string(sent.closedAtMs) + " ms\n";
}

}  // namespace corlinth::testing

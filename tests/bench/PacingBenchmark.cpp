// Sends a 30-setting Pirrow document from the transmission window, offscreen, through RtMidi's
// JACK output to jack_midi_dump on a dummy JACK server, and prints for every pause between two
// steps the interval the engine scheduled and the one measured: when the program handed the
// messages to the port (steady clock), and when the port received them (the dump's frame
// times, which run on the dummy driver's clock). The units need at least the interval; what
// matters is how much the program adds to it.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "system/JackServer.h"
#include "system/ProgramRun.h"

namespace {

using namespace corlinth;

constexpr int kSettings = 30;

std::string hexByte(int value) {
    static const char* digits = "0123456789ABCDEF";
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it comes, also into a file
    if (!testing::JackServer::toolsInstalled()) {
        std::printf("jackd2 is not installed: nothing measured\n");
        return 0;
    }
    testing::JackServer server;
    if (!server.running()) {
        std::printf("the JACK server did not start: %s\n", server.failure().c_str());
        return 1;
    }
    testing::JackMidiDump dump(server, "corlinth-pacing");
    if (!dump.running()) {
        std::printf("jack_midi_dump did not start: %s\n", dump.failure().c_str());
        return 1;
    }
    testing::ProgramRun program(PlatformMode::Windows, MidiApi::Jack);
    if (!program.openProduct("Pirrow") || !program.choosePort(dump.portName())) {
        std::printf("the program did not reach its editor and the dump's port\n");
        return 1;
    }
    // Thirty Control Change settings, each a System Exclusive message of its own step.
    std::vector<std::string> lines;
    for (int i = 0; i < kSettings; ++i) {
        lines.push_back("F0 00 00 50 04 02 " + hexByte(i) + " 7F 00 F7");
        lines.push_back("{ setting " + std::to_string(i + 1) + " }");
        lines.push_back("");
    }
    program.setDocument(lines);
    program.editor().program();
    if (!testing::runEventsUntil([&] { return program.transport().isVisible(); }, 5000)) {
        std::printf("the transmission window did not open\n");
        return 1;
    }
    program.pressTransmit();
    // The first step goes at once, Pirrow's 2333 ms, then 1333 ms for each further one.
    const int expectedMs = 537 + 2333 + (kSettings - 2) * 1333;
    if (!testing::runEventsUntil([&] { return program.atRest(); }, expectedMs + 20000)) {
        std::printf("the pass did not end\n");
        return 1;
    }
    const std::vector<testing::HandedOver>& sent = program.midi.handedOver;
    const std::vector<testing::ReceivedMessage> received = dump.waitForMessages(kSettings, 15000);
    if (sent.size() != static_cast<std::size_t>(kSettings)) {
        std::printf("sent %zu of %d messages\n", sent.size(), kSettings);
        return 1;
    }
    // What the port got is shown as far as it got it: a stalled dummy server hands on the
    // rest late, or not before it is stopped.
    const std::size_t atPort = std::min(received.size(), sent.size());
    const double framesPerMs = testing::JackServer::sampleRate / 1000.0;
    std::printf("%d steps through JACK (dummy driver, %d frames a cycle at %d Hz)\n\n", kSettings,
                testing::JackServer::period, testing::JackServer::sampleRate);
    std::printf("%5s %10s %12s %10s %12s %10s\n", "gap", "scheduled", "handed over", "error",
                "at the port", "error");
    std::vector<double> handedErrors;
    std::vector<double> portErrors;
    for (int k = 1; k < kSettings; ++k) {
        const double scheduled = k == 1 ? 2333 : 1333;
        const double handed = testing::msBetween(sent[k - 1], sent[k]);
        handedErrors.push_back(handed - scheduled);
        if (static_cast<std::size_t>(k) >= atPort) {
            std::printf("%5d %8.0f ms %9.2f ms %+7.2f ms %12s\n", k, scheduled, handed,
                        handed - scheduled, "(not received)");
            continue;
        }
        const double port =
            static_cast<double>(received[k].frame - received[k - 1].frame) / framesPerMs;
        portErrors.push_back(port - scheduled);
        std::printf("%5d %8.0f ms %9.2f ms %+7.2f ms %9.2f ms %+7.2f ms\n", k, scheduled, handed,
                    handed - scheduled, port, port - scheduled);
    }
    const auto [handedLow, handedHigh] =
        std::minmax_element(handedErrors.begin(), handedErrors.end());
    std::printf("\nhanded over: median error %+.2f ms, smallest %+.2f ms, largest %+.2f ms\n",
                median(handedErrors), *handedLow, *handedHigh);
    if (!portErrors.empty()) {
        const auto [portLow, portHigh] = std::minmax_element(portErrors.begin(), portErrors.end());
        std::printf(
            "at the port: median error %+.2f ms, smallest %+.2f ms, largest %+.2f ms"
            " (%zu of %d messages received)\n",
            median(portErrors), *portLow, *portHigh, atPort, kSettings);
    }
    return 0;
}

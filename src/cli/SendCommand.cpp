/*
 * Implements the ports and send commands. runPorts prints the ports the transmission window would
 * offer. runSend reads the document, plans its transmission and checks --from against the step
 * count. It then either prints the plan as a dry run, or opens the chosen MIDI system, picks a
 * port and hands a LiveTransmission to transmit. Both commands settle the MIDI system first, so a
 * bad choice of system ends them with a usage error before any port is opened.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include "cli/CliTexts.h"
#include "cli/Commands.h"
#include "cli/DocumentInput.h"
#include "cli/LiveTransmission.h"
#include "core/app/CommandLine.h"
#include "core/midi/PortList.h"
#include "core/midi/TransmissionPlan.h"
#include "platform/RtMidiOutput.h"

namespace corlinth::cli {
namespace {

// The MIDI system as the program itself chooses it: --midi-api, else CORLINTH_MIDI_API, else
// the ALSA sequencer.
std::optional<MidiApi> chosenMidiApi(const Arguments& arguments, std::ostream& err) {
    // Only --midi-api goes into the parse, with the environment value passed alongside, so the
    // program's own command-line parser settles which one wins and rejects a name it does not
    // know.
    std::vector<std::string> options;
    if (arguments.midiApi) {
        options = {"--midi-api", *arguments.midiApi};
    }
    // An unset variable is passed on as an empty string.
    const char* variable = std::getenv(std::string(commandLine::midiApiVariable).c_str());
    const CommandLineParse parse = parseCommandLine(options, variable ? variable : "");
    if (!parse.error.empty()) {
        usageError(err, parse.error);
        return std::nullopt;
    }
    return parse.options.midiApi;
}

// The ports the transmission window offers, in its order.
std::vector<MidiPort> offeredPorts(MidiOutput& output) {
    const std::vector<MidiPort> found = output.listPorts();
    // The found ports go through the window's own list refresh, so the entries and their order
    // match what the window shows.
    return refreshmidioutputlist({}, found, {}, true).entries;
}

// The port --port names, by its name (the last of equal names, as the window picks) or by
// its index; the first port without --port. No port at all gives an empty choice, which the
// engine answers with the program's own message.
std::optional<MidiPort> choosePort(const std::vector<MidiPort>& ports,
                                   const std::optional<std::string>& wanted, std::ostream& err) {
    // Without --port an empty port list still yields a choice, a default MidiPort, so the send
    // goes on to the engine rather than failing here.
    if (!wanted) {
        return ports.empty() ? MidiPort{} : ports.front();
    }
    std::optional<MidiPort> chosen;
    // Every match overwrites the last, so with two ports named "Out" the later one is chosen.
    for (const MidiPort& port : ports) {
        if (port.name == *wanted) {
            chosen = port;
        }
    }
    if (!chosen) {
        // Ids are tried only when no name matched, so a port literally named "2" wins over the
        // port whose id is 2.
        for (const MidiPort& port : ports) {
            if (std::to_string(port.id) == *wanted) {
                chosen = port;
            }
        }
    }
    if (!chosen) {
        err << cliTexts::noSuchPort(*wanted) << '\n';
    }
    return chosen;
}

// Steps are numbered from firstStep, so a plan resumed with --from 3 of 10 steps prints its first
// step as "3 of 10"; each message follows as an indented hex line, and the time the port closes
// ends the output.
void printDryRun(const TransmissionPlan& plan, std::size_t firstStep, std::size_t total,
                 std::ostream& out) {
    for (std::size_t k = 0; k < plan.steps.size(); ++k) {
        out << cliTexts::sendingAt(firstStep + k, total, plan.steps[k].atMs) << '\n';
        for (const Bytes& message : plan.steps[k].messages) {
            out << "  " << hexLine(message) << '\n';
        }
    }
    out << cliTexts::totalTime(plan.portClosedAtMs) << '\n';
}

}  // namespace

int runPorts(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    const std::optional<MidiApi> api = chosenMidiApi(arguments, err);
    if (!api) {
        return UsageError;
    }
    platform::RtMidiOutput output(*api);
    // One line per port: its id, a tab, its name.
    for (const MidiPort& port : offeredPorts(output)) {
        out << port.id << '\t' << port.name << '\n';
    }
    return Success;
}

int runSend(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    const std::optional<MidiApi> api = chosenMidiApi(arguments, err);
    if (!api) {
        return UsageError;
    }
    int status = Success;
    // On failure the reader sets status itself, and that status is returned unchanged.
    std::optional<SendableDocument> document =
        readSendableDocument(arguments.product, arguments.files[0], err, status);
    if (!document) {
        return status;
    }
    const PlatformMode mode = arguments.macMode ? PlatformMode::Mac : PlatformMode::Windows;
    const TransmissionPlan plan = planTransmission(document->source, *document->record, mode);
    const std::size_t total = plan.steps.size();
    // --from equal to the step count is accepted; with 10 steps only --from 11 or higher fails.
    if (arguments.fromStep && *arguments.fromStep > total) {
        err << cliTexts::fromPastEnd(*arguments.fromStep, total) << '\n';
        return Failure;
    }
    // A dry run returns before any port is opened, so it needs no MIDI device; without --from the
    // numbering starts at 1.
    if (arguments.dryRun) {
        printDryRun(arguments.fromStep ? resumedAt(plan, *arguments.fromStep) : plan,
                    arguments.fromStep.value_or(1), total, out);
        return Success;
    }
    platform::RtMidiOutput output(*api);
    const std::optional<MidiPort> chosen = choosePort(offeredPorts(output), arguments.port, err);
    if (!chosen) {
        return Failure;
    }
    // The document is not used after this, so its source is moved into the transmission.
    LiveTransmission transmission{document->record, std::move(document->source), mode, total,
                                  arguments.fromStep};
    return transmit(output, *chosen, transmission, out, err);
}

}  // namespace corlinth::cli

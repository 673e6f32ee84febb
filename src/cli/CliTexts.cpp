/*
 * Builds the tool's own user-facing texts: the long --help description and short formatted lines
 * for progress, errors and the describe output. Most functions just join fixed words with numbers
 * through std::to_string. Only the help text consults the product table, through productNames, so
 * its product lists follow the registry. Nothing here writes to a stream. The describe lines end
 * in '\n' themselves, while the progress and error texts do not.
 */
#include "cli/CliTexts.h"

#include "core/app/ProductRegistry.h"
#include "core/document/EditorProfile.h"

namespace corlinth::cli::cliTexts {
namespace {

// The products the document commands take, and those that import version 1 files, as the
// product table has them.
std::string productNames(bool versionOneOnly, std::string_view separator) {
    // Names are joined in allProducts() order, with the separator only between names. One product
    // gives just its name, and none gives an empty string.
    std::string names;
    for (const ProductRecord& product : allProducts()) {
        // A product is listed only if it has an editor profile. With versionOneOnly, it must also
        // offer the version 1 import menu.
        if (editorProfile(product.displayName) == nullptr ||
            (versionOneOnly && !product.versionOneImportMenu)) {
            continue;
        }
        if (!names.empty()) {
            names += separator;
        }
        names += product.displayName;
    }
    return names;
}

}  // namespace

// The product list is spliced in twice: comma-separated as the products whose documents FILE may
// be, and '|'-separated as the accepted --product values of import-v1.
std::string help() {
    return "corlinth-cli: check, export and send Quarnell Corlinth settings documents without the\n"
           "windows, with the program's own rules, byte for byte.\n"
           "\n"
           "FILE is a settings document (RTF or plain text) of the product named by --product:\n"
           "  " +
           productNames(false, ", ") +
           "\n"
           "or, for Daskin and Ombrel, their MIDI-file document (messages, export-syx, send and\n"
           "describe).\n"
           "\n"
           "  ports [--midi-api alsa|jack]\n"
           "      Lists the MIDI output ports, one a line: the index, a tab, the name. Nothing\n"
           "      when there are none.\n"
           "  messages --product NAME FILE\n"
           "      Prints the messages \"Transmit Settings\" sends for the document, one a line as\n"
           "      the port receives them (upper-case hexadecimal, System Exclusive without its\n"
           "      length bytes, a short message filled with 00 up to the length its status byte\n"
           "      calls for, placeholders of rule event lines as 00), with a line -- between\n"
           "      the steps of the transmission: the messages of one step go out together.\n"
           "  export-smf --product NAME FILE OUT.mid\n"
           "      Writes the Standard MIDI File that \"Generate Standard MIDI File...\" writes.\n"
           "      The rule units refuse song and real-time messages with the program's warning.\n"
           "  export-syx --product NAME FILE OUT.syx\n"
           "      Writes the document's messages as a raw System Exclusive file: the bytes the\n"
           "      port receives, in order, for other System Exclusive tools.\n"
           "  import-v1 --product " +
           productNames(true, "|") +
           " [--mac-mode] IN.mid OUT.rtf\n"
           "      Writes the settings document that \"Import Version 1 Corlinth File...\" makes\n"
           "      of a file of the program's first version.\n"
           "  describe --product Daskin|Ombrel FILE\n"
           "      Prints the document in words: Daskin, the \"Ignore Priority\" flag, the ten\n"
           "      priorities with their descriptions and the comments; Ombrel, the curve of\n"
           "      each of the sixteen channels, the control-change assignment, the 127 values\n"
           "      of the user curve and the comments.\n"
           "  send --product NAME [--port NAME_OR_INDEX] [--midi-api alsa|jack] [--mac-mode]\n"
           "       [--dry-run] [--from K] FILE\n"
           "      Sends the document with the pacing and the bytes of the transmission window,\n"
           "      printing \"Sending k of n\" as each step goes out and \"Transmit Complete\" at\n"
           "      the end. Without --port the first port is used. Ctrl-C cancels and closes the\n"
           "      port.\n"
           "      --dry-run  sends nothing; prints each step with the time it would go out,\n"
           "                 counted from the start, and the time the whole transmission takes\n"
           "      --from K   starts at step K after an interrupted transmission (the unit keeps\n"
           "                 what it stored): step K at once, the rest paced as usual\n"
           "\n"
           "Options:\n"
           "  --midi-api alsa|jack  the MIDI system (default alsa; also CORLINTH_MIDI_API=jack)\n"
           "  --mac-mode            as the macOS build: every message goes to the port as\n"
           "                        three-byte short messages; imported comments say\n"
           "                        \"control-click\"\n"
           "\n"
           "Exit status: 0 on success; 1 on failure, with the program's own message on\n"
           "standard error; 2 for a usage error.\n";
}

// The step is printed as given, so sending(2, 5) gives 'Sending 2 of 5' with no trailing newline.
std::string sending(std::size_t step, std::size_t total) {
    return "Sending " + std::to_string(step) + " of " + std::to_string(total);
}

// Builds on sending: sendingAt(2, 5, 2872) gives 'Sending 2 of 5 at 2872 ms'.
std::string sendingAt(std::size_t step, std::size_t total, long long ms) {
    return sending(step, total) + " at " + std::to_string(ms) + " ms";
}

std::string totalTime(long long ms) {
    return "Total " + std::to_string(ms) + " ms";
}

// Same layout as sending, so the two counts read alike in progress and cancellation lines.
std::string cancelledAfter(std::size_t step, std::size_t total) {
    return "Cancelled after " + std::to_string(step) + " of " + std::to_string(total);
}

// The name is quoted exactly as typed, with no trimming or case change.
std::string unknownProduct(std::string_view name) {
    return "Unknown product \"" + std::string(name) + "\".";
}

std::string notATextProduct(std::string_view name) {
    return std::string(name) + " has no settings document for this command.";
}

std::string notAStructuredProduct(std::string_view name) {
    return std::string(name) + " has no MIDI-file document to describe.";
}

std::string noVersionOneImport(std::string_view name) {
    return std::string(name) + " files of the first version cannot be imported.";
}

// Uses the singular only for a total of exactly one: fromPastEnd(2, 1) gives 'The document has 1
// step; --from 2 is past its end.', while a total of 0 reads '0 steps'.
std::string fromPastEnd(std::size_t from, std::size_t total) {
    return "The document has " + std::to_string(total) + (total == 1 ? " step" : " steps") +
           "; --from " + std::to_string(from) + " is past its end.";
}

// Unlike the progress texts, this and the following describe lines carry their own '\n'.
std::string ignorePriorityLine(bool on) {
    return "Ignore Priority (process all settings): " + std::string(on ? "yes" : "no") + "\n";
}

std::string priorityLine(int priority, std::string_view description) {
    return "Priority " + std::to_string(priority) + ": " + std::string(description) + "\n";
}

// Meant to be passed as the curve text of channelCurveLine: channelCurveLine(3, presetCurve(9))
// gives 'Channel 3: curve 9'.
std::string presetCurve(int number) {
    return "curve " + std::to_string(number);
}

std::string channelCurveLine(int channel, std::string_view curve) {
    return "Channel " + std::to_string(channel) + ": " + std::string(curve) + "\n";
}

std::string noControlChangeLine() {
    return "Control Change: none\n";
}

// The controller and channel arrive as finished text and are inserted unchanged; only the offset
// is formatted here.
std::string controlChangeLine(std::string_view controller, int offset, std::string_view channel) {
    return "Control Change: " + std::string(controller) + ", offset " + std::to_string(offset) +
           ", MIDI Channel " + std::string(channel) + "\n";
}

// The range is right-aligned to seven characters with leading spaces. '1-16' has 4 characters and
// gets 3 spaces, giving '   1-16'; '113-127' fills all 7; anything longer gets no padding.
std::string curveValuesLine(int first, int last, std::string_view values) {
    std::string range = std::to_string(first) + "-" + std::to_string(last);
    range.insert(0, range.size() < 7 ? 7 - range.size() : 0, ' ');
    return range + ": " + std::string(values) + "\n";
}

// The port is quoted as the user typed it, whether a name or an index.
std::string noSuchPort(std::string_view port) {
    return "No MIDI output port \"" + std::string(port) + "\" (corlinth-cli ports lists them).";
}

}  // namespace corlinth::cli::cliTexts

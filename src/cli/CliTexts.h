#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corlinth::cli {

// The tool's exit statuses.
enum ExitStatus : int { Success = 0, Failure = 1, UsageError = 2 };

// Every text of the tool's own, in one place. The messages of the program it shares (file,
// port and import messages) come from the program's catalogues as they stand.
namespace cliTexts {
inline constexpr std::string_view toolName = "corlinth-cli";

inline constexpr std::string_view usage =
    "Usage: corlinth-cli COMMAND [OPTIONS] FILE...\n"
    "  corlinth-cli ports [--midi-api alsa|jack]\n"
    "  corlinth-cli messages --product NAME FILE\n"
    "  corlinth-cli export-smf --product NAME FILE OUT.mid\n"
    "  corlinth-cli export-syx --product NAME FILE OUT.syx\n"
    "  corlinth-cli import-v1 --product NAME [--mac-mode] IN.mid OUT.rtf\n"
    "  corlinth-cli describe --product Daskin|Ombrel FILE\n"
    "  corlinth-cli send --product NAME [--port NAME_OR_INDEX] [--midi-api alsa|jack]\n"
    "                    [--mac-mode] [--dry-run] [--from K] FILE\n"
    "Try 'corlinth-cli --help' for more.\n";

// The whole description for --help.
std::string help();

inline constexpr std::string_view stepSeparator = "--";
inline constexpr std::string_view transmitComplete = "Transmit Complete";

// "Sending 2 of 5"
std::string sending(std::size_t step, std::size_t total);
// "Sending 2 of 5 at 2872 ms"
std::string sendingAt(std::size_t step, std::size_t total, long long ms);
// "Total 4705 ms"
std::string totalTime(long long ms);
// "Cancelled after 2 of 5"
std::string cancelledAfter(std::size_t step, std::size_t total);

// "Unknown product "Pirow"."
std::string unknownProduct(std::string_view name);
// "Daskin has no settings document for this command."
std::string notATextProduct(std::string_view name);
// "Pirrow has no MIDI-file document to describe."
std::string notAStructuredProduct(std::string_view name);
// "Strayne files of the first version cannot be imported."
std::string noVersionOneImport(std::string_view name);
// "The document has 3 steps; --from 5 is past its end."
std::string fromPastEnd(std::size_t from, std::size_t total);
// The words of `describe`.
inline constexpr std::string_view commentsHeading = "Comments:";
inline constexpr std::string_view userCurveHeading = "User curve:";
inline constexpr int curveValuesPerLine = 16;
// "Ignore Priority (process all settings): yes"
std::string ignorePriorityLine(bool on);
// "Priority 1: Note Range ... Routed to Out1"
std::string priorityLine(int priority, std::string_view description);
// "curve 9"
std::string presetCurve(int number);
// "Channel 3: curve 9"
std::string channelCurveLine(int channel, std::string_view curve);
// "Control Change: none"
std::string noControlChangeLine();
// "Control Change: 7 - Volume, offset 0, MIDI Channel All"
std::string controlChangeLine(std::string_view controller, int offset, std::string_view channel);
// "  1-16: 1 2 3 ..."
std::string curveValuesLine(int first, int last, std::string_view values);

// "No MIDI output port "USB" (corlinth-cli ports lists them)."
std::string noSuchPort(std::string_view port);
}  // namespace cliTexts

}  // namespace corlinth::cli

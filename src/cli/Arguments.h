#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corlinth::cli {

// The tool's commands, as typed.
namespace command {
inline constexpr std::string_view ports = "ports";
inline constexpr std::string_view messages = "messages";
inline constexpr std::string_view exportSmf = "export-smf";
inline constexpr std::string_view exportSyx = "export-syx";
inline constexpr std::string_view importV1 = "import-v1";
inline constexpr std::string_view send = "send";
inline constexpr std::string_view describe = "describe";
}  // namespace command

// What the command line asks for. Only the options the command takes can be set.
struct Arguments {
    std::string command;
    std::string product;                  // --product; empty when not given
    std::vector<std::string> files;       // in the order given
    std::optional<std::string> port;      // --port, a name or an index
    std::optional<std::string> midiApi;   // --midi-api, as typed
    std::optional<std::size_t> fromStep;  // --from, counted from 1
    bool macMode = false;
    bool dryRun = false;
    bool help = false;  // --help or -h anywhere: nothing else is looked at
};

struct ArgumentsParse {
    Arguments arguments;
    std::string error;  // empty when the command line was understood
};

// `arguments` without the program's name. "--name value" and "--name=value" both work; "--"
// ends the options, for file names that begin with a dash.
ArgumentsParse parseArguments(std::span<const std::string> arguments);

}  // namespace corlinth::cli

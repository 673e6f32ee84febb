/*
 * Turns the command words into an Arguments record or a one-line error. The first word picks a
 * CommandShape from kCommands. That shape fixes how many files the command needs and, as a bit
 * mask over Option, which options it accepts. Each later word that looks like an option is matched
 * against kOptions, and its takesValue decides whether a value is read after '=' or from the next
 * word. Checks run in order (help anywhere, the command, each option as met, then the product and
 * the file count), and the first failure ends the parse.
 */
#include "cli/Arguments.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace corlinth::cli {
namespace {

// Each enumerator's position is its bit in CommandShape::options through bit(), so these six need
// bits 0 to 5.
enum class Option { Product, Port, MidiApi, From, MacMode, DryRun };

// Example: bit(Option::Port) is 1u << 1, which is 2, and Product|MacMode is 1|16, which is 17.
constexpr unsigned bit(Option option) {
    return 1u << static_cast<unsigned>(option);
}

// One row of the option table: the spelling as typed, the Option it sets, and whether it consumes
// a value.
struct OptionSpec {
    std::string_view name;
    Option option;
    bool takesValue;
};

constexpr std::array kOptions{
    OptionSpec{"--product", Option::Product, true},
    OptionSpec{"--port", Option::Port, true},
    OptionSpec{"--midi-api", Option::MidiApi, true},
    OptionSpec{"--from", Option::From, true},
    OptionSpec{"--mac-mode", Option::MacMode, false},
    OptionSpec{"--dry-run", Option::DryRun, false},
};

// A command's accepted shape: its name as typed, the exact number of file words it needs, and the
// mask of options it allows.
struct CommandShape {
    std::string_view name;
    std::size_t files;
    unsigned options;  // the bits of the options it takes
};

// Lookup table for the first word; a word not listed here is an unknown command. Every command but
// ports allows --product, and the final check then requires it.
constexpr std::array kCommands{
    CommandShape{command::ports, 0, bit(Option::MidiApi)},
    CommandShape{command::messages, 1, bit(Option::Product)},
    CommandShape{command::exportSmf, 2, bit(Option::Product)},
    CommandShape{command::exportSyx, 2, bit(Option::Product)},
    CommandShape{command::importV1, 2, bit(Option::Product) | bit(Option::MacMode)},
    CommandShape{command::describe, 1, bit(Option::Product)},
    CommandShape{command::send, 1,
                 bit(Option::Product) | bit(Option::Port) | bit(Option::MidiApi) |
                     bit(Option::MacMode) | bit(Option::DryRun) | bit(Option::From)},
};

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Accepts only a whole positive decimal. '3' gives 3, while '', '0', '3x', '-1', '+3' or a value
// too large for size_t give nothing.
std::optional<std::size_t> stepNumber(std::string_view text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

ArgumentsParse parseArguments(std::span<const std::string> arguments) {
    ArgumentsParse parse;
    Arguments& a = parse.arguments;
    // Help wins over everything, even an unknown command or a bad option, and it is also found
    // among words after '--'.
    if (std::ranges::any_of(arguments,
                            [](const std::string& s) { return s == "--help" || s == "-h"; })) {
        a.help = true;
        return parse;
    }
    if (arguments.empty()) {
        parse.error = "no command given";
        return parse;
    }
    // Only the first word is compared, so an option placed before the command is reported as an
    // unknown command.
    const auto shape = std::ranges::find(kCommands, arguments[0], &CommandShape::name);
    if (shape == kCommands.end()) {
        parse.error = "unknown command " + quoted(arguments[0]);
        return parse;
    }
    a.command = arguments[0];
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Words without a leading '-', the lone '-', and every word after '--' are files, kept in
        // the order given.
        if (optionsEnded || !argument.starts_with("-") || argument == "-") {
            a.files.emplace_back(argument);
            continue;
        }
        // Only the first '--' is consumed; a later one is already past optionsEnded and becomes a
        // file.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // For '--port=USB' the name is '--port'. Without '=', find returns npos and substr keeps
        // the whole word.
        const std::string_view name = argument.substr(0, argument.find('='));
        const auto option = std::ranges::find(kOptions, name, &OptionSpec::name);
        // An unknown option and a known one the command does not allow get the same message, e.g.
        // 'ports takes no option "--product"'.
        if (option == kOptions.end() || (shape->options & bit(option->option)) == 0) {
            parse.error = a.command + " takes no option " + quoted(name);
            return parse;
        }
        std::string value;
        // The name is shorter than the word only when '=' was present. '--port=' thus gives an
        // empty value, which is accepted.
        if (name.size() < argument.size()) {
            if (!option->takesValue) {
                parse.error = std::string(name) + " takes no value";
                return parse;
            }
            value = argument.substr(name.size() + 1);
        } else if (option->takesValue) {
            if (i + 1 == arguments.size()) {
                parse.error = std::string(name) + " needs a value";
                return parse;
            }
            // The next word is taken even if it begins with '-', so '--port --dry-run' sets the
            // port to '--dry-run'.
            value = arguments[++i];
        }
        // A repeated option overwrites the earlier value, and flags simply stay true.
        switch (option->option) {
            case Option::Product:
                a.product = value;
                break;
            case Option::Port:
                a.port = value;
                break;
            case Option::MidiApi:
                a.midiApi = value;
                break;
            case Option::From:
                a.fromStep = stepNumber(value);
                if (!a.fromStep) {
                    parse.error = "--from needs a step number from 1 on, not " + quoted(value);
                    return parse;
                }
                break;
            case Option::MacMode:
                a.macMode = true;
                break;
            case Option::DryRun:
                a.dryRun = true;
                break;
        }
    }
    // The missing product is reported before a wrong file count when both apply.
    if ((shape->options & bit(Option::Product)) != 0 && a.product.empty()) {
        parse.error = a.command + " needs --product NAME";
    } else if (a.files.size() != shape->files) {
        // The wording covers the three counts kCommands uses: 0, 1 and 2.
        parse.error = a.command + (shape->files == 0   ? " takes no file"
                                   : shape->files == 1 ? " takes one file"
                                                       : " takes an input and an output file");
    }
    return parse;
}

}  // namespace corlinth::cli

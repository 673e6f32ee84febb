/*
 * Dispatches a parsed command line. Help is answered first, even when the arguments also hold an
 * error. Parse errors come next and end in a usage error. Each named command then goes to its
 * runner, and any other command falls through to send.
 */
#include "cli/CliTexts.h"
#include "cli/Commands.h"
#include "cli/DocumentInput.h"

namespace corlinth::cli {

int runTool(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    const ArgumentsParse parse = parseArguments(arguments);
    const Arguments& a = parse.arguments;
    if (a.help) {
        out << cliTexts::help();
        return Success;
    }
    if (!parse.error.empty()) {
        return usageError(err, parse.error);
    }
    if (a.command == command::messages) {
        return runMessages(a, out, err);
    }
    if (a.command == command::exportSmf) {
        return runExportSmf(a, err);
    }
    if (a.command == command::exportSyx) {
        return runExportSyx(a, err);
    }
    if (a.command == command::importV1) {
        return runImportV1(a, err);
    }
    if (a.command == command::describe) {
        return runDescribe(a, out, err);
    }
    if (a.command == command::ports) {
        return runPorts(a, out, err);
    }
    // Any command not matched above is taken as send.
    return runSend(a, out, err);
}

}  // namespace corlinth::cli

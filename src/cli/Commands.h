#pragma once

#include <ostream>

#include "cli/Arguments.h"

namespace corlinth::cli {

// Each command returns the tool's exit status; what it prints goes to `out`, messages for the
// user to `err`.
int runMessages(const Arguments& arguments, std::ostream& out, std::ostream& err);
int runDescribe(const Arguments& arguments, std::ostream& out, std::ostream& err);
int runExportSmf(const Arguments& arguments, std::ostream& err);
int runExportSyx(const Arguments& arguments, std::ostream& err);
int runImportV1(const Arguments& arguments, std::ostream& err);
int runPorts(const Arguments& arguments, std::ostream& out, std::ostream& err);
int runSend(const Arguments& arguments, std::ostream& out, std::ostream& err);

// The whole tool: parses the arguments and runs the command.
int runTool(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

}  // namespace corlinth::cli

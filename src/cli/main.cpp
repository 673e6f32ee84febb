/*
 * Passes the arguments after the program name to runTool with the standard streams and returns its
 * status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const int status = corlinth::cli::runTool(arguments, std::cout, std::cerr);
    std::cout.flush();
    return status;
}

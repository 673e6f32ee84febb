#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

namespace corlinth::testing {

// One run of the built corlinth-cli, as a user runs it from a shell.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The test's own environment without CORLINTH_MIDI_API: the choice of MIDI system is the
// test's to make.
QProcessEnvironment cliEnvironment();

// Runs the tool to its end (or kills it after `timeoutMs`).
CliRun runCli(const QStringList& arguments,
              const QProcessEnvironment& environment = cliEnvironment(), int timeoutMs = 30000);

// Starts the tool and leaves it running, for a test that interrupts it.
void startCli(QProcess& process, const QStringList& arguments,
              const QProcessEnvironment& environment);
CliRun finishCli(QProcess& process, int timeoutMs = 30000);

// A run whose standard output is read as it comes, each line with the time it arrived since
// the start: the tool prints a step's progress line as soon as the step has gone out.
struct TimedLine {
    std::string text;
    std::int64_t atMs;
};
struct TimedRun {
    CliRun run;
    std::vector<TimedLine> lines;
};
TimedRun runCliTimed(const QStringList& arguments, const QProcessEnvironment& environment,
                     int timeoutMs = 30000);

}  // namespace corlinth::testing

#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>

namespace corlinth::testing {

// One run of the built corlinth-cli, as a user runs it from a shell.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the tool to its end (or kills it after `timeoutMs`), in `environment` when given.
CliRun runCli(const QStringList& arguments,
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
              int timeoutMs = 30000);

// Starts the tool and leaves it running, for a test that interrupts it.
void startCli(QProcess& process, const QStringList& arguments,
              const QProcessEnvironment& environment);
CliRun finishCli(QProcess& process, int timeoutMs = 30000);

}  // namespace corlinth::testing

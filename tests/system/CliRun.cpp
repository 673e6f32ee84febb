/*
 * Runs the built command-line tool as a child process for system tests and gathers its exit code,
 * standard output and standard error. startCli sets the environment and launches the tool, and
 * finishCli waits for it to end, killing it after the timeout. runCli joins the two. runCliTimed
 * polls standard output every 5 ms, stamps each complete line with the time since start, and hands
 * the rest to finishCli.
 */
#include "CliRun.h"

#include <QElapsedTimer>

namespace corlinth::testing {

QProcessEnvironment cliEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without this variable, only the arguments or a test's own insert choose the MIDI system.
    environment.remove(QStringLiteral("CORLINTH_MIDI_API"));
    return environment;
}

void startCli(QProcess& process, const QStringList& arguments,
              const QProcessEnvironment& environment) {
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CORLINTH_CLI), arguments);
}

CliRun finishCli(QProcess& process, int timeoutMs) {
    // waitForFinished() answers false for a process that has already ended.
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(timeoutMs)) {
        process.kill();  // our own child, by its process
        // The wait after the kill lets the child be reaped before its output is read; on a
        // timeout, err holds "did not end" instead of the child's standard error.
        process.waitForFinished(2000);
        return {-1, process.readAllStandardOutput().toStdString(), "did not end"};
    }
    // A crash or a death by signal gives -1, the same code a timeout gives.
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {code, process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

CliRun runCli(const QStringList& arguments, const QProcessEnvironment& environment, int timeoutMs) {
    QProcess process;
    startCli(process, arguments, environment);
    return finishCli(process, timeoutMs);
}

TimedRun runCliTimed(const QStringList& arguments, const QProcessEnvironment& environment,
                     int timeoutMs) {
    TimedRun timed;
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    startCli(process, arguments, environment);
    std::string pending;
    // Appends new output to pending and moves each complete line into lines and out. "Sending 1 of
    // 4\nSend" yields one stamped line and leaves "Send" in pending.
    const auto take = [&] {
        pending += process.readAllStandardOutput().toStdString();
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            timed.lines.push_back({pending.substr(0, end), clock.elapsed()});
            timed.run.out += pending.substr(0, end + 1);
            pending.erase(0, end + 1);
        }
    };
    // Stops when the child exits or timeoutMs has passed since start; finishCli then gets a
    // further 1000 ms.
    while (process.state() != QProcess::NotRunning && clock.elapsed() < timeoutMs) {
        process.waitForReadyRead(5);
        take();
    }
    const CliRun rest = finishCli(process, 1000);
    take();
    timed.run.exitCode = rest.exitCode;
    timed.run.err = rest.err;
    // Output that finishCli drained into rest.out follows the unfinished pending text in out but
    // has no entry in lines.
    timed.run.out += pending + rest.out;
    return timed;
}

}  // namespace corlinth::testing

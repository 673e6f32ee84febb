#include "CliRun.h"

namespace corlinth::testing {

void startCli(QProcess& process, const QStringList& arguments,
              const QProcessEnvironment& environment) {
    QProcessEnvironment clean = environment;
    // The tool's choice of MIDI system is the test's to make.
    if (!arguments.contains(QStringLiteral("--midi-api"))) {
        clean.remove(QStringLiteral("CORLINTH_MIDI_API"));
    }
    process.setProcessEnvironment(clean);
    process.start(QStringLiteral(CORLINTH_CLI), arguments);
}

CliRun finishCli(QProcess& process, int timeoutMs) {
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();  // our own child, by its process
        process.waitForFinished(2000);
        return {-1, process.readAllStandardOutput().toStdString(), "did not end"};
    }
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {code, process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

CliRun runCli(const QStringList& arguments, const QProcessEnvironment& environment, int timeoutMs) {
    QProcess process;
    startCli(process, arguments, environment);
    return finishCli(process, timeoutMs);
}

}  // namespace corlinth::testing

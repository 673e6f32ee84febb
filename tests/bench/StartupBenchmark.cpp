// Prints how long the program takes from the start of main to the selection window on the
// screen, for a run that finds its config.ini (every run after the first), with the real MIDI
// output. The output opens its MIDI system only when first asked, and a Windows-mode start
// asks nothing, so the first port listing (Mac mode's start, or the first transmission window)
// is timed on its own after the start. Figures, not assertions: run it with ./test.sh --bench.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <memory>

#include "bench/BenchClock.h"
#include "core/app/CommandLine.h"
#include "core/app/Configuration.h"
#include "gui/app/ProductSelectWindow.h"
#include "gui/app/Shell.h"
#include "platform/RtMidiOutput.h"

using namespace corlinth;
using bench::Clock;
using bench::msSince;
using bench::peakKilobytes;

int main(int argc, char* argv[]) {
    const Clock::time_point processStart = Clock::now();
    QApplication application(argc, argv);
    const double applicationMs = msSince(processStart);

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("program"));
    QDir(dir.path()).mkpath(QStringLiteral("Documents"));
    const QString program = dir.filePath(QStringLiteral("program"));
    QFile config(program + QStringLiteral("/config.ini"));
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(QByteArray::fromStdString(configurationFileBytes())) < 0) {
        std::fprintf(stderr, "cannot write config.ini in %s\n", qPrintable(program));
        return 1;
    }
    config.close();

    gui::StartupEnvironment environment;
    environment.currentDirectory = program.toStdString();
    environment.userDocumentsFolder = dir.filePath(QStringLiteral("Documents")).toStdString();
    environment.loginName = "bench";

    const Clock::time_point midiStart = Clock::now();
    platform::RtMidiOutput midi(MidiApi::Alsa);
    const double midiMs = msSince(midiStart);

    const Clock::time_point shellStart = Clock::now();
    CommandLineOptions options;
    gui::ShellServices services;
    services.beep = [] {};
    services.endProgram = [] {};
    services.openExternal = [](const QUrl&) {};
    auto shell = std::make_unique<gui::Shell>(options, midi, environment, services);
    shell->start();
    QElapsedTimer waited;
    waited.start();
    while (!shell->selectionWindow().isVisible() && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    const bool shown = shell->selectionWindow().isVisible();
    const double shellMs = msSince(shellStart);
    const double totalMs = msSince(processStart);
    if (!shown) {
        std::fprintf(stderr, "the selection window did not appear within 10 s\n");
        return 1;
    }
    const double peakMb = peakKilobytes() / 1024.0;

    const Clock::time_point listingStart = Clock::now();
    const std::size_t portCount = midi.listPorts().size();
    const double listingMs = msSince(listingStart);

    std::printf("Start-up to the selection window (config.ini present, ALSA MIDI output)\n");
    std::printf("  application object        %8.1f ms\n", applicationMs);
    std::printf("  MIDI output                %8.1f ms\n", midiMs);
    std::printf("  shell, windows, selection  %8.1f ms\n", shellMs);
    std::printf("  total from main            %8.1f ms\n", totalMs);
    std::printf("  peak memory                %8.1f MB\n", peakMb);
    std::printf("First MIDI port listing      %8.1f ms (%zu ports)\n", listingMs, portCount);
    shell.reset();
    return 0;
}

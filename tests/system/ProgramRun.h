#pragma once

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/CommandLine.h"
#include "core/app/Configuration.h"
#include "core/app/ProductRegistry.h"
#include "core/document/RichText.h"
#include "gui/app/MacMidiWindow.h"
#include "gui/app/MessageBoxWindow.h"
#include "gui/app/ProductSelectWindow.h"
#include "gui/app/Shell.h"
#include "gui/app/TextEditorMain.h"
#include "gui/document/DocumentText.h"
#include "gui/document/TextEditorWindow.h"
#include "gui/midi/TransportForm.h"
#include "platform/RtMidiOutput.h"

namespace corlinth::testing {

// The one application object of a test program with windows; offscreen unless told otherwise.
inline void ensureApplication() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "corlinth-test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Runs the event loop (the program's timers among it) until the condition holds, or for at
// most `timeoutMs`. Whether the condition came true.
inline bool runEventsUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition() || clock.elapsed() >= timeoutMs) {
            loop.quit();
        }
    });
    if (condition()) {
        return true;
    }
    poll.start();
    loop.exec();
    return condition();
}

// One message as the program handed it to the port, with the time on the steady clock.
struct HandedOver {
    std::chrono::steady_clock::time_point at;
    Bytes bytes;
};

// The real MIDI output, noting when each message is handed over: the pacing as the program
// keeps it, apart from the clock of whatever receives the messages.
class TimedOutput final : public MidiOutput {
  public:
    explicit TimedOutput(MidiApi api) : real(api) {}

    std::vector<MidiPort> listPorts() override { return real.listPorts(); }
    bool open(int portId) override { return real.open(portId); }
    bool sendShort(const Bytes& message) override {
        note(message);
        return real.sendShort(message);
    }
    bool sendLong(const Bytes& message) override {
        note(message);
        return real.sendLong(message);
    }
    bool close() override { return real.close(); }
    bool isOpen() const override { return real.isOpen(); }

    platform::RtMidiOutput real;
    std::vector<HandedOver> handedOver;

  private:
    void note(const Bytes& message) {
        handedOver.push_back({std::chrono::steady_clock::now(), message});
    }
};

// Milliseconds between two hand-overs.
inline double msBetween(const HandedOver& earlier, const HandedOver& later) {
    return std::chrono::duration<double, std::milli>(later.at - earlier.at).count();
}

// The program as a user runs it, offscreen, in a folder of its own: started with a valid
// configuration, so that no first run gets in the way, and sending through the output a
// subclass brings; one text product opened, its editor and transmission window at hand.
class ProgramFolder {
  public:
    ~ProgramFolder() { shell.reset(); }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // Chooses the product once the start-up offers the products, and waits for its editor.
    bool openProduct(const char* displayName) {
        // The first run's tip is read and closed whenever it shows.
        const auto readyWith = [&](QPushButton* button) {
            return [this, button] {
                if (shell->messageBox().isVisible()) {
                    shell->messageBox()
                        .findChild<QPushButton*>(QStringLiteral("YesButton"))
                        ->click();
                    return false;
                }
                return button->isVisible() && button->isEnabled();
            };
        };
        if (shell->macMode()) {
            // The interface window comes first; its first button goes on.
            auto* proceed =
                shell->macMidiWindow().findChild<QPushButton*>(QStringLiteral("Button1"));
            if (!runEventsUntil(readyWith(proceed), 10000)) {
                return false;
            }
            proceed->click();
        }
        auto* button = shell->selectionWindow().findChild<QPushButton*>(displayName);
        if (button == nullptr || !runEventsUntil(readyWith(button), 10000)) {
            return false;
        }
        button->click();
        if (!runEventsUntil([&] { return shell->productOpen(); }, 10000)) {
            return false;
        }
        return runEventsUntil([&] { return !editor().layoutPending(); }, 10000);
    }

    gui::TextEditorWindow& editor() const {
        return dynamic_cast<gui::TextEditorMain&>(*shell->mainWindow()).editor();
    }
    gui::TransportForm& transport() const {
        return *qobject_cast<gui::TransportForm*>(shell->findWindow("TTransportForm"));
    }
    QPushButton& transmitButton() const {
        return *transport().findChild<QPushButton*>(QStringLiteral("Button1"));
    }
    gui::MessageBoxWindow& messageBox() const { return shell->messageBox(); }

    void setDocument(const std::vector<std::string>& lines) const {
        editor().text()->setRichDocument(RichDocument::fromPlainLines(lines));
    }
    // The user's mouse goes down on the transmit button, and up again.
    void pressTransmit() const {
        QPushButton& button = transmitButton();
        const QPointF at(button.width() / 2.0, button.height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, button.mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &release);
    }

    QString folder() const { return m_dir.path(); }

    std::unique_ptr<gui::Shell> shell;

  protected:
    ProgramFolder() {
        ensureApplication();
        QDir().mkpath(programFolder());
        QDir().mkpath(m_dir.filePath(QStringLiteral("Documents")));
        // Closed before the shell starts, so that it finds the file whole and skips the
        // first-run installation.
        {
            QFile config(programFolder() + QStringLiteral("/config.ini"));
            if (config.open(QIODevice::WriteOnly)) {
                config.write(QByteArray::fromStdString(configurationFileBytes()));
            }
        }
        // The documents a first run installs; what they hold does not matter here.
        const QString resources = m_dir.filePath(QStringLiteral("resources"));
        QDir().mkpath(resources);
        for (const ProductRecord& product : allProducts()) {
            for (const ExampleDocument& example : product.examples) {
                writeResource(resources, example.resource);
            }
            writeResource(resources, product.helpResource);
        }
    }

    // Starts the program, sending through `output`, which outlives the shell.
    void start(MidiOutput& output, const CommandLineOptions& options) {
        gui::StartupEnvironment environment;
        environment.currentDirectory = programFolder().toStdString();
        environment.userDocumentsFolder = m_dir.filePath(QStringLiteral("Documents")).toStdString();
        environment.loginName = "tester";
        environment.resourceFolder = m_dir.filePath(QStringLiteral("resources"));
        gui::ShellServices services;
        services.beep = [] {};
        services.endProgram = [] {};
        services.openExternal = [](const QUrl&) {};
        shell = std::make_unique<gui::Shell>(options, output, environment, services);
        shell->start();
    }

  private:
    QString programFolder() const { return m_dir.filePath(QStringLiteral("program")); }
    static void writeResource(const QString& folder, std::string_view name) {
        QFile file(folder + QLatin1Char('/') +
                   QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(name.data(), static_cast<qsizetype>(name.size()));
        }
    }

    QTemporaryDir m_dir;
};

// The program sending through RtMidi, every hand-over timed.
class ProgramRun : public ProgramFolder {
  public:
    explicit ProgramRun(PlatformMode mode, MidiApi api = MidiApi::Jack, bool firmwareMenu = false)
        : midi(api) {
        CommandLineOptions options;
        options.mode = mode;
        options.midiApi = api;
        options.firmwareUpdateMenu = firmwareMenu;
        start(midi, options);
    }
    // The shell goes before the output it sends through.
    ~ProgramRun() { shell.reset(); }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // The port of this name becomes the chosen one; false when the MIDI system has none.
    bool choosePort(const std::string& name) {
        for (const MidiPort& port : midi.listPorts()) {
            if (port.name == name) {
                shell->setChosenPort(port);
                return true;
            }
        }
        return false;
    }
    // The pass has ended and its port is closed.
    bool atRest() const {
        const TransmissionEngine& engine = transport().engine();
        return !engine.isTransmitting() && !engine.isTimerRunning(TransmissionTimer::Step) &&
               !engine.isTimerRunning(TransmissionTimer::Firmware) &&
               !engine.isTimerRunning(TransmissionTimer::Close) && !midi.isOpen();
    }

    TimedOutput midi;
};

}  // namespace corlinth::testing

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
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/CommandLine.h"
#include "core/app/Configuration.h"
#include "core/document/RichText.h"
#include "gui/app/MessageBoxWindow.h"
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

// The program as a user runs it, in a folder of its own, sending through RtMidi: started
// with a valid configuration, one text product opened, its editor and transmission window
// at hand.
class ProgramRun {
  public:
    explicit ProgramRun(PlatformMode mode, MidiApi api = MidiApi::Jack, bool firmwareMenu = false)
        : midi(api) {
        ensureApplication();
        const QString program = m_dir.filePath(QStringLiteral("program"));
        QDir().mkpath(program);
        QDir().mkpath(m_dir.filePath(QStringLiteral("Documents")));
        QFile config(program + QStringLiteral("/config.ini"));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(QByteArray::fromStdString(configurationFileBytes()));
        }
        CommandLineOptions options;
        options.mode = mode;
        options.midiApi = api;
        options.firmwareUpdateMenu = firmwareMenu;
        gui::StartupEnvironment environment;
        environment.currentDirectory = program.toStdString();
        environment.userDocumentsFolder = m_dir.filePath(QStringLiteral("Documents")).toStdString();
        environment.loginName = "tester";
        environment.resourceFolder = m_dir.filePath(QStringLiteral("resources"));
        gui::ShellServices services;
        services.beep = [] {};
        services.endProgram = [] {};
        services.openExternal = [](const QUrl&) {};
        shell = std::make_unique<gui::Shell>(options, midi, environment, services);
        shell->start();
    }
    ~ProgramRun() { shell.reset(); }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Chooses the product once the start-up offers the products, and waits for its editor.
    bool openProduct(const char* displayName) {
        if (shell->macMode()) {
            // The interface window comes first; its first button goes on.
            auto* proceed =
                shell->macMidiWindow().findChild<QPushButton*>(QStringLiteral("Button1"));
            if (!runEventsUntil([&] { return proceed->isVisible(); }, 10000)) {
                return false;
            }
            proceed->click();
        }
        auto* button = shell->selectionWindow().findChild<QPushButton*>(displayName);
        if (button == nullptr || !runEventsUntil([&] { return button->isVisible(); }, 10000)) {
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
    // The pass has ended and its port is closed.
    bool atRest() const {
        const TransmissionEngine& engine = transport().engine();
        return !engine.isTransmitting() && !engine.isTimerRunning(TransmissionTimer::Step) &&
               !engine.isTimerRunning(TransmissionTimer::Firmware) &&
               !engine.isTimerRunning(TransmissionTimer::Close) && !midi.isOpen();
    }

    QString folder() const { return m_dir.path(); }

    platform::RtMidiOutput midi;
    std::unique_ptr<gui::Shell> shell;

  private:
    QTemporaryDir m_dir;
};

}  // namespace corlinth::testing

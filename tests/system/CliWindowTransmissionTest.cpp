#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "CliRun.h"
#include "ProgramRun.h"
#include "core/app/Configuration.h"
#include "core/document/SettingLine.h"
#include "gui/document/FileDialogs.h"

namespace corlinth {
namespace {

using Steps = std::vector<std::vector<std::string>>;

// The MIDI output of the program under test: one port, and every message it is handed, in the
// engine step it was sent in. The steps are told apart by the engine's own step count, which
// stays the same while one step sends its messages.
class StepRecordingOutput final : public MidiOutput {
  public:
    std::vector<MidiPort> listPorts() override { return {{"USB MIDI", 1}}; }
    bool open(int) override { return m_open = true; }
    bool sendShort(const Bytes& message) override { return take(message); }
    bool sendLong(const Bytes& message) override { return take(message); }
    bool close() override {
        m_open = false;
        return true;
    }
    bool isOpen() const override { return m_open; }

    const TransmissionEngine* engine = nullptr;
    Steps steps;

  private:
    bool take(const Bytes& message) {
        const int step = engine != nullptr ? engine->state().stepCount : INT_MIN;
        if (steps.empty() || step != m_step) {
            steps.emplace_back();
            m_step = step;
        }
        steps.back().push_back(hexLine(message));
        return true;
    }
    bool m_open = false;
    int m_step = INT_MIN;
};

// The program run as a user runs it, offscreen, with the recording output in place of RtMidi.
class RecordedProgram : public testing::ProgramFolder {
  public:
    RecordedProgram() { start(midi, CommandLineOptions{}); }
    // The shell goes before the output it sends through.
    ~RecordedProgram() { shell.reset(); }
    RecordedProgram(const RecordedProgram&) = delete;
    RecordedProgram& operator=(const RecordedProgram&) = delete;

    // A menu item of the editor, chosen by its caption.
    bool choose(const QString& menu, const std::function<bool(const QString&)>& item) const {
        for (QAction* entry : editor().menuBar()->actions()) {
            if (entry->text() != menu || entry->menu() == nullptr) {
                continue;
            }
            for (QAction* action : entry->menu()->actions()) {
                if (item(action->text())) {
                    action->trigger();
                    return true;
                }
            }
        }
        return false;
    }

    // One of the transmission window's timers fires now rather than at its time; what it does
    // is the same, only sooner.
    bool hurry(const char* name) const {
        QTimer* timer = transport().findChild<QTimer*>(QString::fromLatin1(name));
        if (timer == nullptr || !timer->isActive()) {
            return false;
        }
        const int interval = timer->interval();
        int fired = 0;
        const QMetaObject::Connection counting =
            QObject::connect(timer, &QTimer::timeout, [&] { ++fired; });
        timer->start(0);
        testing::runEventsUntil([&] { return fired > 0; }, 2000);
        QObject::disconnect(counting);
        if (timer->isActive() && timer->interval() == 0) {
            timer->start(interval);
        }
        return fired > 0;
    }
    // Fires the window's running timers, earliest role first, until the pass is over and the
    // port closed.
    bool runToRest() const {
        for (int i = 0; i < 10000; ++i) {
            bool any = false;
            for (const char* name :
                 {"StepTimer", "CompletionTimer", "CloseTimer", "CaptionTimer"}) {
                if (hurry(name)) {
                    any = true;
                    break;
                }
            }
            if (!any) {
                return !transport().engine().isTransmitting() && !midi.isOpen();
            }
        }
        return false;
    }

    StepRecordingOutput midi;
};

struct Fixture {
    const char* product;
    const char* file;
};

void PrintTo(const Fixture& f, std::ostream* os) {
    *os << f.product << " " << f.file;
}

// `messages` printed its steps one message a line, "--" between them.
Steps stepsOf(const std::string& printed) {
    Steps steps(1);
    std::size_t start = 0;
    for (std::size_t end; (end = printed.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = printed.substr(start, end - start);
        if (line == "--") {
            steps.emplace_back();
        } else {
            steps.back().push_back(line);
        }
    }
    return printed.empty() ? Steps{} : steps;
}

class CliMessagesAgainstTheWindow : public ::testing::TestWithParam<Fixture> {};

// The document opened in the editor, "Program the ..." and "Transmit Settings" pressed in the
// real transmission window: each step it sends holds the messages of one step `messages`
// prints for the same file, in the same order.
TEST_P(CliMessagesAgainstTheWindow, TheWindowSendsTheStepsTheToolPrints) {
    const std::string path = std::string(CORLINTH_TEST_DATA_DIR) + "/cli/" + GetParam().file;
    const testing::CliRun run = testing::runCli(
        {"messages", "--product", GetParam().product, QString::fromStdString(path)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Steps printed = stepsOf(run.out);
    ASSERT_FALSE(printed.empty());

    RecordedProgram program;
    ASSERT_TRUE(program.openProduct(GetParam().product));
    gui::FileDialogs::clearQueuedAnswers();
    gui::FileDialogs::queueAnswer(QString::fromStdString(path));
    ASSERT_TRUE(program.choose("File", [](const QString& t) { return t == "Open..."; }));
    ASSERT_EQ(program.editor().fileName(), QString::fromStdString(path));

    program.shell->setChosenPort({"USB MIDI", 1});
    ASSERT_TRUE(program.choose("Program", [](const QString& t) { return t.contains("Program"); }));
    gui::TransportForm& transport = program.transport();
    ASSERT_TRUE(testing::runEventsUntil([&] { return transport.isVisible(); }, 5000));
    program.midi.engine = &transport.engine();
    auto* button = transport.findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(testing::runEventsUntil([&] { return button->isEnabled(); }, 5000));
    const QPointF at(button->width() / 2.0, button->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &release);
    ASSERT_TRUE(program.runToRest());

    EXPECT_EQ(program.midi.steps, printed);
    gui::FileDialogs::clearQueuedAnswers();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CliMessagesAgainstTheWindow,
                         ::testing::Values(Fixture{"Pirrow", "pirrow-settings.rtf"},
                                           Fixture{"Gavrel", "gavrel-settings.txt"},
                                           Fixture{"Vantrel", "vantrel-clock.txt"},
                                           Fixture{"Vantrel", "vantrel-rules.txt"},
                                           Fixture{"Sodrin", "sodrin-rules.txt"},
                                           Fixture{"Kelto", "escaped-line-breaks.rtf"},
                                           Fixture{"Strayne", "paragraph-separator.txt"}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             std::erase_if(name, [](char c) {
                                 return !std::isalnum(static_cast<unsigned char>(c));
                             });
                             return name;
                         });

}  // namespace
}  // namespace corlinth

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "CliRun.h"
#include "JackServer.h"
#include "WindowReference.h"

namespace corlinth {
namespace {

using testing::CliRun;
using testing::JackMidiDump;
using testing::JackServer;
using testing::ReceivedMessage;
using testing::runCli;
using testing::runCliTimed;
using testing::SentMessage;

constexpr double kFramesPerMs = JackServer::sampleRate / 1000.0;

std::string fixturePath(const char* file) {
    return std::string(CORLINTH_TEST_DATA_DIR) + "/cli/" + file;
}

// The steps of a transmission: the messages sent at one time, and that time.
struct Step {
    double atMs;
    std::vector<Bytes> messages;
};

std::vector<Step> expectedSteps(const std::vector<SentMessage>& sent) {
    std::vector<Step> steps;
    for (const SentMessage& m : sent) {
        if (steps.empty() || steps.back().atMs != static_cast<double>(m.atMs)) {
            steps.push_back({static_cast<double>(m.atMs), {}});
        }
        steps.back().messages.push_back(m.bytes);
    }
    return steps;
}

// What arrived, grouped as it came: messages of one step leave in one call and reach the dump
// in one JACK cycle, or a few; a new group begins more than 100 ms after the message before.
std::vector<Step> receivedSteps(const std::vector<ReceivedMessage>& received) {
    std::vector<Step> steps;
    double last = 0;
    for (const ReceivedMessage& m : received) {
        const double atMs = static_cast<double>(m.frame) / kFramesPerMs;
        if (steps.empty() || atMs - last > 100) {
            steps.push_back({atMs, {}});
        }
        last = atMs;
        steps.back().messages.push_back(m.bytes);
    }
    return steps;
}

std::size_t messageCount(const std::vector<Step>& steps) {
    std::size_t n = 0;
    for (const Step& s : steps) {
        n += s.messages.size();
    }
    return n;
}

// The port got the bytes in order, and no step was torn apart: every pause at the port falls
// between two steps. (The dummy driver's clock, which the dump's times count, stalls on a busy
// computer, and a stalled server hands on two steps in one cycle; the pacing itself is
// checked on the wall clock, from the tool's progress lines.)
void expectDelivered(const std::vector<Step>& received, const std::vector<Step>& expected) {
    std::vector<Bytes> arrived;
    std::vector<std::size_t> arrivedStarts;
    for (const Step& step : received) {
        arrivedStarts.push_back(arrived.size());
        arrived.insert(arrived.end(), step.messages.begin(), step.messages.end());
    }
    std::vector<Bytes> sent;
    std::vector<std::size_t> sentStarts;
    for (const Step& step : expected) {
        sentStarts.push_back(sent.size());
        sent.insert(sent.end(), step.messages.begin(), step.messages.end());
    }
    EXPECT_EQ(arrived, sent);
    for (const std::size_t start : arrivedStarts) {
        EXPECT_NE(std::ranges::find(sentStarts, start), sentStarts.end())
            << "a step was split before message " << start + 1;
    }
}

// Each "Sending k of n" line comes its step's pause after the one before: never sooner (less
// what reading the pipe may add to the earlier line), and not grossly later.
void expectPaced(const std::vector<testing::TimedLine>& lines, const std::vector<Step>& expected,
                 std::size_t firstStep) {
    std::vector<std::int64_t> times;
    for (const testing::TimedLine& line : lines) {
        if (line.text.starts_with("Sending ")) {
            times.push_back(line.atMs);
        }
    }
    ASSERT_EQ(times.size(), expected.size() - (firstStep - 1));
    for (std::size_t k = 1; k < times.size(); ++k) {
        const std::size_t step = firstStep - 1 + k;
        const double wanted = expected[step].atMs - expected[step - 1].atMs;
        const double pause = static_cast<double>(times[k] - times[k - 1]);
        EXPECT_GE(pause, wanted - 100) << "before step " << step + 1;
        EXPECT_LE(pause, wanted + 1000) << "before step " << step + 1;
    }
}

// One JACK server for the suite; a receiving client per test, whose input port the tool
// sends to.
class CliSendsThroughJack : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (JackServer::toolsInstalled()) {
            server = new JackServer();
        }
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        if (server == nullptr) {
            GTEST_SKIP() << "jackd2 is not installed";
        }
        ASSERT_TRUE(server->running()) << server->failure();
        dump = std::make_unique<JackMidiDump>(*server, "corlinth-cli-dump");
        ASSERT_TRUE(dump->running()) << dump->failure();
        environment = server->environment();
        environment.remove(QStringLiteral("CORLINTH_MIDI_API"));
    }
    QStringList sendArguments(const char* file, QStringList more = {}) const {
        QStringList arguments{"send",
                              "--product",
                              "Pirrow",
                              "--midi-api",
                              "jack",
                              "--port",
                              QString::fromStdString(dump->portName())};
        arguments << more << QString::fromStdString(fixturePath(file));
        return arguments;
    }
    std::vector<Step> windowSteps(const char* file) const {
        return expectedSteps(testing::windowTransmission(testing::openedLines(fixturePath(file)),
                                                         "Pirrow", PlatformMode::Windows)
                                 .messages);
    }

    static JackServer* server;
    std::unique_ptr<JackMidiDump> dump;
    QProcessEnvironment environment;
};

JackServer* CliSendsThroughJack::server = nullptr;

TEST_F(CliSendsThroughJack, ListsTheInputPortAndSendsToItByIndex) {
    // CORLINTH_MIDI_API chooses JACK as --midi-api does.
    QProcessEnvironment jack = environment;
    jack.insert(QStringLiteral("CORLINTH_MIDI_API"), QStringLiteral("jack"));
    const CliRun ports = runCli({"ports"}, jack);
    ASSERT_EQ(ports.exitCode, 0) << ports.err;
    const std::string name = "\t" + dump->portName() + "\n";
    const std::size_t at = ports.out.find(name);
    ASSERT_NE(at, std::string::npos) << ports.out;
    const std::size_t lineStart =
        ports.out.rfind('\n', at) == std::string::npos ? 0 : ports.out.rfind('\n', at) + 1;
    const QString index = QString::fromStdString(ports.out.substr(lineStart, at - lineStart));

    const CliRun run = runCli({"send", "--product", "Pirrow", "--port", index, "--from", "4",
                               QString::fromStdString(fixturePath("pirrow-settings.rtf"))},
                              jack);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Sending 4 of 4\nTransmit Complete\n");
    const std::vector<Step> expected = windowSteps("pirrow-settings.rtf");
    expectDelivered(receivedSteps(dump->waitForMessages(1)), {expected.back()});
}

TEST_F(CliSendsThroughJack, DeliversTheMessagesInTheirStepsAtTheWindowsPace) {
    const std::vector<Step> expected = windowSteps("pirrow-settings.rtf");
    const testing::TimedRun timed = runCliTimed(sendArguments("pirrow-settings.rtf"), environment);
    ASSERT_EQ(timed.run.exitCode, 0) << timed.run.err;
    EXPECT_EQ(
        timed.run.out,
        "Sending 1 of 4\nSending 2 of 4\nSending 3 of 4\nSending 4 of 4\nTransmit Complete\n");
    EXPECT_EQ(timed.run.err, "");
    expectPaced(timed.lines, expected, 1);
    // `messages` prints the same steps the port got.
    const CliRun messages = runCli({"messages", "--product", "Pirrow",
                                    QString::fromStdString(fixturePath("pirrow-settings.rtf"))});
    EXPECT_EQ(messages.out, testing::messagesText(testing::windowTransmission(
                                testing::openedLines(fixturePath("pirrow-settings.rtf")), "Pirrow",
                                PlatformMode::Windows)));
    expectDelivered(receivedSteps(dump->waitForMessages(messageCount(expected))), expected);
}

// Resumed at step 3: nothing of the earlier steps, the rest at the pace of the whole pass;
// in Mac mode each message goes over in groups of three bytes.
TEST_F(CliSendsThroughJack, ResumesAtTheStepGivenInMacMode) {
    const std::vector<Step> all = expectedSteps(
        testing::windowTransmission(testing::openedLines(fixturePath("gavrel-settings.txt")),
                                    "Gavrel", PlatformMode::Mac)
            .messages);
    QStringList arguments = sendArguments("gavrel-settings.txt", {"--mac-mode", "--from", "3"});
    arguments[2] = "Gavrel";
    const testing::TimedRun timed = runCliTimed(arguments, environment);
    ASSERT_EQ(timed.run.exitCode, 0) << timed.run.err;
    EXPECT_EQ(timed.run.out, "Sending 3 of 4\nSending 4 of 4\nTransmit Complete\n");
    expectPaced(timed.lines, all, 3);
    const std::vector<Step> expected(all.begin() + 2, all.end());
    EXPECT_EQ(expected.front().messages.front(), (Bytes{0xF0, 0x00, 0x00}));
    expectDelivered(receivedSteps(dump->waitForMessages(messageCount(expected))), expected);
}

// A short message written without all its data bytes reaches the unit whole, the missing ones
// as 0; `messages` and `export-syx` show what the port received.
TEST_F(CliSendsThroughJack, FillsShortMessagesUpToTheLengthTheirStatusCallsFor) {
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("short.txt"));
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("F0 00 00 50 04 02 40 7F 00 F7\r\nB0 07\r\n90 3C\r\nC0\r\n");
    file.close();
    const std::vector<Bytes> wanted{{0xF0, 0x00, 0x00, 0x50, 0x04, 0x02, 0x40, 0x7F, 0x00, 0xF7},
                                    {0xB0, 0x07, 0x00},
                                    {0x90, 0x3C, 0x00},
                                    {0xC0, 0x00}};
    QStringList arguments = sendArguments("pirrow-settings.rtf");
    arguments.last() = document;
    const CliRun run = runCli(arguments, environment);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<Bytes> received;
    for (const ReceivedMessage& m : dump->waitForMessages(wanted.size())) {
        received.push_back(m.bytes);
    }
    EXPECT_EQ(received, wanted);

    const CliRun messages = runCli({"messages", "--product", "Pirrow", document});
    EXPECT_EQ(messages.out, "F0 00 00 50 04 02 40 7F 00 F7\n--\nB0 07 00\n90 3C 00\nC0 00\n");
    const QString syx = folder.filePath(QStringLiteral("short.syx"));
    ASSERT_EQ(runCli({"export-syx", "--product", "Pirrow", document, syx}).exitCode, 0);
    QFile exported(syx);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    Bytes all;
    for (const Bytes& m : wanted) {
        all.insert(all.end(), m.begin(), m.end());
    }
    const QByteArray written = exported.readAll();
    EXPECT_EQ(Bytes(written.begin(), written.end()), all);
}

TEST_F(CliSendsThroughJack, CtrlCCancelsAndClosesThePort) {
    QProcess tool;
    testing::startCli(tool, sendArguments("pirrow-settings.rtf"), environment);
    ASSERT_TRUE(tool.waitForStarted(5000));
    std::string out;
    QElapsedTimer clock;
    clock.start();
    while (out.find("Sending 1 of 4\n") == std::string::npos && clock.elapsed() < 10000) {
        tool.waitForReadyRead(100);
        out += tool.readAllStandardOutput().toStdString();
    }
    ASSERT_EQ(out, "Sending 1 of 4\n");
    ::kill(static_cast<pid_t>(tool.processId()), SIGINT);  // our own child
    CliRun run = testing::finishCli(tool, 5000);
    // A cancel, not a death by the signal: the tool ended its pass and closed the port.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Cancelled after 1 of 4\n");
    EXPECT_EQ(run.out, "");
    QThread::msleep(300);
    const std::vector<Step> received = receivedSteps(dump->waitForMessages(1));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].messages, windowSteps("pirrow-settings.rtf").front().messages);
}

TEST_F(CliSendsThroughJack, GivesTheProgramsMessagesWhenThereIsNoPort) {
    const CliRun unknown =
        runCli(sendArguments("pirrow-settings.rtf", {"--port", "nowhere:input"}), environment);
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.err,
              "No MIDI output port \"nowhere:input\" (corlinth-cli ports lists them).\n");
    // With no input port at all, the engine's own information.
    dump.reset();
    QElapsedTimer clock;
    clock.start();
    while (runCli({"ports", "--midi-api", "jack"}, environment).out != "" &&
           clock.elapsed() < 5000) {
        QThread::msleep(100);
    }
    const CliRun none = runCli({"send", "--product", "Pirrow", "--midi-api", "jack",
                                QString::fromStdString(fixturePath("pirrow-settings.rtf"))},
                               environment);
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.err, "No MIDI interfaces detected\n");
    EXPECT_EQ(none.out, "");
}

}  // namespace
}  // namespace corlinth

#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <memory>
#include <string>
#include <vector>

#include "JackServer.h"
#include "ProgramRun.h"
#include "core/midi/FirmwareFileBuilder.h"
#include "gui/document/FileDialogs.h"

namespace corlinth {
namespace {

using testing::JackMidiDump;
using testing::JackServer;
using testing::ProgramRun;
using testing::ReceivedMessage;
using testing::runEventsUntil;

constexpr double kFramesPerMs = JackServer::sampleRate / 1000.0;
// Two messages handed over in one tick stay apart by far less than this on any computer.
constexpr double kNoPauseMs = 100;

const std::string kLineA = "F0 00 00 50 04 02 40 7F 00 F7";
const std::string kLineC = "F0 00 00 50 04 00 01 00 F7";
const Bytes kWireA{0xF0, 0x00, 0x00, 0x50, 0x04, 0x02, 0x40, 0x7F, 0x00, 0xF7};
const Bytes kWireC{0xF0, 0x00, 0x00, 0x50, 0x04, 0x00, 0x01, 0x00, 0xF7};
const Bytes kVolume{0xB0, 0x07, 0x00};
const Bytes kNote{0x90, 0x3C, 0x40};
// A System Exclusive message, two short ones that ride along with it, and another one.
const std::vector<std::string> kThreeSteps{
    kLineA, "{ Control Change 64 }", "", "B0 07 00", "90 3C 40", "", kLineC};

double atMs(const ReceivedMessage& m) {
    return static_cast<double>(m.frame) / kFramesPerMs;
}

std::vector<Bytes> bytesOf(const std::vector<ReceivedMessage>& received) {
    std::vector<Bytes> out;
    for (const ReceivedMessage& m : received) {
        out.push_back(m.bytes);
    }
    return out;
}

// The program, offscreen, sending through RtMidi's JACK output to jack_midi_dump on a dummy
// JACK server of its own, as a user's program sends to a unit.
class ProgramSendsThroughJack : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!JackServer::toolsInstalled()) {
            GTEST_SKIP() << "jackd2 is not installed";
        }
        server = std::make_unique<JackServer>();
        ASSERT_TRUE(server->running()) << server->failure();
        dump = std::make_unique<JackMidiDump>(*server, "corlinth-unit");
        ASSERT_TRUE(dump->running()) << dump->failure();
    }
    void TearDown() override {
        gui::FileDialogs::clearQueuedAnswers();
        program.reset();
        dump.reset();
        server.reset();
    }

    // Starts the program, opens the product and chooses the dump's port.
    void start(PlatformMode mode, const char* product, bool firmwareMenu = false) {
        program = std::make_unique<ProgramRun>(mode, MidiApi::Jack, firmwareMenu);
        ASSERT_TRUE(program->openProduct(product))
            << "message: " << program->messageBox().isVisible() << " "
            << program->messageBox().text().toStdString();
        ASSERT_TRUE(program->choosePort(dump->portName()));
    }
    // Program, then the transmit button, as the user does it.
    void transmit() const {
        program->editor().program();
        ASSERT_TRUE(runEventsUntil([&] { return program->transport().isVisible(); }, 5000));
        program->pressTransmit();
    }
    bool passEnded(int timeoutMs) const {
        return runEventsUntil([&] { return program->atRest(); }, timeoutMs);
    }

    std::unique_ptr<JackServer> server;
    std::unique_ptr<JackMidiDump> dump;
    std::unique_ptr<ProgramRun> program;
};

TEST_F(ProgramSendsThroughJack, SendsThreeStepsWithTheShortMessagesRidingAlong) {
    start(PlatformMode::Windows, "Pirrow");
    program->setDocument(kThreeSteps);
    transmit();
    ASSERT_TRUE(passEnded(15000));
    EXPECT_FALSE(program->messageBox().isVisible()) << program->messageBox().text().toStdString();

    const std::vector<ReceivedMessage> received = dump->waitForMessages(4);
    ASSERT_EQ(bytesOf(received), (std::vector<Bytes>{kWireA, kVolume, kNote, kWireC}));
    // The two short messages leave in one tick, without a pause between them. A busy computer
    // may hold the second back by a few JACK cycles, never by anything near the shortest pause
    // of the pass (1333 ms).
    EXPECT_LT(atMs(received[2]) - atMs(received[1]), kNoPauseMs);
    // Pirrow's first-message interval after A, then 1333 ms before C, as the program handed
    // them over: never less, and no more than a busy computer may add.
    const std::vector<testing::HandedOver>& sent = program->midi.handedOver;
    ASSERT_EQ(sent.size(), 4u);
    // Between the two short messages only the window's following of the first (its line
    // shown, the next one read): well under a millisecond on an idle computer, less than the
    // three bytes take on a MIDI cable.
    EXPECT_LT(testing::msBetween(sent[1], sent[2]), kNoPauseMs);
    EXPECT_GE(testing::msBetween(sent[0], sent[1]), 2333);
    EXPECT_LE(testing::msBetween(sent[0], sent[1]), 2333 + 250);
    EXPECT_GE(testing::msBetween(sent[2], sent[3]), 1333);
    EXPECT_LE(testing::msBetween(sent[2], sent[3]), 1333 + 250);
    // At the port the same pauses, counted by the dummy driver's clock, which falls behind
    // the wall clock by some per cent when the computer is busy (and JACK hands the messages
    // on in whole cycles): their proportion tells the two intervals apart all the same.
    const double afterA = atMs(received[1]) - atMs(received[0]);
    const double beforeC = atMs(received[3]) - atMs(received[2]);
    EXPECT_GE(afterA, 2333 * 0.8);
    EXPECT_LE(afterA, 2333 + 250);
    EXPECT_GE(beforeC, 1333 * 0.8);
    EXPECT_LE(beforeC, 1333 + 250);
    EXPECT_NEAR(afterA / beforeC, 2333.0 / 1333.0, 0.2);
    EXPECT_EQ(program->transmitButton().text().toStdString(),
              "T r a n s m i t   C o m p l e t e !");
}

TEST_F(ProgramSendsThroughJack, MacModeSendsEveryMessageAsShortOnesPaddedWithActiveSensing) {
    start(PlatformMode::Mac, "Pirrow");
    program->setDocument({kLineA});
    transmit();
    ASSERT_TRUE(passEnded(10000));
    EXPECT_FALSE(program->messageBox().isVisible()) << program->messageBox().text().toStdString();
    EXPECT_EQ(bytesOf(dump->waitForMessages(4)),
              (std::vector<Bytes>{
                  {0xF0, 0x00, 0x00}, {0x50, 0x04, 0x02}, {0x40, 0x7F, 0x00}, {0xF7, 0xFE, 0xFE}}));
}

TEST_F(ProgramSendsThroughJack, AServerThatStopsMidPassEndsItWithTheSendingError) {
    start(PlatformMode::Windows, "Pirrow");
    program->setDocument(kThreeSteps);
    transmit();
    ASSERT_TRUE(runEventsUntil([&] { return program->midi.handedOver.size() == 1; }, 5000));
    ASSERT_EQ(dump->waitForMessages(1).size(), 1u);
    // The interface goes away while the pass waits for its next step.
    dump.reset();
    server.reset();
    ASSERT_TRUE(runEventsUntil([&] { return program->messageBox().isVisible(); }, 10000));
    EXPECT_EQ(program->messageBox().text().toStdString(), "Error sending MIDI data");
    EXPECT_FALSE(program->transport().isVisible());
    ASSERT_TRUE(passEnded(10000));
    // The message still shows the sending error, not a later closing one.
    EXPECT_EQ(program->messageBox().text().toStdString(), "Error sending MIDI data");
    ASSERT_TRUE(runEventsUntil(
        [&] { return program->transmitButton().text().toStdString() == "Transmit Settings"; },
        5000));
}

TEST_F(ProgramSendsThroughJack, TheFirmwareUpdateSendsTheRequestsAndThenTheFirmware) {
    start(PlatformMode::Windows, "Hennic", true);
    testing::FirmwareFile file;
    file.messages = {{0xF0, 0x01, 0x02, 0x03, 0xF7}, {0xF0, 0x7F, 0xF7}, {0xF0, 0x10, 0x20, 0xF7}};
    const Bytes bytes = file.build();
    const QString path = program->folder() + QStringLiteral("/update.dat");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    out.close();

    gui::FileDialogs::queueAnswer(path);
    auto* load = program->editor().findChild<QAction*>(QStringLiteral("LoadFile1"));
    ASSERT_NE(load, nullptr);
    load->trigger();
    ASSERT_TRUE(runEventsUntil([&] { return program->transport().isVisible(); }, 5000));
    ASSERT_TRUE(program->transport().firmwareMode());
    program->pressTransmit();
    ASSERT_TRUE(passEnded(30000));
    EXPECT_FALSE(program->messageBox().isVisible()) << program->messageBox().text().toStdString();

    // Ticks 2 to 200 ask for the update mode, then the firmware goes out message by message.
    // The request goes out the first time 50 ms after the port is opened, and JACK may finish
    // connecting the port only after it: the unit needs one request of the many, but every
    // firmware message, in order.
    const Bytes request{0xF0, 0x00, 0x00, 0x50, 0x17, 0x75, 0xF7};
    const std::vector<ReceivedMessage> received = dump->waitForMessages(199 + file.messages.size());
    const std::vector<Bytes> got = bytesOf(received);
    ASSERT_GE(got.size(), file.messages.size());
    const std::vector<Bytes> requests(
        got.begin(), got.end() - static_cast<std::ptrdiff_t>(file.messages.size()));
    const std::vector<Bytes> firmware(got.end() - static_cast<std::ptrdiff_t>(file.messages.size()),
                                      got.end());
    EXPECT_GE(requests.size(), 190u);
    EXPECT_LE(requests.size(), 199u);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), request),
              static_cast<std::ptrdiff_t>(requests.size()));
    EXPECT_EQ(firmware, file.messages);
    EXPECT_EQ(program->transmitButton().text().toStdString(),
              "T r a n s m i t   C o m p l e t e !");
}

}  // namespace
}  // namespace corlinth

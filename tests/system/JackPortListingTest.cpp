#include <gtest/gtest.h>

#include <algorithm>

#include "JackServer.h"
#include "platform/RtMidiOutput.h"

namespace corlinth {
namespace {

using testing::JackMidiDump;
using testing::JackServer;

// One server for the suite (it takes a while to come up); a receiving client per test.
class JackOutput : public ::testing::Test {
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
        dump = std::make_unique<JackMidiDump>(*server, "corlinth-dump");
        ASSERT_TRUE(dump->running()) << dump->failure();
    }
    static JackServer* server;
    std::unique_ptr<JackMidiDump> dump;
};

JackServer* JackOutput::server = nullptr;

TEST_F(JackOutput, ListsTheInputPortOfAnotherClient) {
    platform::RtMidiOutput output(MidiApi::Jack);
    const std::vector<MidiPort> ports = output.listPorts();
    const auto found = std::find_if(ports.begin(), ports.end(), [&](const MidiPort& port) {
        return port.name == dump->portName();
    });
    ASSERT_NE(found, ports.end()) << "ports: " << ports.size();
    EXPECT_EQ(found->id, static_cast<int>(found - ports.begin()));
}

int dumpPortId(platform::RtMidiOutput& output, const JackMidiDump& dump) {
    for (const MidiPort& port : output.listPorts()) {
        if (port.name == dump.portName()) {
            return port.id;
        }
    }
    return -1;
}

TEST_F(JackOutput, DeliversAWholeSystemExclusiveMessageAndAShortOne) {
    platform::RtMidiOutput output(MidiApi::Jack);
    const int id = dumpPortId(output, *dump);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(output.open(id)) << output.lastError();
    const Bytes sysex{0xF0, 0x00, 0x00, 0x50, 0x04, 0x02, 0x40, 0x7F, 0x00, 0xF7};
    const Bytes sustain{0xB0, 0x40, 0x7F};
    EXPECT_TRUE(output.sendLong(sysex)) << output.lastError();
    EXPECT_TRUE(output.sendShort(sustain)) << output.lastError();
    // The port stays open until they have arrived, as the transmission keeps it open for
    // 500 ms after its last message: JACK hands them on in its next cycles, which a busy
    // machine may hold back.
    const std::vector<testing::ReceivedMessage> received = dump->waitForMessages(2, 15000);
    EXPECT_TRUE(output.close());
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].bytes, sysex);
    EXPECT_EQ(received[1].bytes, sustain);
    EXPECT_LE(received[0].frame, received[1].frame);
}

// A message sent the moment the port is open, or the moment before it is closed, as
// corlinth-cli does, must arrive all the same: JACK takes a new connection into its graph, and
// RtMidi hands a message on, only in a later cycle. Many short rounds give a lost one its
// chance to show.
TEST_F(JackOutput, NoMessageIsLostRightAfterOpeningOrRightBeforeClosing) {
    platform::RtMidiOutput output(MidiApi::Jack);
    const int id = dumpPortId(output, *dump);
    ASSERT_GE(id, 0);
    constexpr int kRounds = 40;
    std::vector<Bytes> sent;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(output.open(id)) << output.lastError();
        const Bytes first{0xF0, 0x00, 0x00, 0x50, 0x09, 0x03, static_cast<Byte>(round), 0xF7};
        const Bytes last{0x90, static_cast<Byte>(round), 0x40};
        ASSERT_TRUE(output.sendLong(first)) << output.lastError();
        ASSERT_TRUE(output.sendShort(last)) << output.lastError();
        ASSERT_TRUE(output.close()) << output.lastError();
        sent.push_back(first);
        sent.push_back(last);
    }
    const std::vector<testing::ReceivedMessage> received =
        dump->waitForMessages(sent.size(), 15000);
    std::vector<Bytes> bytes;
    for (const testing::ReceivedMessage& message : received) {
        bytes.push_back(message.bytes);
    }
    EXPECT_EQ(bytes, sent);
}

// The program that received the messages ends (a unit's interface unplugged): the next
// message fails with the port's own message instead of going nowhere without a word.
TEST_F(JackOutput, ASendToAPortThatHasGoneFails) {
    platform::RtMidiOutput output(MidiApi::Jack);
    const int id = dumpPortId(output, *dump);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(output.open(id)) << output.lastError();
    ASSERT_TRUE(output.sendShort({0x90, 0x3C, 0x40})) << output.lastError();
    const std::string name = dump->portName();
    dump.reset();
    EXPECT_FALSE(output.sendShort({0x80, 0x3C, 0x00}));
    EXPECT_EQ(output.lastError(), "The MIDI port \"" + name + "\" is gone.");
}

}  // namespace
}  // namespace corlinth

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "CliRun.h"
#include "JackServer.h"
#include "core/app/FixedTexts.h"
#include "core/products/routing/RouteFile.h"
#include "core/products/routing/RouteSetting.h"
#include "core/products/velocity/VelocityFile.h"
#include "platform/FileService.h"

namespace corlinth {
namespace {

using testing::CliRun;
using testing::runCli;

// A routing document: "Ignore Priority" on, notes of channel 1 to Out1 at priority 1, every
// control change of channel 2 to both outputs on channel 3 at priority 2, the rest empty.
RouteFileContents routing() {
    RouteFileContents contents;
    contents.ignorePriority = true;
    contents.byPriority[0] = RouteSetting{routetype::noteRange, 0, 0, routeoutput::out1, 36, 84};
    contents.byPriority[1] =
        RouteSetting{routetype::controlChangeRange, 1, 2, routeoutput::both, 0, 127};
    contents.comments = "Stage left\r\nkeys only";
    return contents;
}

// A velocity document: curve 9 on channel 2, the user curve on channel 16, velocities from
// controller 7 (+1 as kept) with offset 5 on all channels, and a user curve of its own.
VelocityFileContents velocity() {
    VelocityFileContents contents;
    contents.channelCurve[1] = 9;
    contents.channelCurve[15] = 0;
    contents.ccNumber = 8;
    contents.ccOffset = 5;
    contents.ccChannel = 16;
    for (int input = 1; input <= 127; ++input) {
        contents.userCurve.set(input, input / 2);
    }
    contents.comments = "Soft hands";
    return contents;
}

class CliStructuredDocuments : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        write("route.mid", writeRouteFile(routing()));
        write("velocity.mid", writeVelocityFile(velocity()));
        write("straight.mid", writeVelocityFile(VelocityFileContents{}));
        // A routing file cut short inside its settings.
        Bytes torn = writeRouteFile(routing());
        torn.resize(torn.size() - 20);
        write("torn.mid", torn);
    }
    void write(const char* name, const Bytes& bytes) {
        ASSERT_TRUE(platform::writeFileAtomically(path(name).toStdString(),
                                                  std::string(bytes.begin(), bytes.end())));
    }
    QString path(const char* name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(CliStructuredDocuments, DescribesARoutingDocumentInTheListsWords) {
    const CliRun run = runCli({"describe", "--product", "Daskin", path("route.mid")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const RouteFileContents contents = routing();
    std::string expected = "Ignore Priority (process all settings): yes\n";
    for (int priority = 1; priority <= 10; ++priority) {
        expected += "Priority " + std::to_string(priority) + ": " +
                    routeDescription(contents.byPriority[priority - 1]) + "\n";
    }
    expected += "Comments:\nStage left\nkeys only\n";
    EXPECT_EQ(run.out, expected);
    EXPECT_NE(run.out.find("Priority 3: - Empty -\n"), std::string::npos);
}

TEST_F(CliStructuredDocuments, DescribesAVelocityDocument) {
    const CliRun run = runCli({"describe", "--product", "Ombrel", path("velocity.mid")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Channel 1: none\nChannel 2: curve 9\nChannel 3: none\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Channel 16: user\n"), std::string::npos);
    EXPECT_NE(run.out.find("Control Change: 7 - Main volume, offset 5, MIDI Channel All\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("User curve:\n   1-16: 0 1 1 2 2 3 3 4 4 5 5 6 6 7 7 8\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("\n113-127: 56 57 57 58 58 59 59 60 60 61 61 62 62 63 63\n"),
              std::string::npos);
    EXPECT_TRUE(run.out.ends_with("Comments:\nSoft hands\n"));
}

// The header first, then priority 10 down to 1; an empty slot sends nothing but still takes
// its 20 ms tick, so priority 2 goes out 9 ticks after the header.
TEST_F(CliStructuredDocuments, RoutingStepsAreTheHeaderThenTheSettingsFromTheLowestPriority) {
    const CliRun messages = runCli({"messages", "--product", "Daskin", path("route.mid")});
    ASSERT_EQ(messages.exitCode, 0) << messages.err;
    EXPECT_EQ(messages.out,
              "F0 00 00 50 01 00 01 F7\n--\n"
              "F0 00 00 50 01 02 02 01 00 7F 02 03 F7\n--\n"
              "F0 00 00 50 01 02 00 00 24 54 00 01 F7\n");
    const CliRun dry = runCli({"send", "--dry-run", "--product", "Daskin", path("route.mid")});
    ASSERT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_NE(dry.out.find("Sending 1 of 3 at 537 ms\n"), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find("Sending 2 of 3 at 717 ms\n"), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find("Sending 3 of 3 at 737 ms\n"), std::string::npos) << dry.out;
}

// 146 ticks: the start, sixteen channels, the control change, the announcement, 127 points;
// from the first point on the timer runs every 5 ms.
TEST_F(CliStructuredDocuments, TheUserCurveFollowsAtTheFastPace) {
    const CliRun dry = runCli({"send", "--dry-run", "--product", "Ombrel", path("straight.mid")});
    ASSERT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_NE(dry.out.find("Sending 1 of 129 at 537 ms\n  F0 00 00 50 09 00 F7\n"),
              std::string::npos)
        << dry.out;
    EXPECT_NE(dry.out.find("Sending 2 of 129 at 897 ms\n  F0 00 00 50 09 02 F7\n"),
              std::string::npos);
    EXPECT_NE(dry.out.find("Sending 3 of 129 at 917 ms\n  B0 00 01\n"), std::string::npos);
    EXPECT_NE(dry.out.find("Sending 129 of 129 at 1547 ms\n  B0 00 7F\n"), std::string::npos);

    const CliRun messages = runCli({"messages", "--product", "Ombrel", path("velocity.mid")});
    ASSERT_EQ(messages.exitCode, 0) << messages.err;
    EXPECT_TRUE(
        messages.out.starts_with("F0 00 00 50 09 00 F7\n--\n"
                                 "F0 00 00 50 09 01 09 01 F7\n--\n"
                                 "F0 00 00 50 09 01 00 0F F7\n--\n"
                                 "F0 00 00 50 09 03 07 05 7F F7\n--\n"
                                 "F0 00 00 50 09 02 F7\n--\nB0 00 00\n"))
        << messages.out;
}

TEST_F(CliStructuredDocuments, RefusesWhatIsNotItsDocument) {
    struct Case {
        QStringList arguments;
        int exitCode;
        std::string err;
    };
    const std::vector<Case> cases{
        {{"describe", "--product", "Daskin", path("torn.mid")}, 1, "Not a valid Daskin file.\n"},
        {{"messages", "--product", "Ombrel", path("route.mid")}, 1, "Not a valid Ombrel file.\n"},
        {{"send", "--dry-run", "--product", "Daskin", path("missing.mid")},
         1,
         std::string(texts::fileDoesNotExist) + "\n"},
        {{"describe", "--product", "Pirrow", path("route.mid")},
         2,
         "corlinth-cli: Pirrow has no MIDI-file document to describe.\n"},
        {{"export-smf", "--product", "Daskin", path("route.mid"), path("out.mid")},
         2,
         "corlinth-cli: Daskin has no settings document for this command.\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// What a unit receives from `send`: the messages in order, and the pauses between them as the
// receiving port's frame times show them. The dummy driver hands messages on in whole cycles of
// 256 frames (5.3 ms) and its clock falls behind on a busy machine, so a pause may read a cycle
// short or somewhat long, but never far short of the schedule.
TEST_F(CliStructuredDocuments, SendsThroughJackInOrderAndAtThePace) {
    if (!testing::JackServer::toolsInstalled()) {
        GTEST_SKIP() << "jackd2 is not installed";
    }
    struct Pause {
        std::size_t after;  // the message (from 0) the pause follows
        std::size_t count;  // over how many messages it runs
        double ms;          // as scheduled
    };
    struct Case {
        const char* product;
        const char* file;
        std::vector<Bytes> firstMessages;
        std::size_t total;
        std::vector<Pause> pauses;
    };
    const std::vector<Case> cases{
        // The header, then priority 2 nine ticks later and priority 1 one tick after that.
        {"Daskin",
         "route.mid",
         {{0xF0, 0x00, 0x00, 0x50, 0x01, 0x00, 0x01, 0xF7},
          {0xF0, 0x00, 0x00, 0x50, 0x01, 0x02, 0x02, 0x01, 0x00, 0x7F, 0x02, 0x03, 0xF7},
          {0xF0, 0x00, 0x00, 0x50, 0x01, 0x02, 0x00, 0x00, 0x24, 0x54, 0x00, 0x01, 0xF7}},
         3,
         {{0, 1, 180}, {1, 1, 20}}},
        // The start, the two assignments, the control change, the announcement, then the 127
        // points of the user curve 5 ms apart.
        {"Ombrel",
         "velocity.mid",
         {{0xF0, 0x00, 0x00, 0x50, 0x09, 0x00, 0xF7},
          {0xF0, 0x00, 0x00, 0x50, 0x09, 0x01, 0x09, 0x01, 0xF7},
          {0xF0, 0x00, 0x00, 0x50, 0x09, 0x01, 0x00, 0x0F, 0xF7},
          {0xF0, 0x00, 0x00, 0x50, 0x09, 0x03, 0x07, 0x05, 0x7F, 0xF7},
          {0xF0, 0x00, 0x00, 0x50, 0x09, 0x02, 0xF7},
          {0xB0, 0x00, 0x00}},
         132,
         {{5, 126, 126 * 5.0}, {4, 1, 20}}},
    };
    testing::JackServer server;
    ASSERT_TRUE(server.running()) << server.failure();
    QProcessEnvironment environment = server.environment();
    environment.remove(QStringLiteral("CORLINTH_MIDI_API"));
    for (const Case& c : cases) {
        testing::JackMidiDump dump(server, std::string("corlinth-") + c.product);
        ASSERT_TRUE(dump.running()) << dump.failure();
        const CliRun run = runCli({"send", "--product", c.product, "--midi-api", "jack", "--port",
                                   QString::fromStdString(dump.portName()), path(c.file)},
                                  environment);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(run.out.ends_with("Sending " + std::to_string(c.total) + " of " +
                                      std::to_string(c.total) + "\nTransmit Complete\n"));
        const std::vector<testing::ReceivedMessage> received = dump.waitForMessages(c.total);
        if (received.size() < c.total && dump.droppedMessages()) {
            GTEST_SKIP() << "jack_midi_dump dropped " << c.product
                         << " messages on this busy machine; the tool sent all " << c.total;
        }
        ASSERT_EQ(received.size(), c.total) << c.product;
        for (std::size_t i = 0; i < c.firstMessages.size(); ++i) {
            EXPECT_EQ(received[i].bytes, c.firstMessages[i]) << c.product << " message " << i;
        }
        constexpr double kFramesPerMs = testing::JackServer::sampleRate / 1000.0;
        constexpr double kCycleMs = 256 / kFramesPerMs;
        for (const Pause& p : c.pauses) {
            const double ms =
                static_cast<double>(received[p.after + p.count].frame - received[p.after].frame) /
                kFramesPerMs;
            EXPECT_GE(ms, 0.8 * p.ms - kCycleMs) << c.product << " after message " << p.after;
            // A busy computer may add a little to every pause of a run of them.
            EXPECT_LE(ms, p.ms + 150 + 2.0 * p.count) << c.product << " after message " << p.after;
        }
    }
}

}  // namespace
}  // namespace corlinth

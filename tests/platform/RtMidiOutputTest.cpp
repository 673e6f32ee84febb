#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <rtmidi/RtMidi.h>

#include <QUuid>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/RtMidiOutput.h"

namespace corlinth::platform {
namespace {

// Points JACK at a server that does not exist and keeps clients from starting one.
class NoJackServer {
  public:
    NoJackServer() {
        const std::string name =
            "corlinth-absent-" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
        setenv("JACK_DEFAULT_SERVER", name.c_str(), 1);
        setenv("JACK_NO_START_SERVER", "1", 1);
    }
    ~NoJackServer() { unsetenv("JACK_DEFAULT_SERVER"); }
};

TEST(RtMidiOutput, WithoutAJackServerListsNothingAndFailsQuietly) {
    const NoJackServer absent;
    ::testing::internal::CaptureStderr();
    RtMidiOutput output(MidiApi::Jack);
    EXPECT_TRUE(output.listPorts().empty());
    EXPECT_TRUE(output.listPorts().empty());
    EXPECT_FALSE(output.open(0));
    EXPECT_FALSE(output.lastError().empty());
    EXPECT_FALSE(output.isOpen());
    EXPECT_FALSE(output.sendShort({0x90, 0x3C, 0x64}));
    EXPECT_FALSE(output.sendLong({0xF0, 0x00, 0x00, 0x50, 0x04, 0x01, 0x00, 0xF7}));
    EXPECT_TRUE(output.close());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(RtMidiOutput, TheAlsaSequencerListsWhatItHasAndNeverThrows) {
    ::testing::internal::CaptureStderr();
    RtMidiOutput output(MidiApi::Alsa);
    const std::vector<MidiPort> ports = output.listPorts();
    // Whatever this computer has: no port appears twice under one number, and a number that
    // was not listed cannot be opened.
    for (std::size_t i = 1; i < ports.size(); ++i) {
        EXPECT_GT(ports[i].id, ports[i - 1].id);
    }
    EXPECT_FALSE(output.open(100000));
    EXPECT_FALSE(output.sendShort({0xB0, 0x40, 0x7F}));
    const std::string printed = ::testing::internal::GetCapturedStderr();
    if (ports.empty()) {
        EXPECT_EQ(printed, "");
    }
}

TEST(RtMidiOutput, RefusesMessagesThatAreNotShort) {
    const NoJackServer absent;
    RtMidiOutput output(MidiApi::Jack);
    EXPECT_FALSE(output.sendShort({0xF0, 0x00, 0x00, 0x50}));
    EXPECT_FALSE(output.lastError().empty());
}

// ---- parts of a System Exclusive message through ALSA ----

// What RtMidi's ALSA output says about a message, as it words it.
const std::string kIncomplete = "MidiOutAlsa::sendMessage: incomplete message!";
const std::string kParsingError = "MidiOutAlsa::sendMessage: event parsing error!";
const std::string kPortError = "MidiOutAlsa::sendMessage: error sending MIDI message to port.";

struct PartCase {
    const char* name;
    std::vector<Bytes> before;  // handed over without complaint
    Bytes message;
    std::string warning;
    bool failed;
};

class AlsaParts : public ::testing::TestWithParam<PartCase> {};

TEST_P(AlsaParts, OnlyAPartOfAnOpenSystemExclusiveMessageIsLetThrough) {
    const PartCase& c = GetParam();
    AlsaSystemExclusiveParts parts;
    for (const Bytes& m : c.before) {
        parts.handedOver(m);
    }
    parts.handedOver(c.message);
    EXPECT_EQ(parts.failed(c.warning), c.failed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AlsaParts,
    ::testing::Values(
        // Mac mode's groups of F0 00 00 50 04 00 01 02 03 F7: the encoder holds the first three.
        PartCase{"FirstGroup", {}, {0xF0, 0x00, 0x00}, kIncomplete, false},
        PartCase{"MiddleGroup", {{0xF0, 0x00, 0x00}}, {0x50, 0x04, 0x00}, kIncomplete, false},
        PartCase{
            "ActiveSensingInside", {{0xF0, 0x00, 0x00}}, {0x01, 0xFE, 0x02}, kIncomplete, false},
        // A group that ends the message leaves nothing held: the same warning is a loss.
        PartCase{"AfterTheEnd",
                 {{0xF0, 0x00, 0x00}, {0x50, 0x04, 0xF7}},
                 {0x01, 0x02, 0x03},
                 kIncomplete,
                 true},
        PartCase{"EndingGroup", {{0xF0, 0x00, 0x00}}, {0x03, 0xF7, 0xFE}, kIncomplete, true},
        // Another status byte ends the System Exclusive message.
        PartCase{"NoteAfterIt", {{0xF0, 0x00, 0x00}}, {0x90, 0x3C}, kIncomplete, true},
        // A short message missing its data bytes is lost.
        PartCase{"ShortMessageMissingItsValue", {}, {0xB0, 0x07}, kIncomplete, true},
        PartCase{"DataWithoutStatus", {}, {0x50, 0x04, 0x00}, kIncomplete, true},
        // Any other complaint is a failure, inside a System Exclusive message too.
        PartCase{"ParsingError", {}, {0xF0, 0x00, 0x00}, kParsingError, true},
        PartCase{"PortError", {{0xF0, 0x00, 0x00}}, {0x50, 0x04, 0x00}, kPortError, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AlsaParts, APortOpenedAfreshHoldsNothing) {
    AlsaSystemExclusiveParts parts;
    parts.handedOver({0xF0, 0x00, 0x00});
    EXPECT_TRUE(parts.systemExclusiveOpen());
    parts.reset();
    parts.handedOver({0x50, 0x04, 0x00});
    EXPECT_TRUE(parts.failed(kIncomplete));
}

// ALSA's MIDI event encoder, as RtMidi's ALSA output drives it for each message it is handed
// (MidiOutAlsa::sendMessage): an event is taken out as soon as the bytes complete one, and
// when the rest of the message completes none, RtMidi stops with its warning. No sequencer is
// needed for this part; the ALSA library is loaded with RtMidi.
class AlsaEncoder {
  public:
    AlsaEncoder() {
        m_new = reinterpret_cast<decltype(&snd_midi_event_new)>(
            dlsym(RTLD_DEFAULT, "snd_midi_event_new"));
        m_free = reinterpret_cast<decltype(&snd_midi_event_free)>(
            dlsym(RTLD_DEFAULT, "snd_midi_event_free"));
        m_encode = reinterpret_cast<decltype(&snd_midi_event_encode)>(
            dlsym(RTLD_DEFAULT, "snd_midi_event_encode"));
        if (m_new != nullptr && m_free != nullptr && m_encode != nullptr) {
            m_new(32, &m_coder);  // RtMidi's starting size
        }
    }
    ~AlsaEncoder() {
        if (m_coder != nullptr) {
            m_free(m_coder);
        }
    }
    AlsaEncoder(const AlsaEncoder&) = delete;
    AlsaEncoder& operator=(const AlsaEncoder&) = delete;

    bool present() const { return m_coder != nullptr; }

    // The events that came out, in words, and RtMidi's warning, if any.
    std::string send(const Bytes& message) {
        std::size_t offset = 0;
        while (offset < message.size()) {
            snd_seq_event_t event{};
            const long used = m_encode(m_coder, message.data() + offset,
                                       static_cast<long>(message.size() - offset), &event);
            if (used < 0) {
                return kParsingError;
            }
            if (event.type == SND_SEQ_EVENT_NONE) {
                return kIncomplete;
            }
            offset += static_cast<std::size_t>(used);
            events.push_back(describe(event));
        }
        return {};
    }

    std::vector<std::string> events;

  private:
    static std::string describe(const snd_seq_event_t& event) {
        if (event.type == SND_SEQ_EVENT_SYSEX) {
            const auto* data = static_cast<const Byte*>(event.data.ext.ptr);
            return "sysex " + hexLine(Bytes(data, data + event.data.ext.len));
        }
        if (event.type == SND_SEQ_EVENT_SENSING) {
            return "active sensing";
        }
        return "event " + std::to_string(event.type);
    }

    decltype(&snd_midi_event_new) m_new = nullptr;
    decltype(&snd_midi_event_free) m_free = nullptr;
    decltype(&snd_midi_event_encode) m_encode = nullptr;
    snd_midi_event_t* m_coder = nullptr;
};

// Each group on its own draws the warning, yet the encoder gives the unit the whole message:
// every group is let through, and the message reaches the sequencer whole with the last one.
TEST(AlsaParts, MacModeGroupsReachTheSequencerAsTheWholeMessage) {
    AlsaEncoder encoder;
    if (!encoder.present()) {
        GTEST_SKIP() << "the ALSA library is not loaded";
    }
    AlsaSystemExclusiveParts parts;
    const std::vector<Bytes> groups{
        {0xF0, 0x00, 0x00}, {0x50, 0x04, 0x02}, {0x40, 0x7F, 0x00}, {0xF7, 0xFE, 0xFE}};
    std::vector<bool> failed;
    for (const Bytes& group : groups) {
        const std::string warning = encoder.send(group);
        parts.handedOver(group);
        failed.push_back(!warning.empty() && parts.failed(warning));
    }
    EXPECT_EQ(failed, std::vector<bool>(4, false));
    EXPECT_EQ(encoder.events, (std::vector<std::string>{"sysex F0 00 00 50 04 02 40 7F 00 F7",
                                                        "active sensing", "active sensing"}));
    // A control change without its value is lost, and fails; filled, it goes out.
    const std::string warning = encoder.send({0xB0, 0x07});
    parts.handedOver({0xB0, 0x07});
    EXPECT_TRUE(parts.failed(warning));
    EXPECT_EQ(encoder.send({0xB0, 0x07, 0x00}), "");
    EXPECT_EQ(encoder.events.back(), "event " + std::to_string(SND_SEQ_EVENT_CONTROLLER));
}

// Through a real sequencer, where this computer has one: a port of our own receives what the
// output sends.
TEST(RtMidiOutputThroughAlsa, MacModeGroupsArriveAsOneSystemExclusiveMessage) {
    std::error_code error;
    if (!std::filesystem::exists("/dev/snd/seq", error)) {
        GTEST_SKIP() << "no ALSA sequencer (/dev/snd/seq) on this computer";
    }
    const std::string unitName =
        "corlinth-unit-" + QUuid::createUuid().toString(QUuid::Id128).toStdString().substr(0, 8);
    std::unique_ptr<RtMidiIn> unit;
    try {
        unit = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, unitName);
        unit->ignoreTypes(false, true, true);
        unit->openVirtualPort("In");
    } catch (const RtMidiError& e) {
        GTEST_SKIP() << "the sequencer would not make a port: " << e.getMessage();
    }
    RtMidiOutput output(MidiApi::Alsa);
    int portId = -1;
    for (const MidiPort& port : output.listPorts()) {
        if (port.name.find(unitName) != std::string::npos) {
            portId = port.id;
        }
    }
    ASSERT_GE(portId, 0);
    ASSERT_TRUE(output.open(portId)) << output.lastError();
    for (const Bytes& group : std::vector<Bytes>{
             {0xF0, 0x00, 0x00}, {0x50, 0x04, 0x02}, {0x40, 0x7F, 0x00}, {0xF7, 0xFE, 0xFE}}) {
        EXPECT_TRUE(output.sendShort(group)) << output.lastError();
    }
    EXPECT_FALSE(output.sendShort({0xB0, 0x07}));
    EXPECT_TRUE(output.sendShort({0xB0, 0x07, 0x00})) << output.lastError();
    std::vector<Bytes> received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (received.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::vector<unsigned char> message;
        unit->getMessage(&message);
        if (message.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } else {
            received.emplace_back(message.begin(), message.end());
        }
    }
    EXPECT_EQ(received,
              (std::vector<Bytes>{{0xF0, 0x00, 0x00, 0x50, 0x04, 0x02, 0x40, 0x7F, 0x00, 0xF7},
                                  {0xB0, 0x07, 0x00}}));
    EXPECT_TRUE(output.close());
}

}  // namespace
}  // namespace corlinth::platform

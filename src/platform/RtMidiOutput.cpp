#include "platform/RtMidiOutput.h"

#include <dlfcn.h>
#include <jack/jack.h>
#include <rtmidi/RtMidi.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <streambuf>
#include <thread>

namespace corlinth::platform {
namespace {

// Our own output port's name, as other programs see it.
constexpr const char* kOutputPortName = "Output";
// RtMidi's JACK output keeps messages in a ring buffer of 16384 bytes, each with a length of
// its own, and drops a message that can never fit without a word. Refuse it instead.
constexpr std::size_t kJackLongestMessage = 16384 - 1 - sizeof(int);

// A stream buffer that swallows everything: RtMidi prints to std::cerr before it throws.
class Silence : public std::streambuf {
  protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
};

// While it lives, std::cerr goes nowhere.
class QuietCerr {
  public:
    QuietCerr() : m_previous(std::cerr.rdbuf(&m_silence)) {}
    ~QuietCerr() { std::cerr.rdbuf(m_previous); }
    QuietCerr(const QuietCerr&) = delete;
    QuietCerr& operator=(const QuietCerr&) = delete;

  private:
    Silence m_silence;
    std::streambuf* m_previous;
};

// The JACK library prints its own complaints (no server, no socket) to the terminal. The
// library is loaded with RtMidi; its message handlers are set to silence when it is there.
void silenceJackLibrary() {
    using Handler = void (*)(const char*);
    using SetHandler = void (*)(Handler);
    static const bool done = [] {
        for (const char* name : {"jack_set_error_function", "jack_set_info_function"}) {
            if (void* symbol = dlsym(RTLD_DEFAULT, name)) {
                reinterpret_cast<SetHandler>(symbol)([](const char*) {});
            }
        }
        return true;
    }();
    (void)done;
}

// RtMidi's JACK client goes on writing into its buffer when the JACK server has stopped,
// and lists the ports the server had; nothing it reports says that the messages no longer
// go anywhere. A second client of our own, which opens no port and is never activated, is
// told by the JACK library when the server goes away. The library is loaded with RtMidi, so
// its functions are looked up rather than linked.
class JackServerWatch {
  public:
    explicit JackServerWatch(const std::string& clientName) {
        using Open = jack_client_t* (*)(const char*, jack_options_t, jack_status_t*, ...);
        using OnShutdown = void (*)(jack_client_t*, JackShutdownCallback, void*);
        const auto open = reinterpret_cast<Open>(dlsym(RTLD_DEFAULT, "jack_client_open"));
        const auto onShutdown =
            reinterpret_cast<OnShutdown>(dlsym(RTLD_DEFAULT, "jack_on_shutdown"));
        m_close = reinterpret_cast<Close>(dlsym(RTLD_DEFAULT, "jack_client_close"));
        m_lastFrameTime = reinterpret_cast<FrameQuery>(dlsym(RTLD_DEFAULT, "jack_last_frame_time"));
        m_bufferSize = reinterpret_cast<FrameQuery>(dlsym(RTLD_DEFAULT, "jack_get_buffer_size"));
        m_portByName = reinterpret_cast<PortByName>(dlsym(RTLD_DEFAULT, "jack_port_by_name"));
        if (open == nullptr || onShutdown == nullptr || m_close == nullptr) {
            return;
        }
        jack_status_t status{};
        m_client = open((clientName + " monitor").c_str(), JackNoStartServer, &status);
        if (m_client != nullptr) {
            onShutdown(m_client, &JackServerWatch::serverStopped, &m_serverGone);
        }
    }
    ~JackServerWatch() {
        if (m_client != nullptr) {
            m_close(m_client);
        }
    }
    JackServerWatch(const JackServerWatch&) = delete;
    JackServerWatch& operator=(const JackServerWatch&) = delete;

    bool serverGone() const { return m_serverGone.load(); }

    // Whether the server has a port of this full name; nullopt when this client cannot ask.
    // One look-up in the server's port table, where RtMidi's listing asks for every port name
    // in turn: cheap enough to make before every message without holding up its pause.
    std::optional<bool> hasPort(const std::string& name) const {
        if (m_client == nullptr || m_portByName == nullptr) {
            return std::nullopt;
        }
        return m_portByName(m_client, name.c_str()) != nullptr;
    }

    // Waits until the server has begun `cycles` more process cycles, or a second has passed,
    // or the server is gone. RtMidi hands a message to JACK only in its client's next cycle,
    // and a connection made by openPort takes effect only from the next cycle on: a message
    // sent at once after opening, or the last one sent just before closing, is otherwise
    // lost now and then.
    void waitForCycles(unsigned cycles) const {
        if (m_client == nullptr || m_lastFrameTime == nullptr || m_bufferSize == nullptr) {
            return;
        }
        const jack_nframes_t frames = cycles * m_bufferSize(m_client);
        const jack_nframes_t start = m_lastFrameTime(m_client);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        // Frame times wrap around; the difference of two of them does not.
        while (static_cast<jack_nframes_t>(m_lastFrameTime(m_client) - start) < frames &&
               !serverGone() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

  private:
    using Close = int (*)(jack_client_t*);
    using FrameQuery = jack_nframes_t (*)(const jack_client_t*);
    using PortByName = jack_port_t* (*)(jack_client_t*, const char*);
    // Called on a thread of the JACK library.
    static void serverStopped(void* flag) { static_cast<std::atomic<bool>*>(flag)->store(true); }

    jack_client_t* m_client = nullptr;
    Close m_close = nullptr;
    FrameQuery m_lastFrameTime = nullptr;
    FrameQuery m_bufferSize = nullptr;
    PortByName m_portByName = nullptr;
    std::atomic<bool> m_serverGone{false};
};

// The ALSA sequencer is a kernel device; without it there is no ALSA MIDI at all, and asking
// RtMidi would only have the ALSA library print its complaint.
bool alsaSequencerPresent() {
    std::error_code error;
    return std::filesystem::exists("/dev/snd/seq", error);
}

// What RtMidi's ALSA output says when the encoder is left holding the rest of a message.
constexpr std::string_view kIncompleteMessage = "incomplete message!";

RtMidi::Api rtMidiApi(MidiApi api) {
    return api == MidiApi::Jack ? RtMidi::UNIX_JACK : RtMidi::LINUX_ALSA;
}

}  // namespace

void AlsaSystemExclusiveParts::handedOver(const Bytes& message) {
    for (const Byte b : message) {
        if (b == 0xF0) {
            m_open = true;
        } else if (b >= 0x80 && b < 0xF8) {
            m_open = false;  // F7, or any other status byte, ends it; real-time bytes do not
        }
    }
}

bool AlsaSystemExclusiveParts::failed(std::string_view warning) const {
    return !(m_open && warning.ends_with(kIncompleteMessage));
}

struct RtMidiOutput::State {
    std::string clientName;
    std::unique_ptr<RtMidiOut> out;
    std::unique_ptr<JackServerWatch> jackWatch;
    std::vector<MidiPort> listing;  // the last listing, to check IDs against on open
    std::string openName;           // the port we send to, while it is open
    std::string error;
    bool errorSeen = false;
    bool open = false;
    bool sentSinceOpen = false;
    AlsaSystemExclusiveParts alsaParts;

    static void onError(RtMidiError::Type type, const std::string& text, void* self) {
        auto* state = static_cast<State*>(self);
        // RtMidi reports warnings (a port that vanished, a failed send) through the same
        // callback; every one of them means the call did not do its work, apart from the
        // part of a System Exclusive message that send() lets through.
        (void)type;
        state->errorSeen = true;
        state->error = text;
    }

    void beginCall() {
        errorSeen = false;
        error.clear();
    }
    bool fail(std::string text) {
        errorSeen = true;
        error = std::move(text);
        return false;
    }
};

RtMidiOutput::RtMidiOutput(MidiApi api, std::string clientName)
    : m_api(api), m_state(std::make_unique<State>()) {
    m_state->clientName = std::move(clientName);
}

RtMidiOutput::~RtMidiOutput() {
    close();
}

namespace {

bool jackServerGone(const RtMidiOutput::State& state) {
    return state.jackWatch && state.jackWatch->serverGone();
}

// Creates RtMidi's client on first use, and again after a failure or after the JACK server
// it was talking to has stopped, so that a MIDI system started after the program (or started
// again) is found at the next listing.
bool ensureClient(RtMidiOutput::State& state, MidiApi api) {
    if (state.out && jackServerGone(state)) {
        const QuietCerr quiet;
        state.out.reset();
        state.jackWatch.reset();
        state.open = false;
        state.openName.clear();
    }
    if (state.out) {
        return true;
    }
    if (api == MidiApi::Alsa && !alsaSequencerPresent()) {
        return state.fail("No ALSA sequencer (/dev/snd/seq) on this computer.");
    }
    if (api == MidiApi::Jack) {
        silenceJackLibrary();
    }
    try {
        const QuietCerr quiet;
        auto out = std::make_unique<RtMidiOut>(rtMidiApi(api), state.clientName);
        out->setErrorCallback(&RtMidiOutput::State::onError, &state);
        state.out = std::move(out);
        if (api == MidiApi::Jack) {
            state.jackWatch = std::make_unique<JackServerWatch>(state.clientName);
        }
    } catch (const RtMidiError& error) {
        return state.fail(error.getMessage());
    }
    return true;
}

}  // namespace

std::vector<MidiPort> RtMidiOutput::listPorts() {
    State& state = *m_state;
    state.beginCall();
    std::vector<MidiPort> ports;
    if (!ensureClient(state, m_api)) {
        state.listing.clear();
        return ports;
    }
    const QuietCerr quiet;
    const unsigned int count = state.out->getPortCount();
    for (unsigned int i = 0; i < count; ++i) {
        std::string name = state.out->getPortName(i);
        // A port whose name cannot be read (it went while we listed) is left out; the others
        // keep their numbers.
        if (!name.empty()) {
            ports.push_back({std::move(name), static_cast<int>(i)});
        }
    }
    state.listing = ports;
    return ports;
}

bool RtMidiOutput::open(int portId) {
    close();
    State& state = *m_state;
    state.beginCall();
    if (!ensureClient(state, m_api)) {
        return false;
    }
    std::optional<std::string> listedName;
    for (const MidiPort& port : state.listing) {
        if (port.id == portId) {
            listedName = port.name;
        }
    }
    const QuietCerr quiet;
    const unsigned int count = state.out->getPortCount();
    std::optional<unsigned int> target;
    if (!listedName) {
        if (portId >= 0 && static_cast<unsigned int>(portId) < count) {
            target = static_cast<unsigned int>(portId);
        }
    } else if (portId >= 0 && static_cast<unsigned int>(portId) < count &&
               state.out->getPortName(static_cast<unsigned int>(portId)) == *listedName) {
        target = static_cast<unsigned int>(portId);
    } else {
        for (unsigned int i = 0; i < count && !target; ++i) {
            if (state.out->getPortName(i) == *listedName) {
                target = i;
            }
        }
    }
    state.beginCall();
    if (!target) {
        return state.fail(listedName ? "The MIDI port \"" + *listedName + "\" is gone."
                                     : "There is no MIDI port " + std::to_string(portId) + ".");
    }
    state.out->openPort(*target, kOutputPortName);
    if (state.errorSeen || !state.out->isPortOpen()) {
        if (!state.errorSeen) {
            state.fail("The MIDI port could not be opened.");
        }
        state.out->closePort();
        return false;
    }
    state.open = true;
    state.sentSinceOpen = false;
    state.alsaParts.reset();
    state.openName = state.out->getPortName(*target);
    if (state.jackWatch) {
        state.jackWatch->waitForCycles(2);
    }
    return true;
}

namespace {

bool portListed(const RtMidiOutput::State& state, const std::string& name) {
    if (state.jackWatch) {
        if (const std::optional<bool> present = state.jackWatch->hasPort(name)) {
            return *present;
        }
    }
    RtMidiOut& out = *state.out;
    const unsigned int count = out.getPortCount();
    for (unsigned int i = 0; i < count; ++i) {
        if (out.getPortName(i) == name) {
            return true;
        }
    }
    return false;
}

bool send(RtMidiOutput::State& state, MidiApi api, const Bytes& message) {
    state.beginCall();
    if (!state.open) {
        return state.fail("The MIDI port is not open.");
    }
    if (message.empty()) {
        return state.fail("An empty MIDI message cannot be sent.");
    }
    if (api == MidiApi::Jack && message.size() > kJackLongestMessage) {
        return state.fail("The MIDI message is too long for the JACK output.");
    }
    // An unplugged interface (or a stopped JACK server) takes no message; RtMidi would
    // accept it all the same and it would be lost without a word.
    if (jackServerGone(state)) {
        return state.fail("The JACK server has stopped.");
    }
    const QuietCerr quiet;
    if (!portListed(state, state.openName)) {
        return state.fail("The MIDI port \"" + state.openName + "\" is gone.");
    }
    state.beginCall();  // what the listing said is not the sending's concern
    state.out->sendMessage(message.data(), message.size());
    state.sentSinceOpen = true;
    if (api == MidiApi::Alsa) {
        state.alsaParts.handedOver(message);
        if (state.errorSeen && !state.alsaParts.failed(state.error)) {
            state.beginCall();  // the encoder holds it until the rest of the message comes
        }
    }
    return !state.errorSeen;
}

}  // namespace

bool RtMidiOutput::sendShort(const Bytes& message) {
    if (message.size() > 3) {
        m_state->beginCall();
        return m_state->fail("A short MIDI message has at most three bytes.");
    }
    return send(*m_state, m_api, message);
}

bool RtMidiOutput::sendLong(const Bytes& message) {
    return send(*m_state, m_api, message);
}

bool RtMidiOutput::close() {
    State& state = *m_state;
    state.beginCall();
    if (!state.open) {
        return true;
    }
    state.open = false;
    state.openName.clear();
    if (state.jackWatch && state.sentSinceOpen) {
        state.jackWatch->waitForCycles(3);
    }
    const QuietCerr quiet;
    state.out->closePort();
    return !state.errorSeen;
}

bool RtMidiOutput::isOpen() const {
    return m_state->open;
}

const std::string& RtMidiOutput::lastError() const {
    return m_state->error;
}

}  // namespace corlinth::platform

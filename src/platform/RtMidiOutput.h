#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/midi/MidiApi.h"
#include "core/midi/MidiOutput.h"

namespace corlinth::platform {

// RtMidi's ALSA output runs every message through ALSA's MIDI event encoder, which keeps an
// unfinished System Exclusive message from one call to the next and sends it whole once its F7
// comes. For every part before that RtMidi warns "incomplete message!", although nothing is
// lost: Mac mode's three-byte groups of a System Exclusive message are such parts. This follows
// the bytes handed to the encoder, so that such a part is told from a message that really
// failed (a short message missing its data bytes draws the same warning, and is lost).
class AlsaSystemExclusiveParts {
  public:
    // A message has been handed to the encoder.
    void handedOver(const Bytes& message);
    // Whether what RtMidi said while sending the message just handed over means that it did
    // not go out.
    bool failed(std::string_view warning) const;
    // A port opened afresh: nothing is taken to be open.
    void reset() { m_open = false; }
    bool systemExclusiveOpen() const { return m_open; }

  private:
    bool m_open = false;
};

// The MIDI output through RtMidi: the ALSA sequencer, or JACK when asked for.
//
// Ports are numbered as RtMidi lists them; a port's ID is its position in that listing. As
// ports come and go between a listing and the opening, open() checks that the ID still names
// the port it named when last listed, and otherwise opens the port of that name, or fails.
//
// Nothing throws and nothing is printed: with no MIDI system present (no ALSA sequencer, no
// JACK server) the list is empty and opening fails, and RtMidi's errors come back as a false
// result with the message in lastError().
//
// sendShort and sendLong return once the whole message is handed over: through ALSA it has
// been passed to the sequencer; through JACK it is in RtMidi's buffer, which the next JACK
// cycle empties into the port, and close() waits for it to be emptied (up to a second, when
// the JACK server has gone away).
//
// A send fails once the port it goes to is no longer listed (an interface unplugged, the
// receiving program ended) or the JACK server has stopped, rather than losing the message.
// Through ALSA, a part of a System Exclusive message sent on its own succeeds: the sequencer
// gets the message once its last part has been sent (see AlsaSystemExclusiveParts).
class RtMidiOutput final : public MidiOutput {
  public:
    explicit RtMidiOutput(MidiApi api, std::string clientName = "Quarnell Corlinth");
    ~RtMidiOutput() override;
    RtMidiOutput(const RtMidiOutput&) = delete;
    RtMidiOutput& operator=(const RtMidiOutput&) = delete;

    std::vector<MidiPort> listPorts() override;
    bool open(int portId) override;
    bool sendShort(const Bytes& message) override;
    bool sendLong(const Bytes& message) override;
    bool close() override;
    bool isOpen() const override;

    MidiApi api() const { return m_api; }
    // What the MIDI system said about the last call that failed.
    const std::string& lastError() const;

    struct State;

  private:
    MidiApi m_api;
    std::unique_ptr<State> m_state;
};

}  // namespace corlinth::platform

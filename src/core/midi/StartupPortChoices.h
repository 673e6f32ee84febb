#pragma once

#include <string_view>
#include <vector>

#include "core/midi/MidiOutput.h"

namespace corlinth {

// The port the ALSA sequencer's dummy driver offers: it leads nowhere, so Mac mode does not
// offer it as an interface. Under JACK's bridge its port carries the same name.
inline constexpr std::string_view midiThroughPortName = "Midi Through Port-";

// The ports Mac mode offers at start-up: every port but ALSA's Midi Through. The shipped
// program left out device 0 of its system's numbering, which is no interface there; here the
// first port may well be a real one (under JACK, or without the dummy driver), so the port
// that leads nowhere is left out by its name instead. Port IDs are the system's own numbers
// (the position in its listing), kept beside the names, so that a port left out of the
// listing does not shift the others.
std::vector<MidiPort> macModePortChoices(const std::vector<MidiPort>& ports);

}  // namespace corlinth

/*
 * Keeps every port whose name lacks the Midi Through text anywhere, in listing order, each with
 * its ID unchanged.
 */
#include "core/midi/StartupPortChoices.h"

namespace corlinth {

std::vector<MidiPort> macModePortChoices(const std::vector<MidiPort>& ports) {
    std::vector<MidiPort> choices;
    for (const MidiPort& port : ports) {
        if (port.name.find(midiThroughPortName) == std::string::npos) {
            choices.push_back(port);
        }
    }
    return choices;
}

}  // namespace corlinth

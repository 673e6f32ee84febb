#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/app/FixedTexts.h"
#include "core/app/ProductRegistry.h"
#include "core/midi/MidiOutput.h"
#include "core/midi/TransmissionPlan.h"

namespace corlinth::cli {

struct LiveTransmission {
    const ProductRecord* record = nullptr;
    TransmissionSource source;
    PlatformMode mode = PlatformMode::Windows;
    std::size_t totalSteps = 0;           // as the plan of the document counts them
    std::optional<std::size_t> fromStep;  // a resumed transmission starts here
};

// One press of "Transmit Settings" through a real port, paced by the steady clock: prints
// "Sending k of n" as each step goes out and "Transmit Complete" at the end, the program's
// messages on failure. Ctrl-C cancels as a second press does; the port is closed in any case
// before this returns the exit status.
int transmit(MidiOutput& output, const MidiPort& chosen, const LiveTransmission& transmission,
             std::ostream& out, std::ostream& err);

}  // namespace corlinth::cli

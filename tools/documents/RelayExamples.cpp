/*
 * Builds two shipped example documents for relay units, each as RTF text. Each builder gives
 * TextExample the intro lines, then one or more settings. Every setting is filled in as a user
 * fills in the dialog: fields are named by their constants, and most choices are given by their
 * item text. relayExamples pairs each builder with its resource name; a builder runs only when it
 * is called from that list.
 */
#include <string>

#include "ShippedExamples.h"
#include "TextExample.h"
#include "core/products/relay/RelayForms.h"
#include "core/products/relay/RelayProfile.h"

namespace corlinth::documents {
namespace {

using namespace corlinth::relay;

std::string tessolBelowThreshold() {
    return TextExample("Tessol")
        .intro({
            "Example: closing the relay when an expression pedal is pulled back",
            "The relay of the Tessol stays open while Control Change #11 (Expression Controller) "
            "on "
            "MIDI Channel 1 is at 10 or above,",
            "and closes as soon as the pedal goes below 10: rock the pedal fully back to switch an "
            "amplifier channel or an effect on.",
            "The Link setting is OFF, so the relay follows this setting alone and powers up the "
            "way it was when the Tessol was last switched off.",
            "To move the point at which the relay switches, right-click the Control Change "
            "setting, "
            "choose Edit Setting... and pick another Threshold.",
        })
        .setting("Link",
                 [](DialogChoices& d) {
                     // The choice is the list item's full text, not an index into the list.
                     d.choose(kLinkField,
                              "OFF - each Note and Control Change setting operates independently");
                 })
        .setting("Control",
                 [](DialogChoices& d) {
                     // Chooses in this order: the controller by its number, then the channel, mode
                     // and threshold by their item texts. The threshold "10" is the value that the
                     // intro describes as the switching point.
                     d.chooseNumber(kControlField, 11)
                         .choose(kChannelField, "1")
                         .choose(kModeField,
                                 "relay OPENS above the threshold, CLOSES below the threshold")
                         .choose(kThresholdField, "10");
                 })
        .rtf();
}

std::string brannicProgramPulses() {
    TextExample example("Brannic");
    example.intro({
        "Example: a short pulse on one relay for each of eight programs",
        "Program Change 0 on MIDI Channel 1 closes Rel1 for 0.200 seconds, Program Change 1 "
        "closes Rel2, and so on up to Program Change 7 for Rel8.",
        "Pulses like these press the switch inputs of an amplifier or an effects unit that has no "
        "MIDI of its own, so one program change",
        "of your keyboard or floor board also selects the matching channel or effect there.",
        "The programs are numbered from 0 here; many devices count them from 1, so program 0 is "
        "their program 1.",
        "To give a relay other programs, right-click its setting, choose Edit Setting..., click "
        "the programs in the grid and press OK.",
    });
    // Builds eight settings, one per relay. Relay r is given program r − 1, so Rel1 gets "0" and
    // Rel8 gets "7", matching the intro's numbering from 0.
    for (int relay = 1; relay <= 8; ++relay) {
        // relay is captured by value, so each setting's lambda keeps its own relay number.
        example.setting("Program", [relay](DialogChoices& d) {
            d.choose(kRelayField, "Rel" + std::to_string(relay))
                .choose(kChannelField, "1")
                .choose(kModeField,
                        "relay produces a CLOSED pulse on receiving the selected Program Changes")
                .choose(kShortDurationField, "0.200")
                .press(kClearAllField)
                .click(kProgramsField, {std::to_string(relay - 1)});
        });
    }
    return example.rtf();
}

}  // namespace

// Each pair holds a resource name and the function that builds its RTF; the functions run only
// when called through this list.
std::vector<ShippedExample> relayExamples() {
    return {
        {"TessolExample", tessolBelowThreshold},
        {"BrannicExample", brannicProgramPulses},
    };
}

}  // namespace corlinth::documents

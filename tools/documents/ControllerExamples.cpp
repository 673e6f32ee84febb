/*
 * Builds two shipped controller examples as RTF documents, each a TextExample with an intro and
 * settings whose dialog choices a callback fills in. Both examples share the same device settings
 * and differ only in the Control Change number given to controlChange. controllerExamples pairs
 * each example's name with its builder, which makes the text only when it is called.
 */
#include "ShippedExamples.h"
#include "TextExample.h"

namespace corlinth::documents {
namespace {

// Echo ON, a straight response and the neutral range found by the unit itself.
void plainDevice(DialogChoices& d) {
    // Shared by both examples, so a change here changes both documents.
    d.choose("ComboBox5", "ON (messages are echoed from MIDI In to MIDI Out)")
        .choose("ComboBox1", "no curvature (linear response)")
        .choose("ComboBox3", "0 (automatic)")
        .choose("ComboBox4", "0 (automatic)");
}

// One Control Change over the whole range on MIDI channel 1 only.
auto controlChange(int controller) {
    // The controller is captured by value, so the returned callback stays usable after
    // controlChange has returned.
    return [controller](DialogChoices& d) {
        // The range is the whole 0 to 127, channel "1"; the remaining boxes are set to "-".
        d.choose("ComboBox4", "Control Change")
            .chooseNumber("ComboBox1", controller)
            .chooseNumber("ComboBox2", 0)
            .chooseNumber("ComboBox3", 127)
            .choose("ComboBox5", "1")
            .choose("ComboBox6", "-")
            .choose("ComboBox7", "-")
            .choose("ComboBox8", "-");
    };
}

// controlChange(7) here: Control Change 7 from 0 to 127 on channel 1.
std::string gavrelVolume() {
    return TextExample("Gavrel")
        .intro({
            "Example: the expression pedal as a volume pedal",
            "Moving the pedal sends Control Change #7 (Main volume) on MIDI Channel 1, from 0 with "
            "the pedal up to 127 with it fully down.",
            "The Device Parameters keep Echo ON, so the messages of your keyboard pass through, "
            "with "
            "a linear response",
            "and the neutral range found by the Gavrel itself.",
            "For a pedal that should never silence the sound completely, right-click the Message "
            "Type setting,",
            "choose Edit Setting... and raise the Minimum Value Transmitted.",
        })
        .setting("Device", plainDevice)
        .setting("Control", controlChange(7))
        .rtf();
}

// controlChange(2) here: Control Change 2 from 0 to 127 on channel 1.
std::string hennicBreath() {
    return TextExample("Hennic")
        .intro({
            "Example: the breath sensor as a breath controller",
            "Blowing into the sensor sends Control Change #2 (Breath Controller) on MIDI Channel "
            "1, "
            "from 0 at rest to 127 at full breath.",
            "The Device Parameters keep Echo ON, so the messages of your keyboard pass through, "
            "with "
            "a linear response",
            "and the neutral range found by the Hennic itself.",
            "If your sound module reacts to expression rather than breath, right-click the Message "
            "Type setting,",
            "choose Edit Setting... and pick Control Number 11 (Expression Controller).",
        })
        .setting("Device", plainDevice)
        .setting("Control", controlChange(2))
        .rtf();
}

}  // namespace

// The builders are handed over uncalled, each beside its name.
std::vector<ShippedExample> controllerExamples() {
    return {
        {"GavrelExample", gavrelVolume},
        {"HennicExample", hennicBreath},
    };
}

}  // namespace corlinth::documents

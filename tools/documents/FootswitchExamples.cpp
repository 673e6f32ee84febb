/*
 * Builds three shipped footswitch examples as RTF documents, each a TextExample with an intro and
 * settings whose dialog choices a lambda fills in. The Strayne and Kelto examples add the same
 * kind of setting once for each footswitch input, differing only in the input and its values.
 * footswitchExamples pairs each example's name with its builder, which makes the text only when it
 * is called.
 */
#include "ShippedExamples.h"
#include "TextExample.h"

namespace corlinth::documents {
namespace {

std::string pirrowSustain() {
    return TextExample("Pirrow")
        .intro({
            "Example: the Pirrow as a sustain pedal",
            "Depressing the footswitch sends Control Change #64 (Damper pedal) with the value 127 "
            "on "
            "MIDI Channel 1,",
            "releasing it sends the value 0: the footswitch holds the notes of your sound module "
            "as "
            "a sustain pedal does.",
            "The first setting keeps Echo ON, so everything you play on the keyboard passes "
            "through "
            "the Pirrow to its MIDI Out.",
            "To play on another MIDI channel, right-click the second setting, choose Edit "
            "Setting..., "
            "pick the channel and press OK.",
            "Then send both settings into the Pirrow with the Program menu.",
        })
        .setting("Control",
                 [](DialogChoices& d) {
                     // Control Change 64 with the value 127 on channel "1"; the ComboBox19 choice
                     // makes releasing the footswitch send 0, as the intro tells.
                     d.chooseNumber("ComboBox2", 64)
                         .chooseNumber("ComboBox3", 127)
                         .choose("ComboBox1", "1")
                         .choose(
                             "ComboBox19",
                             "Reset the above CC messages to zero on release of the footswitch");
                 })
        .rtf();
}

std::string strayneIncDec() {
    return TextExample("Strayne")
        .intro({
            "Example: stepping through the programs of a sound module with two footswitches",
            "Fsw1 moves on to the next program and Fsw2 back to the previous one: each time one of "
            "them is depressed,",
            "the Strayne counts its Program Change number up or down and sends it on MIDI Channel "
            "1.",
            "The Clear All Settings line first erases whatever the Strayne held before; Echo ON "
            "lets "
            "the keyboard's own",
            "messages through to the MIDI Out, and Toggle OFF gives both inputs the plain depress "
            "and "
            "release operation.",
        })
        .setting("Echo",
                 [](DialogChoices& d) {
                     // Echo ON, and nothing sent when the unit powers up.
                     d.choose("ComboBox1", "ON (messages are echoed from MIDI In to MIDI Out)")
                         .choose("ComboBox4", "Send nothing on power-up");
                 })
        .setting("Toggle",
                 [](DialogChoices& d) {
                     // The first Toggle setting chooses input, operation and polarity for Fsw1;
                     // the second one chooses only its input, Fsw2.
                     d.choose("ComboBoxInput", "Fsw1")
                         .choose("ComboBox2", "OFF - normal depress/release operation")
                         .choose("ComboBox3", "Auto (polarity determined on power-up)");
                 })
        .setting("Toggle", [](DialogChoices& d) { d.choose("ComboBoxInput", "Fsw2"); })
        .setting("IncDec",
                 [](DialogChoices& d) {
                     // Fsw1 counts the Program Change number up, with channel "1" chosen here.
                     d.choose("ComboBoxInput", "Fsw1")
                         .choose("ComboBox1", "INC - Increment Program Change number")
                         .choose("ComboBox2", "1");
                 })
        .setting("IncDec",
                 [](DialogChoices& d) {
                     // Fsw2 counts it down; this setting chooses no channel of its own.
                     d.choose("ComboBoxInput", "Fsw2")
                         .choose("ComboBox1", "DEC - Decrement Program Change number");
                 })
        .rtf();
}

std::string keltoProgramChanges() {
    // A named object rather than one chain, since the loop below adds settings after the intro.
    TextExample example("Kelto");
    example
        .intro({
            "Example: eight footswitches, eight programs",
            "Each footswitch input of the Kelto sends its own Program Change on MIDI Channel 1 "
            "when "
            "it is depressed:",
            "Fsw1 selects program 0, Fsw2 program 1, and so on up to Fsw8 with program 7.",
            "Many sound modules count their programs from 1; program 0 here is their program 1.",
            "To choose other programs, right-click a setting, choose Edit Setting... and pick the "
            "Program Number.",
        })
        .setting("Echo", [](DialogChoices& d) {
            d.choose("ComboBox1", "ON (messages are echoed from MIDI In to MIDI Out)")
                .choose("ComboBox4", "Send nothing on power-up");
        });
    // Eight inputs, each sending program input - 1: Fsw1 sends 0, Fsw8 sends 7, matching the
    // intro's counting from 0.
    for (int input = 1; input <= 8; ++input) {
        // The input is captured by value, so each of the eight lambdas keeps its own number after
        // the loop has moved on.
        example.setting("Program", [input](DialogChoices& d) {
            d.choose("ComboBoxInput", "Fsw" + std::to_string(input))
                .choose("ComboBox1", "1")
                .chooseNumber("ComboBox2", input - 1);
        });
    }
    // Made only after all eight Program settings are added.
    return example.rtf();
}

}  // namespace

// The builders are handed over uncalled, each beside its name.
std::vector<ShippedExample> footswitchExamples() {
    return {
        {"PirrowExample", pirrowSustain},
        {"StrayneExample", strayneIncDec},
        {"KeltoExample", keltoProgramChanges},
    };
}

}  // namespace corlinth::documents

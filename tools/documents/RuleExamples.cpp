/*
 * Builds twenty example documents for each of two rule-processing units. An Event describes one
 * dialog row. RuleDialog opens the choices for a setting number and function, checks each row's
 * value sources against the dialog's lists, validates on OK and encodes the result. RuleExample
 * chains intro lines and settings into a TextExample in the order they are called. Every builder
 * takes the unit's profile, so both units get the same examples. The exception is cyclingNotes,
 * whose last setting numbers depend on settingCount.
 */
#include <string>

#include "ShippedExamples.h"
#include "TextExample.h"
#include "core/products/rule/RuleDialogChoices.h"
#include "core/products/rule/RuleDialogTexts.h"
#include "core/products/rule/RuleEncoder.h"
#include "core/products/rule/RuleProfile.h"
#include "core/products/rule/RuleValidation.h"

namespace corlinth::documents {
namespace {

using V = ValueSource;
using F = RuleFunction;
using G = EventGroup;

// One event as the dialog's row for it is set: its type, channel (0 for "all" or "same"), the
// items of its value fields, or the entered System Exclusive text.
struct Event {
    // The row for a new Event starts at its defaults: a Note-On on channel 1 with both values
    // fixed at 0 and no System Exclusive text.
    EventType type = EventType::NoteOn;
    int channel = 1;
    V first = V::fixed(0);
    V second = V::fixed(0);
    // Used only by rows of the System Exclusive type; every other helper leaves it empty.
    std::string sysex;
};

Event noteOn(int channel, V note, V velocity) {
    return {EventType::NoteOn, channel, note, velocity, {}};
}
Event noteOff(int channel, V note, V velocity) {
    return {EventType::NoteOff, channel, note, velocity, {}};
}
Event control(int channel, V controller, V value) {
    return {EventType::ControlChange, channel, controller, value, {}};
}
Event program(int channel, V number) {
    // A Program Change has only one value, so the second field stays fixed at 0.
    return {EventType::ProgramChange, channel, number, V::fixed(0), {}};
}
Event systemExclusive(std::string text) {
    // Only the text matters for this row. The channel and both values keep the same defaults as in
    // stop() and allEvents().
    return {EventType::SystemExclusive, 1, V::fixed(0), V::fixed(0), std::move(text)};
}
Event stop() {
    return {EventType::Stop, 1, V::fixed(0), V::fixed(0), {}};
}
Event allEvents() {
    return {EventType::AllEvents, 1, V::fixed(0), V::fixed(0), {}};
}

V fixed(int value) {
    return V::fixed(value);
}
V variable(int number) {
    return V::variable(number);
}
// The sources "value X" and "value Y" that the intros name. rangeX and rangeY choose what range
// each of them accepts and how it is scaled.
const V X = V::valueX();
const V Y = V::valueY();

// The range controls of value X or value Y: all values, an accepted range, or an accepted range
// scaled onto an outgoing one (for Store, onto the range of the stored value).
RangeChoices allValues() {
    return {};
}
RangeChoices accepted(int low, int high) {
    // Same shape as scaled() but with scaling off. The outgoing 0–127 is left at its full span.
    return {1, low, high, false, 0, 127};
}
RangeChoices scaled(int low, int high, int outLow, int outHigh) {
    // The outgoing range may run backwards. scaled(0, 127, 127, 0) sends 127 for 0 and 0 for 127,
    // which reverses a controller.
    return {1, low, high, true, outLow, outHigh};
}
// A sequence event's range controls hold the range its value is sent in.
RangeChoices sentIn(int low, int high) {
    // Differs from accepted() only in the leading 0, for a range that a sequence event sends its
    // value in.
    return {0, low, high, false, 0, 127};
}

// The rule setting dialog of one unit, as a user fills it in for each setting of an example.
class RuleDialog {
  public:
    explicit RuleDialog(const RuleProfile& profile) : m_profile(profile) {}

    // The dialog as it opens for a new setting of this number and function.
    RuleDialogChoices open(int number, F function) const {
        // Starts from the dialog's defaults, sets the number, and only then changes the function
        // through changeFunction, as choosing it from the dialog's list would.
        RuleDialogChoices c = defaultRuleChoices();
        c.settingNumber = number;
        changeFunction(c, function);
        return c;
    }

    // Sets a row of the dialog; every item must be one the row's lists offer.
    void put(RuleDialogChoices& c, G group, const Event& event) const {
        EventGroupChoices& g = c.group(group);
        g.type = event.type;
        g.channel = event.channel;
        // The type indexes per-type slots in first and second. Only the slot of the chosen type
        // changes, and the slots of other types keep their defaults.
        const std::size_t t = static_cast<std::size_t>(event.type);
        g.first[t] = offered(group, true, event.first);
        g.second[t] = offered(group, false, event.second);
        // Type, channel, both value slots and the text are all overwritten, so a second put() on
        // the same group replaces the first completely.
        g.sysex = event.sysex;
    }

    // OK: the dialog's checks, then the lines it hands to the editor.
    SettingHandover ok(const RuleDialogChoices& c) const {
        // validateRule applies the dialog's OK checks. A refusal fails with "<product> setting
        // #<number>: <warning>".
        const RuleValidation validation = validateRule(m_profile, c);
        if (!validation.passed()) {
            fail(std::string(m_profile.productName) + " setting #" +
                 std::to_string(c.settingNumber) + ": " + validation.warning);
        }
        // Encodes the choices that the validation returns, not c as it was passed in.
        return ruleHandover(m_profile, ruleSettingOf(validation.choices));
    }

  private:
    V offered(G group, bool first, const V& source) const {
        // Fixed values are typed in rather than picked from a list, so they need no check.
        if (source.kind == SourceKind::Fixed) {
            return source;
        }
        // The source is turned into its list item and back. A different result means the field's
        // list does not offer this source, as with a variable a row cannot take.
        const V listed =
            sourceOfItem(m_profile, group, first, itemOfSource(m_profile, group, first, source));
        if (listed != source) {
            fail("a value field of the " + std::string(m_profile.productName) +
                 " dialog does not offer this value source");
        }
        return source;
    }

    const RuleProfile& m_profile;
};

// A rule example: the unit's new document, free comments, and the settings composed in its
// dialog and inserted by the editor.
class RuleExample {
  public:
    explicit RuleExample(const RuleProfile& profile)
        : m_dialog(profile), m_text(profile.productName) {}

    RuleExample& intro(std::initializer_list<std::string_view> lines) {
        m_text.intro(lines);
        return *this;
    }
    // `fill` sets the rows and choices of the dialog opened for setting `number`.
    template <typename Fill>
    RuleExample& setting(int number, F function, Fill fill) {
        // Each setting runs open, fill and OK in that order, then goes to the editor. Settings are
        // inserted in call order, which need not be number order; cyclingNotes inserts its highest
        // numbers last.
        RuleDialogChoices c = m_dialog.open(number, function);
        // fill receives both the choices to change and the dialog whose put() fills the rows.
        fill(c, m_dialog);
        m_text.insert(m_dialog.ok(c));
        return *this;
    }
    std::string rtf() const { return m_text.rtf(); }

  private:
    RuleDialog m_dialog;
    TextExample m_text;
};

std::string filtering(const RuleProfile& p) {
    return RuleExample(p)
        .intro({
            "Example 01: filtering MIDI events",
            "Setting #1 takes every Control Change #7 (Channel Volume) off MIDI channel 1, so the "
            "volume slider of the keyboard",
            "no longer changes the volume of the sound module. Setting #2 takes every Program "
            "Change off all MIDI channels.",
            "The Clear All Settings line at the top lets every other MIDI event pass through "
            "unchanged.",
        })
        .setting(1, F::Filter,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(7), Y));
                     // Only Y is set because only the value of Control Change #7 varies; the
                     // controller number is fixed.
                     c.rangeY = allValues();
                 })
        .setting(2, F::Filter,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     // The channel is kAllChannels, so a Program Change on any channel matches.
                     d.put(c, G::Incoming, program(kAllChannels, X));
                     c.rangeX = allValues();
                 })
        .rtf();
}

std::string filteringAllButOne(const RuleProfile& p) {
    return RuleExample(p)
        .intro({
            "Example 02: filtering all but one type of MIDI event",
            "Only the notes of MIDI channel 1 get through. Setting #1 filters all incoming MIDI "
            "events: whatever the settings",
            "after it leave alone never reaches the MIDI Out. It continues to process settings, "
            "so settings #2 and #3 still see",
            "every event; they map the Note-On and Note-Off events of MIDI channel 1 to "
            "themselves, which sends them out again.",
            "Controllers, program changes, pitch bend, clock, System Exclusive and the notes of "
            "the other channels stay filtered.",
        })
        .setting(
            1, F::Filter,
            [](RuleDialogChoices& c, const RuleDialog& d) { d.put(c, G::Incoming, allEvents()); })
        .setting(2, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, noteOn(1, X, Y));
                     d.put(c, G::MapOutput, noteOn(kSameChannel, X, Y));
                     c.rangeX = allValues();
                     c.rangeY = allValues();
                 })
        .setting(3, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, noteOff(1, X, Y));
                     // Unlike setting #2, no ranges are set, so both keep what open() gave them.
                     d.put(c, G::MapOutput, noteOff(kSameChannel, X, Y));
                 })
        .rtf();
}

std::string filteringRepeatedPrograms(const RuleProfile& p) {
    return RuleExample(p)
        .intro({
            "Example 03: filtering all but new Program Change events",
            "Some controllers send the same Program Change again and again, and many sound "
            "modules reload the program each time.",
            "This passes a Program Change on MIDI channel 1 only when it selects a program other "
            "than the last one.",
            "Setting #1 filters a Program Change equal to variable 1, which holds the last program "
            "received. It continues to process",
            "settings, so setting #2 stores every Program Change in variable 1, the filtered ones "
            "too. A new program is not filtered",
            "and passes unchanged, and so does every other MIDI event.",
        })
        .setting(1, F::Filter,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     // The program number is compared with variable 1, so a Program Change matches
                     // only when it equals the program stored by setting #2.
                     d.put(c, G::Incoming, program(1, variable(1)));
                 })
        .setting(2, F::Store,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::StoreInput, program(1, X));
                     // storeX = 1 stores value X, the program number, into variable 1.
                     c.storeX = 1;
                     c.rangeX = allValues();
                 })
        .rtf();
}

std::string mapping(const RuleProfile& p) {
    return RuleExample(p)
        .intro({
            "Example 04: mapping MIDI events",
            "Settings #1 and #3 turn two keys into the Play and Stop buttons of a recorder that "
            "follows MIDI Machine Control:",
            "middle C (Note-On #60) becomes the System Exclusive message F0 7F 7F 06 02 F7 (Play) "
            "and the D above it",
            "(Note-On #62) becomes F0 7F 7F 06 01 F7 (Stop). Only Note-Ons with a velocity of 1 or "
            "more count, so releasing the key does nothing.",
            "Setting #2 turns the modulation wheel (Control Change #1) into Control Change #13 and "
            "reverses its direction:",
            "the wheel at 0 sends 127 and the wheel at 127 sends 0.",
        })
        .setting(1, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, noteOn(1, fixed(60), Y));
                     d.put(c, G::MapOutput, systemExclusive("F0 7F 7F 06 02 F7"));
                     // accepted(1, 127) leaves out velocity 0, so the key's release sends nothing.
                     c.rangeY = accepted(1, 127);
                 })
        .setting(2, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(1), Y));
                     d.put(c, G::MapOutput, control(kSameChannel, fixed(13), Y));
                     // The wheel's 0–127 is reversed: 0 sends 127, 64 sends 63, and 127 sends 0.
                     c.rangeY = scaled(0, 127, 127, 0);
                 })
        .setting(3, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, noteOn(1, fixed(62), Y));
                     d.put(c, G::MapOutput, systemExclusive("F0 7F 7F 06 01 F7"));
                     c.rangeY = accepted(1, 127);
                 })
        .rtf();
}

std::string triggering(const RuleProfile& p) {
    return RuleExample(p)
        .intro({
            "Example 05: triggering MIDI events",
            "A slider becomes a switch: when Control Change #7 on MIDI channel 1 moves up into the "
            "range 101 to 127,",
            "setting #1 sends middle C (Note-On #60, velocity 64); when it moves back down into 0 "
            "to 100, setting #2 sends",
            "middle C with velocity 0, which ends the note. Movements within either range send "
            "nothing more, and the slider's",
            "own messages still pass through.",
        })
        .setting(1, F::Trigger,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(7), Y));
                     d.put(c, G::TriggerOutput, noteOn(1, fixed(60), fixed(64)));
                     // The two trigger ranges, 101–127 here and 0–100 in setting #2, together
                     // cover every value without overlap. A move that stays inside one range
                     // triggers nothing again.
                     c.rangeY = accepted(101, 127);
                 })
        .setting(2, F::Trigger,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(7), Y));
                     d.put(c, G::TriggerOutput, noteOn(1, fixed(60), fixed(0)));
                     c.rangeY = accepted(0, 100);
                 })
        .rtf();
}

std::string scalingControllers(const RuleProfile& p) {
    return RuleExample(p)
        .intro({
            "Example 06: scaling Control Change messages",
            "Setting #1 scales the volume slider (Control Change #7 on MIDI channel 1) so that its "
            "full travel sends 0 to 100:",
            "the sound can no longer be pushed to full volume by accident. Setting #2 halves the "
            "range of the modulation",
            "wheel (Control Change #1), 0 to 64, for a gentler vibrato.",
            "To change a range, right-click its setting, choose Edit Setting... and pick other "
            "values under \"Scale value Y to outgoing range:\".",
        })
        .setting(1, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(7), Y));
                     d.put(c, G::MapOutput, control(kSameChannel, fixed(7), Y));
                     // 127 maps to 100 and 0 stays 0, so the slider's full travel stops at 100.
                     c.rangeY = scaled(0, 127, 0, 100);
                 })
        .setting(2, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(1), Y));
                     d.put(c, G::MapOutput, control(kSameChannel, fixed(1), Y));
                     // Halves the span: 127 maps to 64.
                     c.rangeY = scaled(0, 127, 0, 64);
                 })
        .rtf();
}

std::string crossfading(const RuleProfile& p) {
    return RuleExample(p)
        .intro({
            "Example 07: crossfading Control Change messages",
            "One slider, Control Change #16 on MIDI channel 1, fades between two sounds: setting "
            "#1 "
            "sends its value as the",
            "volume (Control Change #7) of MIDI channel 1, and setting #2 sends it reversed, 127 "
            "down to 0, as the volume of",
            "MIDI channel 2. With the slider down only channel 2 sounds, with it up only channel "
            "1, "
            "and in between both.",
            "Both settings continue to process the settings after them, so one slider movement "
            "gives both messages.",
        })
        .setting(1, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(16), Y));
                     d.put(c, G::MapOutput, control(1, fixed(7), Y));
                     c.rangeY = allValues();
                 })
        .setting(2, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(16), Y));
                     d.put(c, G::MapOutput, control(2, fixed(7), Y));
                     c.rangeY = scaled(0, 127, 127, 0);
                 })
        .rtf();
}

std::string transposing(const RuleProfile& p) {
    return RuleExample(p)
        .intro({
            "Example 08: transposing notes",
            "Every note played on MIDI channel 1 sounds one octave higher: setting #1 scales the "
            "note numbers 0 to 115",
            "of Note-On events onto 12 to 127, which adds 12 to each, and setting #2 does the same "
            "for Note-Off events",
            "so that every note ends where it started. The top notes 116 to 127 have no note an "
            "octave above them and pass unchanged.",
        })
        .setting(1, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, noteOn(1, X, Y));
                     d.put(c, G::MapOutput, noteOn(kSameChannel, X, Y));
                     // Both spans are 115 wide, so each note moves up by 12, for example 60 to 72.
                     // Notes 116 to 127 lie outside the accepted range.
                     c.rangeX = scaled(0, 115, 12, 127);
                     c.rangeY = allValues();
                 })
        .setting(2, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, noteOff(1, X, Y));
                     d.put(c, G::MapOutput, noteOff(kSameChannel, X, Y));
                     c.rangeX = scaled(0, 115, 12, 127);
                     c.rangeY = allValues();
                 })
        .rtf();
}

std::string scalingVelocities(const RuleProfile& p) {
    return RuleExample(p)
        .intro({
            "Example 09: scaling velocities",
            "A light touch for a heavy sound: setting #1 scales the velocities 1 to 127 of every "
            "note on MIDI channel 1",
            "onto 40 to 127, so the softest note still sounds with a velocity of 40. A velocity of "
            "0 (a Note-On that ends a note)",
            "lies outside the range and passes unchanged.",
        })
        .setting(1, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, noteOn(1, X, Y));
                     d.put(c, G::MapOutput, noteOn(kSameChannel, X, Y));
                     c.rangeX = allValues();
                     // Maps 1 to 40 and 127 to 127. Velocity 0 is outside the accepted range and
                     // is left as it came.
                     c.rangeY = scaled(1, 127, 40, 127);
                 })
        .rtf();
}

std::string controllerVelocities(const RuleProfile& p) {
    return RuleExample(p)
        .intro({
            "Example 10: applying a Control Change level to velocities",
            "The breath controller (Control Change #2 on MIDI channel 1) sets how loud the next "
            "notes play: setting #1",
            "stores its value, scaled onto 20 to 127, in variable 1, and setting #2 sends every "
            "Note-On of velocity 1 to 127",
            "with the velocity taken from variable 1 instead. Blow softly for soft notes, harder "
            "for loud ones.",
        })
        .setting(1, F::Store,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::StoreInput, control(1, fixed(2), Y));
                     c.storeY = 1;
                     // The stored value is scaled first, so variable 1 always holds something from
                     // 20 to 127.
                     c.rangeY = scaled(0, 127, 20, 127);
                 })
        .setting(2, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, noteOn(1, X, Y));
                     // Variable 1 replaces the velocity. Value X keeps the note number that came
                     // in.
                     d.put(c, G::MapOutput, noteOn(kSameChannel, X, variable(1)));
                     c.rangeX = allValues();
                     c.rangeY = accepted(1, 127);
                 })
        .rtf();
}

std::string toggling(const RuleProfile& p) {
    return RuleExample(p)
        .intro({
            "Example 11: toggling between two MIDI events",
            "A sustain pedal that latches: each press of the pedal (Control Change #64 of value "
            "127 on MIDI channel 1) sends the",
            "other of two events, Control Change #64 of value 127 (sustain on) or Control Change "
            "#64 of value 0 (sustain off).",
            "Press once to hold the notes, press again to let them go, and keep your foot free in "
            "between.",
            "Setting #1 is a sequence of two steps kept in settings #2 and #3; each press jumps to "
            "the next step and the last",
            "loops back to the first. Setting #4 keeps the pedal's own messages, the press and the "
            "release, from the sound module.",
        })
        .setting(1, F::Sequence,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(64), fixed(127)));
                     // The fields read: first step at setting 2, one event per step, two steps,
                     // jump to the next step, step 1, and loop at the end. The two steps are
                     // therefore settings #2 and #3.
                     c.sequence = {2, 1, 2, SequenceJump::NextStep, 1, SequenceEnd::Loop};
                 })
        .setting(2, F::SequenceEvent,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::SequenceEvent, control(1, fixed(64), fixed(127)));
                 })
        .setting(3, F::SequenceEvent,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::SequenceEvent, control(1, fixed(64), fixed(0)));
                 })
        .setting(4, F::Filter,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     // Comes after the sequence, so the pedal's own messages are removed whatever
                     // their value.
                     d.put(c, G::Incoming, control(1, fixed(64), Y));
                     c.rangeY = allValues();
                 })
        .rtf();
}

std::string controllerChoosesNote(const RuleProfile& p) {
    return RuleExample(p)
        .intro({
            "Example 12: using a CC to map to different notes",
            "Middle C plays whatever note a slider (Control Change #16 on MIDI channel 1) selects: "
            "setting #1 stores the",
            "slider's value, scaled onto the notes 36 to 84, in variable 1, and settings #2 and #3 "
            "send the Note-On and the",
            "Note-Off of middle C with the note number taken from variable 1. Move the slider only "
            "between notes, so that",
            "each Note-Off goes to the note its Note-On started.",
        })
        .setting(1, F::Store,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::StoreInput, control(1, fixed(16), Y));
                     c.storeY = 1;
                     c.rangeY = scaled(0, 127, 36, 84);
                 })
        .setting(2, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, noteOn(1, fixed(60), Y));
                     // Variable 1 replaces the note number. The Note-Off in setting #3 reads the
                     // same variable, so it ends the note the Note-On started only if the variable
                     // has not changed in between.
                     d.put(c, G::MapOutput, noteOn(kSameChannel, variable(1), Y));
                     c.rangeY = allValues();
                 })
        .setting(3, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, noteOff(1, fixed(60), Y));
                     d.put(c, G::MapOutput, noteOff(kSameChannel, variable(1), Y));
                     c.rangeY = allValues();
                 })
        .rtf();
}

// A sequence that remains at its last step, in the last two settings the unit's dialog can
// address; its other steps lie beyond them, where no setting can be programmed.
struct OneShotSequence {
    // The setting that holds the first step, and how many steps the sequence has.
    int start;
    int steps;
};
OneShotSequence oneShotSequence(const RuleProfile& p) {
    // A unit with 32 or more settings starts at 31 with 25 steps, so the steps are settings 31 to
    // 55. Only 31 and 32 get events, and the other 23 lie beyond. Otherwise the sequence starts at
    // 9 with 9 steps, and the other 7 lie beyond setting 10.
    return p.settingCount >= 32 ? OneShotSequence{31, 25} : OneShotSequence{9, 9};
}

std::string cyclingNotes(const RuleProfile& p) {
    const OneShotSequence oneShot = oneShotSequence(p);
    const std::string first = std::to_string(oneShot.start);
    const std::string second = std::to_string(oneShot.start + 1);
    // Built at run time, because the intro quotes setting numbers and a count that depend on the
    // unit.
    const std::string oneShotLines[] = {
        "Setting #1 shows the other way a sequence can end: it remains at its last step instead "
        "of looping back. Moving any",
        "of the controllers #1 to #24 into its lower half (0 to 63) steps it on. Its first two "
        "steps, settings #" +
            first + " and #" + second + ", strike",
        "a crash and a splash cymbal (notes 49 and 55). Its other " +
            std::to_string(oneShot.steps - 2) + " steps lie beyond setting #" + second +
            ", where no setting can be programmed,",
        "so they send nothing: the controllers strike the two cymbals once, and then this "
        "sequence stays silent.",
    };
    RuleExample example(p);
    example
        .intro({
            "Example 13: cycling through a sequence of notes",
            "One drum pad plays four sounds in turn: each hit of the pad that sends note 36 on "
            "MIDI channel 10 (with a velocity",
            "of 1 or more) plays the next of the notes 30, 36, 38 and 42 on channel 10, with the "
            "velocity of the hit, and",
            "after the fourth the sequence starts again. Setting #6 is that sequence, settings #2 "
            "to #5 hold its steps,",
            "and settings #7 and #8 keep the pad's own note from sounding as well.",
            oneShotLines[0],
            oneShotLines[1],
            oneShotLines[2],
            oneShotLines[3],
        })
        .setting(1, F::Sequence, [oneShot](RuleDialogChoices& c, const RuleDialog& d) {
            d.put(c, G::Incoming, control(1, X, Y));
            c.rangeX = accepted(1, 24);
            c.rangeY = accepted(0, 63);
            // Controllers 1 to 24 in their lower half step the sequence. It has one event per step
            // and ends by remaining at its last step instead of looping.
            c.sequence = {oneShot.start,          1, oneShot.steps,
                          SequenceJump::NextStep, 1, SequenceEnd::Remain};
        });
    int number = 2;
    for (int note : {30, 36, 38, 42}) {
        // Settings 2 to 5 get notes 30, 36, 38 and 42 in that order. note is captured by value, so
        // each lambda keeps its own note.
        example.setting(number++, F::SequenceEvent,
                        [note](RuleDialogChoices& c, const RuleDialog& d) {
                            d.put(c, G::SequenceEvent, noteOn(10, fixed(note), Y));
                            // Each step sends the hit's velocity, which is value Y, within 1 to
                            // 127.
                            c.rangeY = sentIn(1, 127);
                        });
    }
    example
        .setting(6, F::Sequence,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, noteOn(10, fixed(36), Y));
                     c.rangeX = allValues();
                     c.rangeY = accepted(1, 127);
                     // Four steps from setting 2, one event each, looping, so the fifth hit plays
                     // setting #2's note again.
                     c.sequence = {2, 1, 4, SequenceJump::NextStep, 1, SequenceEnd::Loop};
                 })
        .setting(7, F::Filter,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, noteOn(10, fixed(36), Y));
                     c.rangeY = allValues();
                 })
        .setting(8, F::Filter, [](RuleDialogChoices& c, const RuleDialog& d) {
            // No ranges are set here, so the Note-Off filter keeps what open() gave it.
            d.put(c, G::Incoming, noteOff(10, fixed(36), Y));
        });
    int step = oneShot.start;
    // The cymbal steps are inserted last, at settings 31 and 32, or 9 and 10 on the smaller unit.
    // Their velocity is fixed at 100.
    for (int note : {49, 55}) {
        example.setting(step++, F::SequenceEvent,
                        [note](RuleDialogChoices& c, const RuleDialog& d) {
                            d.put(c, G::SequenceEvent, noteOn(10, fixed(note), fixed(100)));
                        });
    }
    return example.rtf();
}

std::string splitting(const RuleProfile& p) {
    RuleExample example(p);
    example.intro({
        "Example 14: splitting a keyboard into two zones",
        "The keys below middle C (notes 0 to 59) play on MIDI channel 2 and middle C and the keys "
        "above it (60 to 127)",
        "on MIDI channel 3, so one keyboard on channel 1 plays a bass sound with the left hand and "
        "a lead sound with the right.",
        "Settings #1 and #2 move the Note-Ons of the two zones, settings #3 and #4 their "
        "Note-Offs. "
        "To move the split point,",
        "edit the ranges of all four settings.",
    });
    int number = 1;
    for (bool on : {true, false}) {
        // The loops produce settings 1 to 4 in this order: Note-On 0–59 to channel 2, Note-On
        // 60–127 to channel 3, then the two Note-Off settings.
        for (const auto& [low, high, channel] : {std::tuple{0, 59, 2}, std::tuple{60, 127, 3}}) {
            example.setting(number++, F::Map,
                            [on, low = low, high = high, channel = channel](RuleDialogChoices& c,
                                                                            const RuleDialog& d) {
                                d.put(c, G::Incoming, on ? noteOn(1, X, Y) : noteOff(1, X, Y));
                                d.put(c, G::MapOutput,
                                      on ? noteOn(channel, X, Y) : noteOff(channel, X, Y));
                                c.rangeX = accepted(low, high);
                                c.rangeY = allValues();
                            });
        }
    }
    return example.rtf();
}

std::string modWheelFunction(const RuleProfile& p) {
    return RuleExample(p)
        .intro({
            "Example 15: changing the mod wheel function on the fly",
            "The mod wheel (Control Change #1 on MIDI channel 1) modulates near its bottom and "
            "lifts the sustain pedal above it.",
            "Setting #1 watches the wheel: in the range 0 to 10 it turns setting #5 off, anywhere "
            "above it turns setting #5 on.",
            "While setting #5 is on, the wheel and the controllers next to it, #2 to #4 (breath, "
            "controller #3 and the foot",
            "controller), send Control Change #64 of value 0 instead, which ends the notes the "
            "sustain pedal holds, and stop",
            "the processing there. Pull the wheel back to the bottom, and it modulates again (0 to "
            "10) and the others work as before.",
            "Setting #5 powers up On; the wheel's first movement puts it right, since setting #1 "
            "comes before it.",
            "Settings #2 to #4 are free for your own settings: they see the controllers before "
            "setting #5 takes them.",
        })
        .setting(1, F::Switch,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(1), Y));
                     c.rangeY = accepted(0, 10);
                     // The target is setting 5, turned off while the wheel is in 0–10 and on
                     // anywhere above it.
                     c.switching = {5, SwitchAction::Off, SwitchAction::On};
                 })
        .setting(5, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, X, Y));
                     d.put(c, G::MapOutput, control(kSameChannel, fixed(64), fixed(0)));
                     // Only controllers 1 to 4 are mapped. stopAfter ends processing at this
                     // setting, so later settings never see them.
                     c.rangeX = accepted(1, 4);
                     c.rangeY = allValues();
                     c.stopAfter = true;
                 })
        .rtf();
}

// Two on/off settings and two triggers: each trigger may fire only while the other control
// already is where it should be, so the event goes out whichever control gets there last.
template <typename Trigger>
RuleExample& lastOfTwo(RuleExample& example, int firstController, int secondController, int low,
                       int high, Trigger trigger) {
    // Returns a fill for a Switch: the target trigger is on while the watched controller is in
    // low..high and off outside.
    const auto onWhen = [low, high](int controller, int target) {
        return [=](RuleDialogChoices& c, const RuleDialog& d) {
            d.put(c, G::Incoming, control(1, fixed(controller), Y));
            c.rangeY = accepted(low, high);
            c.switching = {target, SwitchAction::On, SwitchAction::Off};
        };
    };
    // Triggers start off at power-up, so neither can fire before its switch has seen the other
    // control in place.
    const auto fires = [low, high, trigger](int controller) {
        return [=](RuleDialogChoices& c, const RuleDialog& d) {
            d.put(c, G::Incoming, control(1, fixed(controller), Y));
            d.put(c, G::TriggerOutput, trigger);
            c.rangeY = accepted(low, high);
            c.powerUpOff = true;
        };
    };
    // Setting 1 watches the second controller and enables setting 3, which fires on the first.
    // Setting 2 does the same crosswise for setting 4. Traced with mutes: #20 goes to 127, which
    // turns setting 4 on; then #21 goes to 127 and setting 4 fires.
    return example.setting(1, F::Switch, onWhen(secondController, 3))
        .setting(2, F::Switch, onWhen(firstController, 4))
        .setting(3, F::Trigger, fires(firstController))
        .setting(4, F::Trigger, fires(secondController));
}

std::string allMutesOn(const RuleProfile& p) {
    RuleExample example(p);
    example.intro({
        "Example 16: sending an event when all mutes are on",
        "Two mute buttons send Control Change #20 and #21 on MIDI channel 1, 127 when muted and 0 "
        "when not. When both are muted",
        "the unit sends a MIDI Stop, so the sequencer stops once nothing can be heard any more.",
        "Setting #1 turns setting #3 on while the second mute is on, setting #2 turns setting #4 "
        "on "
        "while the first is on;",
        "settings #3 and #4 send the Stop when their mute comes on. Whichever mute comes on last "
        "sends it.",
        "A document with a MIDI Stop can be programmed into the unit but not saved as a Standard "
        "MIDI File.",
    });
    // low and high are both 127, so only the fully muted value counts.
    return lastOfTwo(example, 20, 21, 127, 127, stop()).rtf();
}

std::string allSlidersDown(const RuleProfile& p) {
    RuleExample example(p);
    example.intro({
        "Example 17: sending an event when all sliders are down",
        "Two sliders send Control Change #16 and #17 on MIDI channel 1. When both have been pulled "
        "all the way down to 0,",
        "the unit sends All Notes Off (Control Change #123) on MIDI channel 1, so nothing keeps "
        "sounding after a fade-out.",
        "Setting #1 turns setting #3 on while the second slider is down, setting #2 turns setting "
        "#4 "
        "on while the first is;",
        "settings #3 and #4 send the message when their slider reaches 0. Whichever slider comes "
        "down last sends it.",
    });
    // Both limits are 0, so only a slider all the way down counts. The trigger sends controller
    // 123 with value 0.
    return lastOfTwo(example, 16, 17, 0, 0, control(1, fixed(123), fixed(0))).rtf();
}

std::string bankSelect(const RuleProfile& p) {
    return RuleExample(p)
        .intro({
            "Example 18: mapping to Bank Select messages",
            "For a foot controller that sends only Program Changes: the programs 100 to 127 on "
            "MIDI "
            "channel 1 become Bank Select",
            "messages (Control Change #0) for the banks 0 to 27, and the programs 0 to 99 still "
            "select programs. Choose a bank",
            "with one of the top programs, then the program within it. Setting #1 stops the "
            "processing for the messages it maps.",
        })
        .setting(1, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, program(1, X));
                     d.put(c, G::MapOutput, control(kSameChannel, fixed(0), X));
                     // Program 100 becomes bank 0 and 127 becomes bank 27. stopAfter ends
                     // processing for those messages, while programs 0 to 99 are outside the range
                     // and pass.
                     c.rangeX = scaled(100, 127, 0, 27);
                     c.stopAfter = true;
                 })
        .rtf();
}

std::string nrpnToControl(const RuleProfile& p) {
    return RuleExample(p)
        .intro({
            "Example 19: mapping from NRPN to CC messages",
            "A controller sets a synthesizer parameter by NRPN: Control Change #99 and #98 select "
            "the parameter, and",
            "Data Entry (Control Change #6) sends its value. Here the parameter with NRPN LSB 1 on "
            "MIDI channel 1 becomes",
            "Control Change #74 for a sound module that knows no NRPNs. Setting #1, off at "
            "power-up, sends Data Entry as",
            "Control Change #74 and stops the processing there. Setting #2 turns it on when NRPN "
            "LSB 1 is selected, and",
            "setting #4 turns it off when any other LSB is; each of the two leaves the other case "
            "alone (\"No action\").",
            "Settings #3 and #5 remove the NRPN selection messages. While setting #1 is off, Data "
            "Entry passes unchanged.",
        })
        .setting(1, F::Map,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(6), Y));
                     d.put(c, G::MapOutput, control(kSameChannel, fixed(74), Y));
                     c.rangeY = allValues();
                     // Starts off, so Data Entry passes unchanged until setting #2 turns it on.
                     c.powerUpOff = true;
                     c.stopAfter = true;
                 })
        .setting(2, F::Switch,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(98), Y));
                     c.rangeY = accepted(1, 1);
                     // LSB 1 turns setting 1 on, and any other value leaves it as it is.
                     c.switching = {1, SwitchAction::On, SwitchAction::NoAction};
                 })
        .setting(3, F::Filter,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(99), Y));
                     c.rangeY = allValues();
                 })
        .setting(4, F::Switch,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(98), Y));
                     c.rangeY = accepted(1, 1);
                     // Uses the same range as setting #2 with the actions the other way round: LSB
                     // 1 does nothing and any other LSB turns setting 1 off.
                     c.switching = {1, SwitchAction::NoAction, SwitchAction::Off};
                 })
        .setting(5, F::Filter,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(98), Y));
                     c.rangeY = allValues();
                 })
        .rtf();
}

std::string controlToNrpn(const RuleProfile& p) {
    return RuleExample(p)
        .intro({
            "Example 20: mapping from CC to NRPN messages",
            "The other way round: every Control Change #74 on MIDI channel 1 becomes the three "
            "messages of an NRPN,",
            "Control Change #99 with 1 and #98 with 32 to select the parameter, then Data Entry "
            "(Control Change #6) with the value.",
            "Setting #1 is a sequence whose steps hold three events each; it always jumps to step "
            "#1, "
            "kept in settings #2 to #4.",
            "Setting #8 keeps the original Control Change #74 from reaching the synthesizer.",
        })
        .setting(1, F::Sequence,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(74), Y));
                     c.rangeY = allValues();
                     // Three events per step and two steps occupy settings 2 to 7. The jump always
                     // goes to step 1, so only settings 2 to 4 are used, and the filter sits at
                     // #8, past the sequence.
                     c.sequence = {2, 3, 2, SequenceJump::Step, 1, SequenceEnd::Loop};
                 })
        .setting(2, F::SequenceEvent,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::SequenceEvent, control(1, fixed(99), fixed(1)));
                 })
        .setting(3, F::SequenceEvent,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::SequenceEvent, control(1, fixed(98), fixed(32)));
                 })
        .setting(4, F::SequenceEvent,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::SequenceEvent, control(1, fixed(6), Y));
                     // The Data Entry step sends value Y within the full range 0–127.
                     c.rangeY = sentIn(0, 127);
                 })
        .setting(8, F::Filter,
                 [](RuleDialogChoices& c, const RuleDialog& d) {
                     d.put(c, G::Incoming, control(1, fixed(74), Y));
                     c.rangeY = allValues();
                 })
        .rtf();
}

// The twenty examples in the order of their numbers; the two units get the same settings.
using RuleExampleBuilder = std::string (*)(const RuleProfile&);
// The position in this array is the example's number. Resource names are numbered from it, so
// reordering the array renames the resources.
constexpr RuleExampleBuilder kRuleExamples[] = {
    filtering,
    filteringAllButOne,
    filteringRepeatedPrograms,
    mapping,
    triggering,
    scalingControllers,
    crossfading,
    transposing,
    scalingVelocities,
    controllerVelocities,
    toggling,
    controllerChoosesNote,
    cyclingNotes,
    splitting,
    modWheelFunction,
    allMutesOn,
    allSlidersDown,
    bankSelect,
    nrpnToControl,
    controlToNrpn,
};

}  // namespace

std::vector<ShippedExample> ruleExamples() {
    std::vector<ShippedExample> examples;
    // Both profiles get all twenty examples. The number restarts at 1 for each, giving names like
    // "<productName>Example1" to "<productName>Example20".
    for (const RuleProfile* profile : {&vantrelProfile(), &sodrinProfile()}) {
        int number = 1;
        for (RuleExampleBuilder build : kRuleExamples) {
            examples.push_back(
                {std::string(profile->productName) + "Example" + std::to_string(number++),
                 [build, profile] { return build(*profile); }});
        }
    }
    return examples;
}

}  // namespace corlinth::documents

/*
 * Checks the rule dialog: the warnings validateRule gives for each rule function on the vantrel
 * and sodrin profiles, the setting number RuleNumbering proposes, and how changeFunction and
 * applyDecoded change or keep the dialog's choices. It also checks what ruleDialogView shows for
 * given choices and the item lists and texts the dialog fills its controls from. Most cases start
 * from defaultRuleChoices through the dialog helper, which switches the function first and then
 * runs a lambda of edits. Validated choices go through ruleSettingOf into ruleHandover or
 * encodeRule, and the lines they write are compared with expected text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RuleBuilders.h"
#include "core/products/common/MidiLists.h"
#include "core/products/rule/RuleComment.h"
#include "core/products/rule/RuleDecoder.h"
#include "core/products/rule/RuleDialogView.h"
#include "core/products/rule/RuleValidation.h"

namespace corlinth {
namespace {

using namespace rulebuild;
using Edit = std::function<void(RuleDialogChoices&)>;

// Builds the choices for one case: the defaults, switched to the given function, then changed by
// the optional edit.
RuleDialogChoices dialog(RuleFunction function, const Edit& edit = {}) {
    RuleDialogChoices c = defaultRuleChoices();
    // The function is changed before the edit because changeFunction replaces incoming and store
    // types its function does not offer with Note-On (see AChangedFunctionOffersItsOwnTypes),
    // which would undo an edit made earlier.
    changeFunction(c, function);
    // A default-constructed Edit is empty, and calling an empty std::function throws
    // std::bad_function_call, so it is only called when set.
    if (edit) {
        edit(c);
    }
    return c;
}

// Each shorthand returns a reference into the caller's choices, so edits through it change that
// RuleDialogChoices in place.
EventGroupChoices& in(RuleDialogChoices& c) {
    return c.group(EventGroup::Incoming);
}
EventGroupChoices& mapOut(RuleDialogChoices& c) {
    return c.group(EventGroup::MapOutput);
}
EventGroupChoices& triggerOut(RuleDialogChoices& c) {
    return c.group(EventGroup::TriggerOutput);
}
EventGroupChoices& stored(RuleDialogChoices& c) {
    return c.group(EventGroup::SequenceEvent);
}
EventGroupChoices& storeIn(RuleDialogChoices& c) {
    return c.group(EventGroup::StoreInput);
}

// Sets the group's type and its two value fields for that type.
void set(EventGroupChoices& g, EventType type, ValueSource first = {}, ValueSource second = {},
         int channel = 1) {
    // Only the first and second slots indexed by this type are written; the slots of every other
    // type keep their values, which DecodingKeepsWhatTheEntryDoesNotUse relies on. The channel
    // defaults to 1, and kSameChannel may be passed instead.
    g.type = type;
    g.channel = channel;
    g.first[static_cast<std::size_t>(type)] = first;
    g.second[static_cast<std::size_t>(type)] = second;
}

// Only the type and the entered text change; the value slots and the channel keep what they held.
void setSysex(EventGroupChoices& g, const std::string& text) {
    g.type = EventType::SystemExclusive;
    g.sysex = text;
}

// An entered event of n bytes.
std::string sysexOf(int bytes) {
    // The result counts F0 and F7 as two of the n bytes, so sysexOf(4) gives "F0 01 01 F7"; for n
    // of 2 or less the loop does not run and the text is "F0 F7".
    std::string text = "F0";
    for (int i = 0; i < bytes - 2; ++i) {
        text += " 01";
    }
    return text + " F7";
}

// Picks item 1, the selected-range item of the range list (item 0 being all values, as the view's
// rangeItems show), and sets its bounds; low above high enters a reversed range.
void range(RangeChoices& r, int low, int high) {
    r.rangeItem = 1;
    r.low = low;
    r.high = high;
}

// Turns scaling on and sets the outgoing bounds, but leaves rangeItem alone, so scaling without a
// range call still has all values selected.
void scale(RangeChoices& r, int low, int high) {
    r.scale = true;
    r.outLow = low;
    r.outHigh = high;
}

// One validation case: a label for the failure trace, the choices to check, and the one warning
// validateRule should report.
struct CheckCase {
    const char* what;
    RuleDialogChoices choices;
    std::string warning;  // empty: all checks pass
};

// Runs validateRule on each case under its label, so a failing expectation names the case; only
// the warning text is compared, not the choices validateRule returns.
void expectChecks(const RuleProfile& profile, const std::vector<CheckCase>& cases) {
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(validateRule(profile, c.choices).warning, c.warning);
    }
}

namespace w = rulewarning;
// Short names for the rule functions in the tables below; StoredEvent is
// RuleFunction::SequenceEvent, whose view heading reads "Store the following MIDI Event in Setting
// #n".
const auto Map = RuleFunction::Map;
const auto Trigger = RuleFunction::Trigger;
const auto Sequence = RuleFunction::Sequence;
const auto StoredEvent = RuleFunction::SequenceEvent;
const auto Switch = RuleFunction::Switch;
const auto Store = RuleFunction::Store;
const auto Filter = RuleFunction::Filter;

// Each case expects no warning or exactly one; where two checks fail, the case's label says which
// warning is left.
TEST(RuleValidation, TheChecksOfOk) {
    expectChecks(
        vantrelProfile(),
        {
            {"the defaults", dialog(Filter), ""},
            {"a map from Song Select to the same channel",
             dialog(Map,
                    [](auto& c) {
                        set(in(c), SongSel, AX());
                        set(mapOut(c), NoteOn, AX(), F(64), kSameChannel);
                    }),
             std::string(w::sameChannelNeedsChannel)},
            {"a map from a channel to the same channel",
             dialog(Map,
                    [](auto& c) {
                        set(in(c), NoteOn, AX(), AY(), 3);
                        set(mapOut(c), NoteOn, AX(), AY(), kSameChannel);
                    }),
             ""},
            {"30 bytes in, a Control Change out",
             dialog(Map,
                    [](auto& c) {
                        // 30 entered bytes plus the three bytes of a Control Change make 33 and
                        // draw combinedSize; the next two cases, with a two-byte Program Change
                        // and a one-byte Start out, total 32 and 31 and pass.
                        setSysex(in(c), sysexOf(30));
                        set(mapOut(c), Control, F(1), F(0));
                    }),
             std::string(w::combinedSize)},
            {"30 bytes in, a Program Change out",
             dialog(Map,
                    [](auto& c) {
                        setSysex(in(c), sysexOf(30));
                        set(mapOut(c), Program, F(0));
                    }),
             ""},
            {"30 bytes in, a Start out",
             dialog(Map,
                    [](auto& c) {
                        setSysex(in(c), sysexOf(30));
                        mapOut(c).type = Start;
                    }),
             ""},
            {"two entered events together",
             dialog(Map,
                    [](auto& c) {
                        // 16 + 17 = 33 entered bytes warn, while 16 + 16 = 32 in the next case
                        // pass, so these cases put the combined limit at 32 bytes.
                        setSysex(in(c), sysexOf(16));
                        setSysex(mapOut(c), sysexOf(17));
                    }),
             std::string(w::combinedSize)},
            {"two entered events of 32 bytes together",
             dialog(Map,
                    [](auto& c) {
                        setSysex(in(c), sysexOf(16));
                        setSysex(mapOut(c), sysexOf(16));
                    }),
             ""},
            {"a trigger from Song Select to the same channel",
             dialog(Trigger,
                    [](auto& c) {
                        set(in(c), SongSel, AX());
                        set(triggerOut(c), NoteOn, F(60), F(64), kSameChannel);
                    }),
             std::string(w::sameChannelNeedsChannel)},
            {"a trigger of 31 bytes and three",
             dialog(Trigger,
                    [](auto& c) {
                        // substr(2) drops the leading "F0" of sysexOf(30), so the text is F0, XX,
                        // 28 bytes of 01 and F7, 31 entries; with the three-byte Control Change
                        // out that is 34, past 32.
                        setSysex(in(c), "F0 XX" + sysexOf(30).substr(2));
                        set(triggerOut(c), Control, F(1), F(2));
                    }),
             std::string(w::combinedSize)},
            {"a sequence to setting 63",
             dialog(Sequence,
                    [](auto& c) {
                        // With start 31, two settings a step and 17 steps, the last step begins at
                        // 31 + 2 × 16 = 63 and passes; 18 steps in the next case put it at 65.
                        c.sequence = {31, 2, 17, SequenceJump::NextStep, 1, SequenceEnd::Loop};
                    }),
             ""},
            {"a sequence to setting 65",
             dialog(Sequence,
                    [](auto& c) {
                        // Here 31 + 2 × 17 = 65 is past 64, and the warning is compared as literal
                        // text because it names that limit.
                        c.sequence = {31, 2, 18, SequenceJump::NextStep, 1, SequenceEnd::Loop};
                    }),
             "Last step in the sequence cannot be higher than setting #64."},
            {"a sequence starting at its own setting",
             dialog(Sequence,
                    [](auto& c) {
                        // The sequence starts at the very setting being written, which draws
                        // startIsCurrent.
                        c.settingNumber = 4;
                        c.sequence.start = 4;
                    }),
             std::string(w::startIsCurrent)},
            {"a jump past the last step",
             dialog(
                 Sequence,
                 [](auto& c) { c.sequence = {2, 1, 5, SequenceJump::Step, 6, SequenceEnd::Loop}; }),
             "Step #6 is out of range."},
            {"a jump to the last step",
             dialog(
                 Sequence,
                 [](auto& c) { c.sequence = {2, 1, 5, SequenceJump::Step, 5, SequenceEnd::Loop}; }),
             ""},
            {"a long sequence trigger",
             dialog(Sequence, [](auto& c) { setSysex(in(c), sysexOf(33)); }),
             std::string(w::sequenceTrigger)},
            {"a filter range of one value",
             dialog(Filter, [](auto& c) { range(c.rangeY, 10, 10); }),
             std::string(w::incomingYEqual)},
            {"a hidden range of one value",
             dialog(Filter, [](auto& c) { c.rangeY.low = c.rangeY.high = 10; }), ""},
            {"a trigger range of one value",
             dialog(Trigger, [](auto& c) { range(c.rangeY, 10, 10); }), ""},
            {"a sequence trigger's range of one value",
             dialog(Sequence, [](auto& c) { range(c.rangeY, 10, 10); }),
             std::string(w::incomingYEqual)},
            {"a map's ranges of one value, the later warning stays",
             dialog(Map,
                    [](auto& c) {
                        set(in(c), NoteOn, AX(), AY());
                        set(mapOut(c), NoteOn, AX(), AY());
                        // Both the incoming X range (5 to 5) and its outgoing scale (7 to 7) hold
                        // one value; outgoingXEqual is expected, so the outgoing check wins over
                        // the incoming one.
                        range(c.rangeX, 5, 5);
                        scale(c.rangeX, 7, 7);
                    }),
             std::string(w::outgoingXEqual)},
            {"a map's outgoing Y range of one value",
             dialog(Map,
                    [](auto& c) {
                        set(in(c), NoteOn, AX(), AY());
                        set(mapOut(c), NoteOn, AX(), AY());
                        // Only the outgoing Y scale, 9 to 9, is a single value here; the incoming
                        // 1 to 100 passes.
                        range(c.rangeY, 1, 100);
                        scale(c.rangeY, 9, 9);
                    }),
             std::string(w::outgoingYEqual)},
            {"a sequence event's ranges read as incoming",
             dialog(StoredEvent,
                    [](auto& c) {
                        set(stored(c), Control, AX(), AY());
                        // rangeItem is left at 0, yet the case still warns, unlike the unselected
                        // filter range above: a sequence event's range list has only its scale
                        // item (see the view test), so its bounds count at item 0 and are checked
                        // as incoming.
                        c.rangeX.low = c.rangeX.high = 3;
                    }),
             std::string(w::incomingXEqual)},
            {"a sequence event's Y range",
             dialog(StoredEvent,
                    [](auto& c) {
                        set(stored(c), Control, F(1), AY());
                        // Value X is fixed here, so only Y's one-value bounds are reported.
                        c.rangeY.low = c.rangeY.high = 3;
                    }),
             std::string(w::incomingYEqual)},
            {"a trigger on fixed values",
             dialog(Trigger, [](auto& c) { set(in(c), Control, F(7), F(9)); }),
             std::string(w::triggerNeedsValue)},
            {"an on/off setting on fixed values",
             dialog(Switch,
                    [](auto& c) {
                        set(in(c), Control, F(7), F(9));
                        c.settingNumber = 2;
                    }),
             std::string(w::switchNeedsValue)},
            {"a map without value X to one with",
             dialog(Map,
                    [](auto& c) {
                        set(in(c), Control, F(1), F(2));
                        set(mapOut(c), Control, AX(), F(2));
                    }),
             std::string(w::mapWithoutX)},
            {"a map without value Y to one with",
             dialog(Map,
                    [](auto& c) {
                        set(in(c), Program, AX());
                        set(mapOut(c), Control, AX(), AY());
                    }),
             std::string(w::mapWithoutY)},
            {"a store of nothing",
             dialog(Store,
                    [](auto& c) {
                        set(storeIn(c), Program, AX());
                        // Store item 0 is "Don't store", and the Program Change carries no Y, so
                        // nothing would be stored.
                        c.storeX = 0;
                    }),
             std::string(w::storeNothing)},
            {"a store from fixed values",
             dialog(Store, [](auto& c) { set(storeIn(c), Program, F(3)); }),
             std::string(w::storeNothing)},
            {"a store of both in one variable",
             dialog(Store, [](auto& c) { set(storeIn(c), NoteOn, AX(), AY()); }),
             std::string(w::storeSameVariable)},
            {"a store whose hidden choice names the same variable",
             dialog(Store, [](auto& c) { set(storeIn(c), NoteOn, F(60), AY()); }), ""},
            {"value X twice in a sequence event",
             dialog(StoredEvent, [](auto& c) { set(stored(c), NoteOn, AX(), AX()); }),
             std::string(w::valueTwice)},
            {"value Y twice in a map",
             dialog(Map,
                    [](auto& c) {
                        set(in(c), NoteOn, AX(), AY());
                        set(mapOut(c), NoteOn, AY(), AY());
                    }),
             std::string(w::valueTwice)},
            {"a reversed range that is scaled",
             dialog(Map,
                    [](auto& c) {
                        set(in(c), NoteOn, AX(), F(1));
                        set(mapOut(c), NoteOn, AX(), F(1));
                        // A range entered from 90 down to 20 and scaled draws negativeIncoming;
                        // the next two cases, with the same range unscaled, or scaled where the
                        // outgoing event takes no X, pass.
                        range(c.rangeX, 90, 20);
                        scale(c.rangeX, 0, 127);
                    }),
             std::string(w::negativeIncoming)},
            {"a reversed range that is not scaled",
             dialog(Map,
                    [](auto& c) {
                        set(in(c), NoteOn, AX(), F(1));
                        set(mapOut(c), NoteOn, AX(), F(1));
                        range(c.rangeX, 90, 20);
                    }),
             ""},
            {"a reversed range whose scaling is hidden",
             dialog(Map,
                    [](auto& c) {
                        set(in(c), NoteOn, AX(), F(1));
                        set(mapOut(c), NoteOn, F(60), F(1));
                        range(c.rangeX, 90, 20);
                        // Only the scale flag is set; the outgoing Note-On has a fixed note, so
                        // the scaling is hidden and not checked.
                        c.rangeX.scale = true;
                    }),
             ""},
            {"a duplicate and a reversed scaled range",
             dialog(Map,
                    [](auto& c) {
                        set(in(c), NoteOn, AX(), AY());
                        set(mapOut(c), NoteOn, AY(), AY());
                        // Y is used twice on the output and the scaled Y range is reversed, so two
                        // checks fail; negativeIncoming is the one expected.
                        range(c.rangeY, 90, 20);
                        scale(c.rangeY, 0, 127);
                    }),
             std::string(w::negativeIncoming)},
            {"an on/off setting that turns itself",
             dialog(Switch, [](auto& c) { c.switching.target = 1; }),
             std::string(w::switchesItself)},
            {"equal actions, the later warning stays",
             dialog(Switch,
                    [](auto& c) {
                        // Target 1 is the default setting's own number and both actions are Off,
                        // so switchesItself and sameActions both apply; the later one,
                        // sameActions, is what stays.
                        c.switching = {1, SwitchAction::Off, SwitchAction::Off};
                    }),
             std::string(w::sameActions)},
            {"an on/off setting", dialog(Switch, [](auto& c) { c.switching.target = 2; }), ""},
        });
}

TEST(RuleValidation, SodrinsSequenceWarning) {
    expectChecks(
        sodrinProfile(),
        {
            {"a sequence of 9 steps from setting 9",
             dialog(Sequence,
                    [](auto& c) {
                        // Nine one-setting steps from setting 9 end at setting 17, which passes
                        // even though sodrin's setting list stops at 10.
                        c.sequence = {9, 1, 9, SequenceJump::NextStep, 1, SequenceEnd::Loop};
                    }),
             ""},
            {"a sequence past setting 64",
             dialog(Sequence,
                    [](auto& c) {
                        // The last step begins at 10 + 31 × 2 = 72, past 64; sodrin's text says
                        // "begin" where vantrel's says "be".
                        c.sequence = {10, 31, 3, SequenceJump::NextStep, 1, SequenceEnd::Loop};
                    }),
             "Last step in the sequence cannot begin higher than setting #64."},
        });
    // The expected values fit first setting = start + settings per step × (step − 1): step 1 gives
    // 9, and step 9 gives 9 + 1 × 8 = 17.
    const SequenceSpec nine{9, 1, 9, SequenceJump::NextStep, 1, SequenceEnd::Loop};
    EXPECT_EQ(nine.firstSettingOfStep(1), 9);
    EXPECT_EQ(nine.firstSettingOfStep(9), 17);
}

TEST(RuleValidation, ShowsTheResolvedChannel) {
    // validateRule returns the choices it checked together with the warning, and there
    // kSameChannel on the output has been replaced by the incoming channel, 3.
    const RuleValidation v = validateRule(vantrelProfile(), dialog(Map, [](auto& c) {
                                              set(in(c), NoteOn, AX(), AY(), 3);
                                              set(mapOut(c), NoteOn, AX(), AY(), kSameChannel);
                                          }));
    EXPECT_TRUE(v.passed());
    EXPECT_EQ(v.choices.group(EventGroup::MapOutput).channel, 3);
}

// Follows the OK path in order: number proposed on opening, validation, ruleSettingOf, the
// handover lines, then the numbering told the setting was accepted.
TEST(RuleDialog, OkOnTheDefaultsBuildsTheFirstFilter) {
    const RuleProfile& profile = vantrelProfile();
    RuleNumbering numbering(profile);
    RuleDialogChoices c = defaultRuleChoices();
    c.settingNumber = numbering.numberOnOpening(c.settingNumber);
    const RuleValidation v = validateRule(profile, c);
    ASSERT_TRUE(v.passed());
    // Built from v.choices, the copy validateRule returns and may have changed, as the resolved
    // channel above shows, rather than from c.
    const SettingHandover h = ruleHandover(profile, ruleSettingOf(v.choices));
    EXPECT_EQ(h.messageLine, "F0 00 00 50 29 01 00 01 03 00 7F F7");
    EXPECT_EQ(h.secondLine, "90 3C 00");
    // The default filter writes no third line.
    EXPECT_EQ(h.thirdLine, "");
    EXPECT_EQ(h.comment[0],
              "{ Setting #1: Filter all Note-On #60 events on MIDI channel 1. Continue to process "
              "settings }");
    // After one accepted setting, opening again proposes the next number, 2.
    numbering.settingAccepted();
    EXPECT_EQ(numbering.numberOnOpening(1), 2);
}

// A reversed incoming range is written turned round; once OK has passed, the dialog shows it as
// written. Outgoing ranges, hidden ranges and a setting that fails a check keep what was entered.
TEST(RuleDialog, OkTurnsAReversedIncomingRangeRoundAsItIsWritten) {
    // Each case gives the ranges expected once the validated choices have gone through
    // exchangeReversedRanges.
    struct Case {
        const char* what;
        RuleDialogChoices choices;
        RangeChoices x;  // after OK
        RangeChoices y;
    };
    // A default-constructed RangeChoices, expected for the range each case leaves alone.
    const RangeChoices all;
    const std::vector<Case> cases{
        {"a filter of Y from 90 to 20", dialog(Filter, [](auto& c) { range(c.rangeY, 90, 20); }),
         all, RangeChoices{1, 20, 90}},
        {"a map whose outgoing event takes no value X",
         dialog(Map,
                [](auto& c) {
                    set(in(c), NoteOn, AX(), AY());
                    set(mapOut(c), NoteOn, F(60), AY());
                    // The outgoing note is fixed at 60, so only the incoming X bounds are turned
                    // round to 20 to 90, while the hidden falling scale 100 to 0 stays as entered.
                    range(c.rangeX, 90, 20);
                    scale(c.rangeX, 100, 0);
                }),
         RangeChoices{1, 20, 90, true, 100, 0}, all},
        {"a store keeps its falling scale",
         dialog(Store,
                [](auto& c) {
                    set(storeIn(c), Program, AX());
                    // The store's falling scale 127 to 0 is kept; only the incoming 90 to 20
                    // becomes 20 to 90.
                    range(c.rangeX, 90, 20);
                    scale(c.rangeX, 127, 0);
                }),
         RangeChoices{1, 20, 90, true, 127, 0}, all},
        {"a trigger", dialog(Trigger, [](auto& c) { range(c.rangeY, 127, 1); }), all,
         RangeChoices{1, 1, 127}},
        {"a sequence trigger",
         dialog(Sequence,
                [](auto& c) {
                    set(in(c), Control, F(64), AY());
                    // The sequence trigger's incoming Y, entered as 64 to 0, becomes 0 to 64.
                    range(c.rangeY, 64, 0);
                }),
         all, RangeChoices{1, 0, 64}},
        {"an on/off setting",
         dialog(Switch,
                [](auto& c) {
                    c.switching.target = 2;
                    // For an on/off setting the Y range 5 to 4 becomes 4 to 5.
                    range(c.rangeY, 5, 4);
                }),
         all, RangeChoices{1, 4, 5}},
        {"a sequence event's outgoing ranges",
         dialog(StoredEvent,
                [](auto& c) {
                    set(stored(c), Control, AX(), AY());
                    // A sequence event's bounds count as outgoing here and stay 90 to 20, with
                    // rangeItem still 0.
                    c.rangeX.low = 90;
                    c.rangeX.high = 20;
                }),
         RangeChoices{0, 90, 20}, all},
        {"a range not selected",
         dialog(Filter,
                [](auto& c) {
                    // Without rangeItem 1 the range is not selected, so it keeps its reversed
                    // order.
                    c.rangeY.low = 90;
                    c.rangeY.high = 20;
                }),
         all, RangeChoices{0, 90, 20}},
        {"a range of a value the event does not use",
         dialog(Filter,
                [](auto& c) {
                    set(in(c), NoteOn, F(60), F(64));
                    // Y is fixed at 64, so the selected reversed Y range is unused and kept.
                    range(c.rangeY, 90, 20);
                }),
         all, RangeChoices{1, 90, 20}},
    };
    // For each case: validate, turn round a copy of the validated choices, compare both ranges,
    // and check that the copy writes the same lines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RuleValidation v = validateRule(vantrelProfile(), c.choices);
        // A failing validation stops only this case and prints its warning.
        ASSERT_TRUE(v.passed()) << v.warning;
        RuleDialogChoices shown = v.choices;
        // Applied to a copy so that v.choices can still serve as the reference for the written
        // lines below.
        exchangeReversedRanges(shown);
        EXPECT_EQ(shown.rangeX, c.x);
        EXPECT_EQ(shown.rangeY, c.y);
        // What the dialog shows afterwards writes the same lines again.
        EXPECT_EQ(ruleHandover(vantrelProfile(), ruleSettingOf(shown)),
                  ruleHandover(vantrelProfile(), ruleSettingOf(v.choices)));
    }

    // Writes the reversed filter range directly, without validation or exchange; the setting's
    // comment still names the range low to high as "20 - 90".
    const SettingHandover h = ruleHandover(
        vantrelProfile(), ruleSettingOf(dialog(Filter, [](auto& c) { range(c.rangeY, 90, 20); })));
    EXPECT_EQ(h.messageLine, "F0 00 00 50 29 01 00 01 03 14 5A F7");
    EXPECT_NE(h.comment[0].find("20 - 90"), std::string::npos) << h.comment[0];
}

TEST(RuleDialog, TheProposedNumber) {
    RuleNumbering numbering(sodrinProfile());
    // Twelve acceptances carry the running number past the ten settings sodrin's list offers.
    for (int i = 0; i < 12; ++i) {
        numbering.settingAccepted();
    }
    EXPECT_EQ(numbering.numberOnOpening(3), 10);  // no higher than the unit's settings
    // Once a number was picked by hand, the number passed in, 3, is proposed as it is.
    numbering.numberPickedByHand();
    EXPECT_EQ(numbering.numberOnOpening(3), 3);
    // A new document starts the proposal again at 1 whatever number is passed.
    numbering.newDocument();
    EXPECT_EQ(numbering.numberOnOpening(3), 1);
    // After a document is opened, the passed number 7 comes back unchanged.
    numbering.documentOpened();
    EXPECT_EQ(numbering.numberOnOpening(7), 7);
}

TEST(RuleDialog, AChangedFunctionOffersItsOwnTypes) {
    RuleDialogChoices c = defaultRuleChoices();
    in(c).type = Continue;
    mapOut(c).type = Clock;
    // Continue is not offered for the trigger's incoming event, so it becomes Note-On; the map's
    // output group is not one the trigger uses and keeps Clock.
    changeFunction(c, Trigger);
    EXPECT_EQ(in(c).type, NoteOn);
    EXPECT_EQ(mapOut(c).type, Clock);  // not the trigger's list
    in(c).type = SongSel;
    // The filter's list reaches AllEvents, so Song Select stays.
    changeFunction(c, Filter);
    EXPECT_EQ(in(c).type, SongSel);
    storeIn(c).type = Clock;
    // Clock is not offered as a store input, so the store's group falls back to Note-On.
    changeFunction(c, Store);
    EXPECT_EQ(storeIn(c).type, NoteOn);
}

TEST(RuleDialog, DecodingPresetsTheControlsTheEntryUses) {
    RuleDialogChoices c = defaultRuleChoices();
    ParsedSetting entry;
    // ParsedSetting carries the setting's message bytes and, separately, the bytes of each of its
    // events.
    entry.bytes = parseLine("F0 00 00 50 29 02 00 01 03 00 7F 03 03 7F 00 F7");
    entry.eventBytes = {parseLine("B0 01 00"), parseLine("B0 0D 00")};
    const std::optional<RuleSetting> decoded = decodeRule(vantrelProfile(), entry);
    ASSERT_TRUE(decoded.has_value());
    // Copies the decoded rule into the dialog choices checked below.
    applyDecoded(c, *decoded);

    EXPECT_EQ(c.function, Map);
    EXPECT_EQ(c.settingNumber, 1);
    EXPECT_EQ(in(c).type, Control);
    EXPECT_EQ(in(c).channel, 1);
    // The incoming Control Change fixes controller 1 and passes Y on; the outgoing one fixes
    // controller 13 and takes Y.
    EXPECT_EQ(in(c).first[int(Control)], F(1));
    EXPECT_EQ(in(c).second[int(Control)], AY());
    EXPECT_EQ(mapOut(c).type, Control);
    EXPECT_EQ(mapOut(c).first[int(Control)], F(13));
    EXPECT_EQ(mapOut(c).second[int(Control)], AY());
    // Y is selected over all values 0 to 127 and scaled to the falling 127 to 0.
    EXPECT_EQ(c.rangeY, (RangeChoices{1, 0, 127, true, 127, 0}));

    // The view shows the selected range item with its bounds and the scale controls; X gets no
    // choice because both events fix it.
    const RuleDialogView view = ruleDialogView(c);
    EXPECT_EQ(view.y.rangeItems,
              (std::vector<std::string>{"Map all values of Y", "Select incoming value Y range:"}));
    EXPECT_EQ(view.y.shownItem, 1);
    EXPECT_TRUE(view.y.lowHigh);
    EXPECT_TRUE(view.y.scaleChoice);
    EXPECT_TRUE(view.y.outLowHigh);
    EXPECT_FALSE(view.x.choice);
    // Encoding the decoded choices writes the entry's message line again, so decoding and encoding
    // round-trip for this entry.
    EXPECT_EQ(encodeRule(vantrelProfile(), ruleSettingOf(c)).messageLine,
              "F0 00 00 50 29 02 00 01 03 00 7F 03 03 7F 00 F7");
}

TEST(RuleDialog, DecodingKeepsWhatTheEntryDoesNotUse) {
    RuleDialogChoices c = defaultRuleChoices();
    // Values placed where the filter entry below says nothing, so that the test can see they
    // survive.
    range(c.rangeX, 3, 4);
    set(mapOut(c), Bend, V(2), F(5));
    const RuleDialogChoices before = c;
    // filter and ev build the decoded rule directly, with no bytes to parse.
    applyDecoded(c, filter(ev(Control, 1, F(7), AY())));
    EXPECT_EQ(c.rangeX, before.rangeX);  // value X is fixed in this entry
    EXPECT_EQ(mapOut(c), before.group(EventGroup::MapOutput));
    // Only the Control slots are written; the incoming Note-On slot keeps its earlier value.
    EXPECT_EQ(in(c).first[int(NoteOn)], before.group(EventGroup::Incoming).first[int(NoteOn)]);
    // The entry uses all values of Y, so Y's range returns to the default.
    EXPECT_EQ(c.rangeY, RangeChoices{});

    // A map that leaves a value unchanged shows its incoming range as the outgoing one.
    applyDecoded(c, map(ev(Control, 1, F(1), RY(10, 20)), ev(Control, 1, F(2), AY())));
    // The outgoing Y takes the incoming 10 to 20 as its bounds, with scaling off.
    EXPECT_EQ(c.rangeY, (RangeChoices{1, 10, 20, false, 10, 20}));
    // A store that carries value X but does not store it shows "Don't store".
    applyDecoded(c, store(ev(Control, 1, AX(), AY()), 0, 2));
    EXPECT_EQ(c.storeX, 0);
    EXPECT_EQ(c.storeY, 2);
}

// A hand-edited trigger, on/off or store entry may listen to an event that its function's type
// list does not offer. The list then shows "Note-On", as after a change of function, with the
// fields it showed before, and the view never points past the end of the list.
TEST(RuleDialog, DecodingATypeTheFunctionDoesNotOfferShowsNoteOn) {
    // A message line, its event lines, and the group the entry's event is decoded into.
    struct Case {
        const char* message;
        std::vector<std::string> events;
        EventGroup group;
    };
    // Two entries decode into the incoming group and two into the store input, each listening to
    // an event its function's list does not offer.
    const std::vector<Case> cases{
        {"F0 00 00 50 29 03 00 F7", {"FA", "90 3C 40"}, EventGroup::Incoming},
        {"F0 00 00 50 29 06 00 06 01 F7", {"FB"}, EventGroup::Incoming},
        {"F0 00 00 50 29 07 00 F7", {"FC"}, EventGroup::StoreInput},
        {"F0 00 00 50 29 07 00 F7", {"F8"}, EventGroup::StoreInput},
    };
    for (const Case& c : cases) {
        // Labels failures with the message and the first event line.
        SCOPED_TRACE(c.message + (" " + c.events.front()));
        RuleDialogChoices choices = defaultRuleChoices();
        set(choices.group(c.group), NoteOn, F(62), AY(), 5);
        const RuleDialogChoices before = choices;
        ParsedSetting entry;
        entry.bytes = parseLine(c.message);
        for (const std::string& line : c.events) {
            entry.eventBytes.push_back(parseLine(line));
        }
        const std::optional<RuleSetting> decoded = decodeRule(vantrelProfile(), entry);
        ASSERT_TRUE(decoded.has_value());
        applyDecoded(choices, *decoded);
        // The type not offered is replaced by Note-On, and both value arrays match their state
        // before decoding.
        EXPECT_EQ(choices.group(c.group).type, NoteOn);
        EXPECT_EQ(choices.group(c.group).first, before.group(c.group).first);
        EXPECT_EQ(choices.group(c.group).second, before.group(c.group).second);
        const RuleDialogView view = ruleDialogView(choices);
        // The type must lie within the first row's list, whose last index is lastType, so the view
        // never points past the list.
        EXPECT_LE(int(choices.group(c.group).type), view.rows[0].lastType);
        EXPECT_TRUE(view.rows[0].first.present);
    }
}

// A label, the choices, and a lambda that holds the expectations for the view built from them.
struct ViewCase {
    const char* what;
    RuleDialogChoices choices;
    std::function<void(const RuleDialogView&)> expect;
};

TEST(RuleDialogView, ShowsWhatTheChoicesNeed) {
    const std::vector<ViewCase> cases{
        {"the defaults", dialog(Filter),
         [](const RuleDialogView& v) {
             EXPECT_EQ(v.firstHeading, "Filter the following MIDI event...");
             EXPECT_EQ(v.secondHeading, "");
             EXPECT_EQ(v.overwriteNote, "This setting will overwrite the previous setting #1");
             EXPECT_TRUE(v.rows[0].shown);
             // The filter's incoming list runs up to AllEvents.
             EXPECT_EQ(v.rows[0].lastType, int(AllEvents));
             EXPECT_TRUE(v.rows[0].channel);
             EXPECT_EQ(v.rows[0].first.caption, "Note:");
             EXPECT_EQ(v.rows[0].first.list, ValueList::Notes);
             EXPECT_EQ(v.rows[0].second.caption, "Velocity:");
             EXPECT_EQ(v.rows[0].second.list, ValueList::NoteOnVelocities);
             EXPECT_FALSE(v.rows[1].shown);
             // The default setting filters Note-On #60, so X is fixed and gets no choice, while Y
             // does.
             EXPECT_FALSE(v.x.choice);
             EXPECT_TRUE(v.y.choice);
             EXPECT_EQ(v.y.rangeItems, (std::vector<std::string>{"Filter all values of Y",
                                                                 "Filter range of value Y:"}));
             // The default range item is all values, so no bounds are shown.
             EXPECT_FALSE(v.y.lowHigh);
             EXPECT_TRUE(v.processingChoice);
             // One frame, since a filter shows only the incoming row.
             EXPECT_EQ(v.frames, 1);
             EXPECT_FALSE(v.rangesUnderSecondRow);
         }},
        {"all events", dialog(Filter, [](auto& c) { in(c).type = AllEvents; }),
         [](const RuleDialogView& v) {
             // AllEvents shows no channel, no value fields, no Y choice and no processing choice.
             EXPECT_FALSE(v.rows[0].channel);
             EXPECT_FALSE(v.rows[0].first.present);
             EXPECT_FALSE(v.y.choice);
             EXPECT_FALSE(v.processingChoice);
         }},
        {"a range of a control change",
         dialog(Filter,
                [](auto& c) {
                    set(in(c), Control, F(7), AY());
                    // Only the range item is selected; selecting it is enough to show the bounds.
                    c.rangeY.rangeItem = 1;
                }),
         [](const RuleDialogView& v) {
             // A Control Change's first field has no caption and lists controllers; its second is
             // captioned "Value:".
             EXPECT_EQ(v.rows[0].first.caption, "");
             EXPECT_EQ(v.rows[0].first.list, ValueList::Controllers);
             EXPECT_EQ(v.rows[0].second.caption, "Value:");
             EXPECT_TRUE(v.y.lowHigh);
         }},
        {"an entered event and a song select",
         dialog(Map,
                [](auto& c) {
                    // An entered event shows its text field and neither channel nor values; Song
                    // Select out shows a song field and no second value or channel, so X gets a
                    // choice and Y does not.
                    setSysex(in(c), "F0 43 XX F7");
                    set(mapOut(c), SongSel, AX());
                }),
         [](const RuleDialogView& v) {
             EXPECT_TRUE(v.rows[0].sysexField);
             EXPECT_FALSE(v.rows[0].channel);
             EXPECT_FALSE(v.rows[0].first.present);
             EXPECT_EQ(v.rows[1].group, EventGroup::MapOutput);
             EXPECT_FALSE(v.rows[1].channel);
             EXPECT_EQ(v.rows[1].first.caption, "Song #:");
             EXPECT_FALSE(v.rows[1].second.present);
             EXPECT_TRUE(v.x.choice);
             EXPECT_FALSE(v.y.choice);
         }},
        {"a map scaled on a selected range",
         dialog(Map,
                [](auto& c) {
                    set(in(c), NoteOn, AX(), AY());
                    set(mapOut(c), NoteOn, AY(), AX());
                    range(c.rangeX, 0, 100);
                    // X is selected from 0 to 100 and scaled to the falling 100 to 0, with X and Y
                    // crossed on the output; negativeNote shows for the falling scale.
                    scale(c.rangeX, 100, 0);
                }),
         [](const RuleDialogView& v) {
             EXPECT_EQ(v.firstHeading, "Map the following MIDI event...");
             EXPECT_EQ(v.secondHeading, "...to this MIDI event:");
             EXPECT_EQ(v.x.rangeItems,
                       (std::vector<std::string>{"Map all values of X",
                                                 "Select incoming value X range:"}));
             EXPECT_TRUE(v.x.scaleChoice);
             EXPECT_TRUE(v.x.outLowHigh);
             EXPECT_TRUE(v.x.negativeNote);
             EXPECT_FALSE(v.y.scaleChoice);  // all values of Y
             // Two frames, incoming and outgoing, with the ranges placed under the second row.
             EXPECT_EQ(v.frames, 2);
             EXPECT_TRUE(v.rangesUnderSecondRow);
         }},
        {"a map whose outgoing event takes no value X",
         dialog(Map,
                [](auto& c) {
                    set(in(c), NoteOn, AX(), AY());
                    set(mapOut(c), NoteOn, F(1), AY());
                    range(c.rangeX, 0, 100);
                    // The outgoing note is fixed at 1: the incoming X bounds stay visible, but the
                    // scale controls are hidden since the output takes no X.
                    scale(c.rangeX, 100, 0);
                }),
         [](const RuleDialogView& v) {
             EXPECT_TRUE(v.x.lowHigh);
             EXPECT_FALSE(v.x.scaleChoice);
             EXPECT_FALSE(v.x.outLowHigh);
         }},
        {"a trigger", dialog(Trigger),
         [](const RuleDialogView& v) {
             // The heading text ends in a space, which is part of the expected text.
             EXPECT_EQ(v.firstHeading, "When value X and value Y of the following MIDI event... ");
             EXPECT_EQ(v.secondHeading,
                       "...move into the specified range, trigger the following MIDI event:");
             // The trigger's incoming list ends at Song Select and its output list at Clock.
             EXPECT_EQ(v.rows[0].lastType, int(SongSel));
             EXPECT_EQ(v.rows[1].group, EventGroup::TriggerOutput);
             EXPECT_EQ(v.rows[1].lastType, int(Clock));
             EXPECT_EQ(v.y.rangeItems,
                       (std::vector<std::string>{"All incoming values of Y",
                                                 "Specify incoming value Y range:"}));
             EXPECT_TRUE(v.processingChoice);
         }},
        {"a sequence to the next step", dialog(Sequence),
         [](const RuleDialogView& v) {
             EXPECT_EQ(v.firstHeading, "When the following MIDI event is received...");
             EXPECT_TRUE(v.sequenceControls);
             EXPECT_TRUE(v.endBehaviour);
             EXPECT_EQ(v.endCaption, "When the last step of the sequence is reached:");
             EXPECT_EQ(v.endItems, (std::vector<std::string>{"loop back to the first step",
                                                             "remain at the last step"}));
             // With the default sequence the note names one setting per step, settings 2 and 3 for
             // the first two steps.
             EXPECT_EQ(v.stepNote, "(step #1 sends setting #2, step #2 sends setting #3)");
             EXPECT_FALSE(v.processingChoice);
             EXPECT_EQ(v.frames, 2);
             EXPECT_FALSE(v.rangesUnderSecondRow);  // under the incoming event, above the steps
         }},
        {"a sequence to the previous step",
         dialog(Sequence,
                [](auto& c) {
                    // A previous-step jump turns the end texts round to the first step; two
                    // settings a step from 3 give "#3 - 4" and "#5 - 6".
                    c.sequence = {3, 2, 5, SequenceJump::PreviousStep, 1, SequenceEnd::Remain};
                }),
         [](const RuleDialogView& v) {
             EXPECT_EQ(v.endCaption, "When the first step of the sequence is reached:");
             EXPECT_EQ(v.endItems, (std::vector<std::string>{"loop back to the last step",
                                                             "remain at the first step"}));
             EXPECT_EQ(v.stepNote,
                       "(step #1 sends settings #3 - 4, step #2 sends settings #5 - 6, etc.)");
         }},
        {"a sequence to a step",
         dialog(Sequence, [](auto& c) { c.sequence.jump = SequenceJump::Step; }),
         [](const RuleDialogView& v) { EXPECT_FALSE(v.endBehaviour); }},
        {"a sequence event on the same channel",
         dialog(StoredEvent,
                [](auto& c) {
                    // Setting 5 appears in the heading; X is fixed at 60, and Y and the channel
                    // come from the incoming event.
                    c.settingNumber = 5;
                    set(stored(c), NoteOn, F(60), AY(), kSameChannel);
                    c.rangeY.rangeItem = 1;
                }),
         [](const RuleDialogView& v) {
             EXPECT_EQ(v.firstHeading, "Store the following MIDI Event in Setting #5:");
             EXPECT_EQ(v.rows[0].group, EventGroup::SequenceEvent);
             EXPECT_FALSE(v.x.choice);
             EXPECT_TRUE(v.y.choice);
             // A sequence event's Y list has only the scale item, shown as item 0 with its bounds.
             EXPECT_EQ(v.y.rangeItems,
                       (std::vector<std::string>{"Scale value Y to outgoing range:"}));
             EXPECT_EQ(v.y.shownItem, 0);
             EXPECT_TRUE(v.y.lowHigh);
             // The same text sequenceEventNote gives for Y taken from the event on the same
             // channel.
             EXPECT_EQ(v.sequenceEventNote,
                       "Value Y and MIDI channel are obtained from incoming MIDI event. Negative "
                       "ranges are allowed.");
             EXPECT_TRUE(v.processingChoice);
             EXPECT_EQ(v.frames, 1);
         }},
        {"an on/off setting", dialog(Switch),
         [](const RuleDialogView& v) {
             EXPECT_EQ(v.firstHeading,
                       "When value X and value Y of the following MIDI event are in the range "
                       "specified below...");
             // An on/off setting shows its switch controls in one frame and no processing choice.
             EXPECT_TRUE(v.switchControls);
             EXPECT_FALSE(v.processingChoice);
             EXPECT_EQ(v.frames, 1);
         }},
        {"a store on a range",
         dialog(Store,
                [](auto& c) {
                    set(storeIn(c), NoteOn, AX(), AY());
                    range(c.rangeX, 1, 2);
                    // X is selected 1 to 2 and scaled to 2 to 1; Y's range is selected and its
                    // scale flag set, but storeY 0 stores nothing, so Y's scale choice is hidden
                    // while its bounds show.
                    scale(c.rangeX, 2, 1);
                    c.rangeY.rangeItem = 1;
                    c.storeY = 0;
                    c.rangeY.scale = true;
                }),
         [](const RuleDialogView& v) {
             EXPECT_EQ(v.firstHeading, "Store value X and value Y of the following MIDI event...");
             EXPECT_EQ(v.secondHeading, "...in the selected variables:");
             EXPECT_EQ(v.rows[0].group, EventGroup::StoreInput);
             EXPECT_TRUE(v.x.storeChoice);
             EXPECT_TRUE(v.x.scaleChoice);
             EXPECT_TRUE(v.x.outLowHigh);
             EXPECT_TRUE(v.y.storeChoice);
             EXPECT_TRUE(v.y.lowHigh);
             EXPECT_FALSE(v.y.scaleChoice);  // "Don't store value Y in a variable"
             EXPECT_FALSE(v.processingChoice);
             EXPECT_TRUE(v.rangesUnderSecondRow);  // with the store choices
         }},
        {"a store of all values",
         dialog(Store,
                [](auto& c) {
                    set(storeIn(c), Program, AX());
                    // The scale flag is set without a selected range, so X shows neither bounds
                    // nor scale; a Program Change has no Y, so Y has no store choice.
                    c.rangeX.scale = true;
                }),
         [](const RuleDialogView& v) {
             EXPECT_TRUE(v.x.storeChoice);
             EXPECT_FALSE(v.x.lowHigh);
             EXPECT_FALSE(v.x.scaleChoice);
             EXPECT_FALSE(v.y.storeChoice);
         }},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.expect(ruleDialogView(c.choices));
    }
}

TEST(RuleDialogTexts, SequenceEventNotes) {
    struct Case {
        // The first two ValueUse flags mark X and Y as taken from the incoming event; same marks
        // the channel as taken from it too.
        ValueUse use;
        bool same;
        std::string note;
    };
    const std::vector<Case> cases{
        {{true, false, false},
         true,
         "Value X and MIDI channel are obtained from incoming MIDI event. Negative ranges are "
         "allowed."},
        {{true, true, false},
         true,
         "Value X, value Y, and MIDI channel are obtained from incoming MIDI event. Negative "
         "ranges are allowed."},
        {{false, false, false}, true, "MIDI channel is obtained from incoming MIDI event."},
        {{true, false, false},
         false,
         "Value X is obtained from incoming MIDI event. Negative ranges are allowed."},
        {{false, true, false},
         false,
         "Value Y is obtained from incoming MIDI event. Negative ranges are allowed."},
        {{true, true, false},
         false,
         "Value X and value Y are obtained from incoming MIDI event. Negative ranges are allowed."},
        {{false, false, false}, false, ""},
    };
    for (const Case& c : cases) {
        // With nothing taken and a set channel, the note is empty.
        EXPECT_EQ(sequenceEventNote(c.use, c.same), c.note);
    }
}

TEST(RuleDialogTexts, ValueFieldsListTheUnitsVariables) {
    // Vantrel's incoming X field has nine leading items before the fixed values.
    EXPECT_EQ(leadingItems(vantrelProfile(), EventGroup::Incoming, true).size(), 9u);
    // The bool picks the field: true lists value X's items, false value Y's, as the texts show.
    EXPECT_EQ(leadingItems(sodrinProfile(), EventGroup::Incoming, false),
              (std::vector<std::string>{"value Y", "variable 1", "variable 2"}));
    EXPECT_EQ(leadingItems(sodrinProfile(), EventGroup::MapOutput, false),
              (std::vector<std::string>{"value X", "value Y", "variable 1", "variable 2"}));
    // The trigger's output offers only the two variables, no values.
    EXPECT_EQ(leadingItems(sodrinProfile(), EventGroup::TriggerOutput, true),
              (std::vector<std::string>{"variable 1", "variable 2"}));
    // Vantrel's store input offers value X alone, no variables.
    EXPECT_EQ(leadingItems(vantrelProfile(), EventGroup::StoreInput, true),
              (std::vector<std::string>{"value X"}));
    EXPECT_EQ(
        storeItems(sodrinProfile(), false),
        (std::vector<std::string>{"Don't store value Y in a variable",
                                  "Store value Y in variable 1", "Store value Y in variable 2"}));
    // Vantrel's store list ends with variable 8.
    EXPECT_EQ(storeItems(vantrelProfile(), true).back(), "Store value X in variable 8");
    // Every item stands for one source, and each source for its item.
    for (const RuleProfile* profile : {&vantrelProfile(), &sodrinProfile()}) {
        for (const EventGroup group : {EventGroup::Incoming, EventGroup::MapOutput,
                                       EventGroup::TriggerOutput, EventGroup::StoreInput}) {
            // The leading items are followed by 128 items, one per fixed value 0 to 127; for
            // sodrin's trigger output that makes 2 + 128 = 130 items.
            const int items = static_cast<int>(leadingItems(*profile, group, true).size()) + 128;
            for (int i = 0; i < items; ++i) {
                // sourceOfItem and itemOfSource undo each other for every item of every group on
                // both profiles.
                EXPECT_EQ(
                    itemOfSource(*profile, group, true, sourceOfItem(*profile, group, true, i)), i);
            }
        }
    }
    // Item 2 comes right after sodrin's two variables, so it is the first fixed value, 0.
    EXPECT_EQ(sourceOfItem(sodrinProfile(), EventGroup::TriggerOutput, true, 2), F(0));
    EXPECT_EQ(noteOnVelocityItems()[127], "127");
    // The store input's channel list ends with "all", the sequence event's with "same", 17 items
    // in all.
    EXPECT_EQ(channelItems(EventGroup::StoreInput).back(), "all");
    EXPECT_EQ(channelItems(EventGroup::SequenceEvent).back(), "same");
    EXPECT_EQ(channelItems(EventGroup::SequenceEvent).size(), 17u);
    EXPECT_EQ(settingNumberItems(sodrinProfile()).back(), "10");
    // The jump list has 33 items with "step #1" at index 2, so two other items come before 31 step
    // items.
    EXPECT_EQ(jumpItems().size(), 33u);
    EXPECT_EQ(jumpItems()[2], "step #1");
}

// A Sodrin entry may start its sequence at, or turn, a setting beyond the ten the dialog
// addresses; the list then holds that number as one item more, so that the dialog shows what the
// entry holds and writes it back unchanged.
TEST(RuleDialogTexts, AddressedSettingsKeepANumberBeyondTheUnitsOwn) {
    struct Case {
        const RuleProfile* profile;
        int shown;
        std::size_t count;
        const char* last;
    };
    // Sodrin's own list holds 10 settings; a shown number up to 10 leaves it at 10 items, while
    // 11, 21 or 32 add that number as one item more.
    const Case cases[] = {
        {&sodrinProfile(), 1, 10, "10"},  {&sodrinProfile(), 10, 10, "10"},
        {&sodrinProfile(), 11, 11, "11"}, {&sodrinProfile(), 21, 11, "21"},
        {&sodrinProfile(), 32, 11, "32"}, {&vantrelProfile(), 32, 32, "32"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> items = addressedSettingItems(*c.profile, c.shown);
        EXPECT_EQ(items.size(), c.count) << c.shown;
        // Every list starts at setting 1.
        EXPECT_EQ(items.front(), "1");
        EXPECT_EQ(items.back(), c.last) << c.shown;
    }
}

TEST(RuleDialogTexts, TheControllerListWithTheRuleUnitsChanges) {
    // The Controllers value list is compared item by item against controllerItems, the list shared
    // with other code.
    const std::vector<std::string>& shared = controllerItems();
    const std::vector<std::string>& items = valueListItems(ValueList::Controllers);
    ASSERT_EQ(items.size(), 128u);
    // The trailing space in item 7 is part of the expected text.
    EXPECT_EQ(items[7], "7 - Channel Volume ");
    EXPECT_EQ(items[75], "75 - Sound Controller 6 (default: Decay Time)");
    EXPECT_EQ(items[79], "79 - Sound Controller 10 (default undefined)");
    EXPECT_EQ(items[91], "91 - Effects 1 Depth (default: Reverb Send Level)");
    EXPECT_EQ(items[93], "93 - Effects 3 Depth (default: Chorus Send Level)");
    EXPECT_EQ(items[124], "124 - Omni Mode Off (+ all notes off)");
    EXPECT_EQ(items[127], "127 - Poly Mode On (+ mono off + all notes off)");
    std::vector<int> changed;
    // Collects each controller number whose text differs from the shared list.
    for (int n = 0; n < 128; ++n) {
        if (items[static_cast<std::size_t>(n)] != shared[static_cast<std::size_t>(n)]) {
            changed.push_back(n);
        }
    }
    // Exactly these twelve numbers carry the rule units' own texts.
    EXPECT_EQ(changed, (std::vector<int>{7, 75, 76, 77, 78, 79, 91, 93, 124, 125, 126, 127}));
    // The note list keeps two spaces before the dash for 60.
    EXPECT_EQ(valueListItems(ValueList::Notes)[60], "60  - middle C");
    EXPECT_EQ(valueListItems(ValueList::NoteOnVelocities)[0], "0 (Note-off)");
    EXPECT_EQ(valueListItems(ValueList::Numbers)[0], "0");
}

}  // namespace
}  // namespace corlinth

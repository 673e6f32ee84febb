/*
 * Runs the OK checks of the rule dialog on a copy of its choices and collects the warning to show.
 * validateRule first resolves a map's or trigger's "same" channel in that copy. It then builds the
 * dialog view from the copy, so the range and store checks see exactly the controls that are
 * shown. All checks run in order, and each failure overwrites the warning, so the last one wins.
 * exchangeReversedRanges is a separate step for after a pass, turning the shown incoming ranges
 * round.
 */
#include "core/products/rule/RuleValidation.h"

#include <utility>

#include "core/products/rule/RuleDialogView.h"

namespace corlinth {

std::string rulewarning::stepOutOfRange(int step) {
    return "Step #" + std::to_string(step) + " is out of range.";
}

namespace {

// How many bytes an event counts toward the 32 bytes of a setting; 0 for the one-byte events,
// which are not counted. An entered event of n bytes is 3n - 1 characters.
int eventSize(const EventSpec& e) {
    // The field holds 3n - 1 characters for n bytes, so adding 1 and dividing by 3 gives back n: 8
    // characters give 9 / 3 = 3 bytes.
    if (e.type == EventType::SystemExclusive) {
        return static_cast<int>(e.sysex.size() + 1) / 3;
    }
    // An event with two data bytes counts its status byte and both data bytes; one with a single
    // data byte counts two.
    switch (dataByteCount(e.type)) {
        case 2:
            return 3;
        case 1:
            return 2;
        default:
            return 0;
    }
}

bool tooLargeTogether(const EventSpec& in, const EventSpec& out) {
    const bool inSysex = in.type == EventType::SystemExclusive;
    const bool outSysex = out.type == EventType::SystemExclusive;
    if (!inSysex && !outSysex) {
        return false;
    }
    // Two SysEx events always count. Beside a single SysEx, the other event's size decides, and a
    // one-byte event of size 0 never makes the pair too large. For example, a 30-byte SysEx with a
    // Control Change totals 33 and fails.
    const int other = inSysex && outSysex ? 1 : eventSize(inSysex ? out : in);
    return other > 0 && eventSize(in) + eventSize(out) > 32;
}

// The same-channel resolution and the two checks of an outgoing event on the incoming one.
void checkOutgoingEvent(RuleDialogChoices& c, EventGroup outGroup, std::string& warning) {
    const EventGroupChoices& in = c.group(EventGroup::Incoming);
    EventGroupChoices& out = c.group(outGroup);
    // The resolution writes into the copied choices, so the returned choices hold the concrete
    // channel. An incoming "all" channel leaves "same" in place.
    if (out.channel == kSameChannel && isChannelEvent(in.type) && in.channel != kAllChannels) {
        out.channel = in.channel;
    }
    // The resolution above cannot apply here, since it needs an incoming channel event, so a
    // "same" channel against a channel-less incoming event is refused.
    if (!isChannelEvent(in.type) && isChannelEvent(out.type) && out.channel == kSameChannel) {
        warning = rulewarning::sameChannelNeedsChannel;
    }
    if (tooLargeTogether(groupEvent(c, EventGroup::Incoming), groupEvent(c, outGroup))) {
        warning = rulewarning::combinedSize;
    }
}

bool bothFieldsHold(const EventSpec& e, SourceKind value) {
    return dataByteCount(e.type) == 2 && e.x.kind == value && e.y.kind == value;
}

}  // namespace

RuleValidation validateRule(const RuleProfile& profile, const RuleDialogChoices& choices) {
    // The choices are copied so that checks can change them without touching the caller's object.
    RuleValidation result{{}, choices};
    RuleDialogChoices& c = result.choices;
    std::string& warning = result.warning;
    const RuleFunction f = c.function;
    const auto fail = [&](std::string_view text) { warning = std::string(text); };

    if (f == RuleFunction::Map) {
        checkOutgoingEvent(c, EventGroup::MapOutput, warning);
    }
    if (f == RuleFunction::Trigger) {
        checkOutgoingEvent(c, EventGroup::TriggerOutput, warning);
    }
    const EventSpec in = groupEvent(c, firstGroup(f));
    const ValueUse inUse = incomingUse(in);
    // Only an oversized SysEx trigger can fail here, since every other type counts at most 3
    // bytes.
    if (f == RuleFunction::Sequence && in.type == EventType::SystemExclusive &&
        eventSize(in) > 32) {
        fail(rulewarning::sequenceTrigger);
    }

    // The view is taken after the channel resolution. The range checks below therefore look only
    // at low/high fields the dialog actually shows, and they ignore numbers left in hidden fields.
    const RuleDialogView view = ruleDialogView(c);
    if (f == RuleFunction::Filter || f == RuleFunction::Map || f == RuleFunction::Sequence ||
        f == RuleFunction::SequenceEvent) {
        const auto equalEnds = [](int low, int high) { return low == high; };
        // A range whose two ends are equal makes the value unnecessary in the event, so it is
        // refused.
        if (view.x.lowHigh && equalEnds(c.rangeX.low, c.rangeX.high)) {
            fail(rulewarning::incomingXEqual);
        }
        if (view.x.outLowHigh && equalEnds(c.rangeX.outLow, c.rangeX.outHigh)) {
            fail(rulewarning::outgoingXEqual);
        }
        if (view.y.lowHigh && equalEnds(c.rangeY.low, c.rangeY.high)) {
            fail(rulewarning::incomingYEqual);
        }
        if (view.y.outLowHigh && equalEnds(c.rangeY.outLow, c.rangeY.outHigh)) {
            fail(rulewarning::outgoingYEqual);
        }
    }

    if (f == RuleFunction::Sequence) {
        const SequenceSpec& q = c.sequence;
        // The setting the last step begins at must not pass kHighestSequenceSetting. The warning
        // text for this comes from the unit's profile.
        if (q.firstSettingOfStep(q.steps) > kHighestSequenceSetting) {
            fail(profile.sequenceTooHighWarning);
        }
        if (q.start == c.settingNumber) {
            fail(rulewarning::startIsCurrent);
        }
        if (q.jump == SequenceJump::Step && q.jumpStep > q.steps) {
            // The warning is set directly because its text carries the step number, but like fail
            // it still replaces any earlier warning.
            warning = rulewarning::stepOutOfRange(q.jumpStep);
        }
    }
    if (f == RuleFunction::Trigger && !inUse.x && !inUse.y) {
        fail(rulewarning::triggerNeedsValue);
    }
    if (f == RuleFunction::Switch && !inUse.x && !inUse.y) {
        fail(rulewarning::switchNeedsValue);
    }
    const EventSpec mapped = groupEvent(c, EventGroup::MapOutput);
    if (f == RuleFunction::Map) {
        const ValueUse outUse = outgoingUse(mapped);
        if (!inUse.x && outUse.x) {
            fail(rulewarning::mapWithoutX);
        }
        if (!inUse.y && outUse.y) {
            fail(rulewarning::mapWithoutY);
        }
    }
    if (f == RuleFunction::Store) {
        // A variable of 0 means the value is not stored. A store choice that the view hides also
        // counts as not stored, whatever variable it holds.
        const bool storesX = view.x.storeChoice && c.storeX != 0;
        const bool storesY = view.y.storeChoice && c.storeY != 0;
        if (!storesX && !storesY) {
            fail(rulewarning::storeNothing);
        }
        if (storesX && storesY && c.storeX == c.storeY) {
            fail(rulewarning::storeSameVariable);
        }
    }
    // An outgoing event with two data bytes that holds value X in both, or value Y in both, is
    // refused. An event with one data byte can never repeat a value.
    const auto twice = [](const EventSpec& e) {
        return bothFieldsHold(e, SourceKind::ValueX) || bothFieldsHold(e, SourceKind::ValueY);
    };
    if (f == RuleFunction::SequenceEvent && twice(groupEvent(c, EventGroup::SequenceEvent))) {
        fail(rulewarning::valueTwice);
    }
    if (f == RuleFunction::Map && twice(mapped)) {
        fail(rulewarning::valueTwice);
    }
    if (f == RuleFunction::Map) {
        // A reversed incoming range is only refused where it would be scaled; otherwise the
        // encoder turns it round.
        const auto negative = [](const RangeView& v, const RangeChoices& r) {
            return v.lowHigh && v.scaleChoice && r.scale && r.high < r.low;
        };
        if (negative(view.x, c.rangeX) || negative(view.y, c.rangeY)) {
            fail(rulewarning::negativeIncoming);
        }
    }
    if (f == RuleFunction::Switch) {
        if (c.switching.target == c.settingNumber) {
            fail(rulewarning::switchesItself);
        }
        // Equal actions, for example On for both in range and out of range, are refused.
        if (c.switching.inRangeAction == c.switching.outOfRangeAction) {
            fail(rulewarning::sameActions);
        }
    }
    return result;
}

void exchangeReversedRanges(RuleDialogChoices& c) {
    // A sequence event's shown ranges are outgoing ones, which stay as entered, so nothing is
    // swapped.
    if (c.function == RuleFunction::SequenceEvent) {
        return;
    }
    const RuleDialogView view = ruleDialogView(c);
    // Each pair holds whether the view shows that value's incoming low/high fields and a pointer
    // into the choices, so a swap writes through to the caller's object.
    for (const auto& [shown, range] :
         {std::pair{view.x.lowHigh, &c.rangeX}, std::pair{view.y.lowHigh, &c.rangeY}}) {
        if (shown && range->high < range->low) {
            std::swap(range->low, range->high);
        }
    }
}

}  // namespace corlinth

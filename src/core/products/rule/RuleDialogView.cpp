/*
 * Derives the rule dialog's visible controls from its current choices in one pass, keeping no
 * state of its own. ruleDialogView fills the headings and notes and builds an event row for the
 * function's first group and, if there is one, its second. It then builds the X and Y range
 * controls. Each range view depends on the events chosen in those rows, so every helper reads the
 * same choices, and the whole view is rebuilt after each change.
 */
#include "core/products/rule/RuleDialogView.h"

namespace corlinth {
namespace {

// A row is built only for a group the function uses. The channel and SysEx fields follow the
// chosen type, and valueField leaves a field absent for a type with too few data bytes.
EventRowView rowView(const RuleDialogChoices& c, EventGroup group) {
    const EventGroupChoices& g = c.group(group);
    EventRowView row;
    row.shown = true;
    row.group = group;
    row.lastType = lastEventType(group, c.function);
    row.channel = isChannelEvent(g.type);
    row.sysexField = g.type == EventType::SystemExclusive;
    row.first = valueField(g.type, true);
    row.second = valueField(g.type, false);
    return row;
}

RangeView rangeView(const RuleDialogChoices& c, bool x) {
    const RuleFunction f = c.function;
    const RangeChoices& r = x ? c.rangeX : c.rangeY;
    RangeView v;
    v.rangeItems = rangeChoiceItems(f, x);
    v.shownItem = r.rangeItem;
    const auto uses = [x](const ValueUse& use) { return x ? use.x : use.y; };

    // A sequence event's range is the outgoing one it sends. It shows whenever the stored event
    // takes the value, always on its only item, and never offers scaling or storing.
    if (f == RuleFunction::SequenceEvent) {
        v.choice = uses(outgoingUse(groupEvent(c, EventGroup::SequenceEvent)));
        v.shownItem = 0;
        v.lowHigh = v.choice;
        return v;
    }
    const EventSpec in = groupEvent(c, firstGroup(f));
    // With All MIDI Events, or with an incoming event that lacks the value, every flag stays
    // false, though rangeItems is still filled.
    if (in.type == EventType::AllEvents || !uses(incomingUse(in))) {
        return v;
    }
    v.choice = true;
    // Item 1 of the range choice is the one that opens the low and high fields.
    v.lowHigh = r.rangeItem == 1;
    // Scaling is offered only on a selected incoming range.
    if (f == RuleFunction::Map) {
        v.scaleChoice = v.lowHigh && uses(outgoingUse(groupEvent(c, EventGroup::MapOutput)));
    } else if (f == RuleFunction::Store) {
        v.storeChoice = true;
        // A store offers scaling only once a variable is picked; a storeX or storeY of 0 means
        // nothing is stored, as the validation also reads it.
        v.scaleChoice = v.lowHigh && (x ? c.storeX : c.storeY) != 0;
    }
    v.outLowHigh = v.scaleChoice && r.scale;
    v.negativeNote = v.outLowHigh;
    return v;
}

}  // namespace

RuleDialogView ruleDialogView(const RuleDialogChoices& c) {
    const RuleFunction f = c.function;
    RuleDialogView v;
    v.firstHeading = firstHeading(f, c.settingNumber);
    v.secondHeading = std::string(secondHeading(f));
    v.overwriteNote = overwriteNote(c.settingNumber);
    v.rows[0] = rowView(c, firstGroup(f));
    if (hasSecondGroup(f)) {
        v.rows[1] = rowView(c, secondGroup(f));
    }
    v.x = rangeView(c, true);
    v.y = rangeView(c, false);

    // Filter, Switch and a sequence event draw one frame; Map, Trigger, Sequence and Store draw
    // two.
    const bool oneFrame =
        f == RuleFunction::Filter || f == RuleFunction::SequenceEvent || f == RuleFunction::Switch;
    // The range rows stand under the last event row: the outgoing one of Map and Trigger, and
    // a sequence's incoming one, whose values they select, above the steps. Store's go with
    // its store choices under the second heading.
    v.rangesUnderSecondRow = hasSecondGroup(f) || f == RuleFunction::Store;
    v.frames = oneFrame ? 1 : 2;
    v.processingChoice =
        (f == RuleFunction::Filter && c.group(EventGroup::Incoming).type != EventType::AllEvents) ||
        f == RuleFunction::Map || f == RuleFunction::Trigger || f == RuleFunction::SequenceEvent;

    if (f == RuleFunction::Sequence) {
        v.sequenceControls = true;
        v.stepNote = stepNote(c.sequence);
        if (c.sequence.jump != SequenceJump::Step) {
            // NextStep picks index 0, the caption and items for reaching the last step; any other
            // jump except Step picks 1, for reaching the first step.
            const std::size_t direction = c.sequence.jump == SequenceJump::NextStep ? 0 : 1;
            v.endBehaviour = true;
            v.endCaption = ruletext::endCaptions[direction];
            v.endItems.assign(ruletext::endItems[direction].begin(),
                              ruletext::endItems[direction].end());
        }
    }
    v.switchControls = f == RuleFunction::Switch;
    if (f == RuleFunction::SequenceEvent) {
        const EventSpec stored = groupEvent(c, EventGroup::SequenceEvent);
        // The note names the incoming channel only when the stored event carries a channel and
        // that channel is set to same.
        v.sequenceEventNote = sequenceEventNote(
            outgoingUse(stored), isChannelEvent(stored.type) && stored.channel == kSameChannel);
    }
    return v;
}

}  // namespace corlinth

/*
 * Works out, for the routing setting dialog, which controls a setting shows and how each choice in
 * a list changes the `RouteSetting` record. Every function takes the setting by value or const
 * reference and returns a new record, or a record with refusal text, so the window stores the
 * result and redraws from `routeDialogView`. Channel lists go through the shared list helpers,
 * where index 16 stands for the all-channels value 127. Kind-list selections are kept as one block
 * first..last: `clickKind` and `settleKindSelection` form it while the user clicks, and
 * `applyKindBlock` writes it into the range.
 */
#include "core/products/routing/RouteDialogRules.h"

#include <algorithm>

#include "core/products/common/MidiLists.h"
#include "core/products/routing/RoutingTexts.h"

namespace corlinth {
RouteDialogView routeDialogView(const RouteSetting& s) {
    namespace t = texts::routing;
    RouteDialogView view;
    // An empty or unknown type keeps the default view, with every control hidden and range `None`.
    if (s.dataType <= routetype::empty || s.dataType >= routetype::count) {
        return view;
    }
    view.outputSelect = true;
    // A system message range has neither channel list, and the output channel is also hidden while
    // no output is selected.
    view.inputChannel = s.dataType != routetype::systemMessageRange;
    view.outputChannel =
        s.outputSelect != routeoutput::neither && s.dataType != routetype::systemMessageRange;
    // For example, Keyboard Range gets value lists captioned as a note range, the keyboard and its
    // notice, while Note Range gets the keyboard without the notice.
    switch (s.dataType) {
        case routetype::noteRange:
        case routetype::polyPressureRange:
        case routetype::keyboardRange:
            view.range = RouteRangeControls::ValueLists;
            view.rangeCaption = t::noteRange;
            view.keyboard = true;
            view.keyboardNotice = s.dataType == routetype::keyboardRange;
            break;
        case routetype::programChangeRange:
            view.range = RouteRangeControls::ValueLists;
            view.rangeCaption = t::programRange;
            break;
        case routetype::channelPressureRange:
            view.range = RouteRangeControls::ValueLists;
            view.rangeCaption = t::pressureRange;
            break;
        case routetype::pitchBendRange:
            view.range = RouteRangeControls::ValueLists;
            view.rangeCaption = t::pitchBendRange;
            break;
        case routetype::controlChangeRange:
            view.range = RouteRangeControls::ControllerLists;
            view.rangeCaption = t::controllerRange;
            break;
        case routetype::channelMessageRange:
            view.range = RouteRangeControls::ChannelKinds;
            view.rangeCaption = t::channelMessages;
            break;
        case routetype::systemMessageRange:
            view.range = RouteRangeControls::SystemKinds;
            view.rangeCaption = t::systemMessages;
            break;
        default:
            break;
    }
    return view;
}

RouteSetting routeSettingForType(int dataType) {
    RouteSetting s;
    s.dataType = dataType;
    // Only the high end is set, to the type's maximum; every other field keeps `RouteSetting`'s
    // default.
    s.rangeHigh = rangeMaximum(dataType);
    return s;
}

std::vector<std::string> inputChannelItems() {
    return channelItems();
}

std::vector<std::string> outputChannelItems(const RouteSetting& s) {
    // The channels without the shared list's "All", which here has a longer name.
    std::vector<std::string> items(channelItems().begin(),
                                   channelItems().begin() + kAllChannelsItem);
    // The entry is appended at the index where the shared list holds "All", so
    // `channelFromListIndex` maps it to 127 like any other "All".
    if (s.inputChannel == allChannelsValue && s.dataType != routetype::keyboardRange) {
        items.emplace_back(texts::routing::sameAsInput);
    }
    return items;
}

int channelFromListIndex(int index) {
    return channelByte(index);
}

int listIndexOfChannel(int channel) {
    // Only 0..15 and 127 are channels of a setting, and only they have an entry. The shared
    // list would show any other byte as "All"; here it shows no entry and stays as it is.
    const bool channelValue =
        (channel >= 0 && channel < kAllChannelsItem) || channel == allChannelsValue;
    // For example, 5 gives `channelItem(5)` and 127 gives the "All" index, while 16 or -3 give -1,
    // so the list selects nothing.
    return channelValue ? channelItem(static_cast<Byte>(channel)) : -1;
}

RouteSetting chooseInputChannel(RouteSetting s, int channel) {
    s.inputChannel = channel;
    // With input "All" on Keyboard Range the output becomes 0, shown as channel 1. Otherwise the
    // output copies the input: input 3 sets output 3.
    s.outputChannel =
        channel == allChannelsValue && s.dataType == routetype::keyboardRange ? 0 : channel;
    return s;
}

OutputChannelChoice chooseOutputChannel(const RouteSetting& s, int channel) {
    // "All" on the output needs "All" on the input. The refusal returns the setting unchanged
    // together with the text to show.
    if (channel == allChannelsValue && s.inputChannel != allChannelsValue) {
        return {s, texts::routing::singleToAllRefused};
    }
    RouteSetting chosen = s;
    chosen.outputChannel = channel;
    return {chosen, {}};
}

RouteSetting chooseValueFrom(RouteSetting s, int value) {
    // The new low end is clamped to the high end. With a range of 20..40, choosing 60 for "from"
    // stores 40.
    s.rangeLow = std::min(value, s.rangeHigh);
    return s;
}

RouteSetting chooseValueTo(RouteSetting s, int value) {
    // The new high end is clamped to the low end. With a range of 20..40, choosing 10 for "to"
    // stores 20.
    s.rangeHigh = std::max(value, s.rangeLow);
    return s;
}

RouteSetting chooseControllerFrom(RouteSetting s, int controller) {
    s.rangeLow = controller;
    // The high end is pushed up with the low end. From 10..20, choosing 30 gives 30..30, and
    // choosing 5 gives 5..20.
    s.rangeHigh = std::max(s.rangeHigh, controller);
    return s;
}

RouteSetting chooseControllerTo(RouteSetting s, int controller) {
    s.rangeHigh = controller;
    // The low end is pushed down with the high end. From 10..20, choosing 5 gives 5..5.
    s.rangeLow = std::min(s.rangeLow, controller);
    return s;
}

KindBlock clickKind(const KindBlock& current, int clicked, KindClick click) {
    // Plain and Ctrl clicks behave alike and restart the block at the clicked item.
    if (click != KindClick::Shift) {
        return {clicked, clicked};
    }
    // A click above the block keeps its last item as the anchor. Any other Shift click keeps the
    // first item and moves the end, so a click at 5 inside the block 2..8 gives 2..5.
    if (clicked < current.first) {
        return {clicked, current.last};
    }
    return {current.first, clicked};
}

KindBlock settleKindSelection(const std::vector<bool>& selected, int focusItem) {
    const auto first = std::find(selected.begin(), selected.end(), true);
    // With nothing selected, the focus item becomes the block.
    if (first == selected.end()) {
        return {focusItem, focusItem};
    }
    const auto afterBlock = std::find(first, selected.end(), false);
    // A selected item after the first gap means the flags do not form one block. For example, F T
    // T F gives 1..2, but T F T falls back to the focus item.
    if (std::find(afterBlock, selected.end(), true) != selected.end()) {
        return {focusItem, focusItem};
    }
    return {static_cast<int>(first - selected.begin()),
            static_cast<int>(afterBlock - selected.begin()) - 1};
}

RouteSetting applyKindBlock(RouteSetting s, const KindBlock& block) {
    // The block is copied as it stands, first into the low end and last into the high end.
    s.rangeLow = block.first;
    s.rangeHigh = block.last;
    return s;
}

}  // namespace corlinth

/*
 * Tests the routing dialog's rule functions and the geometry of its on-screen keyboard. Each
 * dialog test starts from routeSettingForType, passes the setting through one choose, apply or
 * view function, and compares the result with expected field values or a whole RouteDialogView.
 * The keyboard tests check the key table returned by keyboardKeys and the pixel hit-testing of
 * keyboardNoteAt. The functions take and return values, so the tests share no state and need no
 * call order.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/products/routing/RouteDialogRules.h"
#include "core/products/routing/RouteKeyboard.h"

namespace corlinth {
namespace {

// Choosing a type sets the input channel, output channel and low end to 0 and the output select to
// 3. The high end depends on the type: 5 for type 7, 7 for type 8 and 127 for every other type.
// These are the highest kind indices that isValidRouteSetting accepts in RouteSettingTest.
TEST(RouteDialog, ChoosingATypeResetsEveryOtherField) {
    struct Case {
        int type;
        int rangeHigh;
    };
    for (const Case& c :
         std::initializer_list<Case>{{0, 127}, {1, 127}, {3, 127}, {7, 5}, {8, 7}, {9, 127}}) {
        const RouteSetting s = routeSettingForType(c.type);
        // RouteSetting's aggregate order is type, input channel, output channel, output select,
        // range low and range high; RouteSettingTest's setting helper maps onto this order.
        EXPECT_EQ(s, (RouteSetting{c.type, 0, 0, 3, 0, c.rangeHigh})) << c.type;
    }
}

TEST(RouteDialog, ControlsShownByType) {
    using R = RouteRangeControls;
    struct Case {
        int type;
        int output;
        // Each expected view is compared as a whole. Type 0 expects a default-constructed view,
        // and type 8 is the only case whose first flag is false.
        RouteDialogView view;
    };
    for (const Case& c : std::initializer_list<Case>{
             {0, 3, {}},
             {1, 3, {true, R::ValueLists, "Input Note Range:", true, false, true, true}},
             {2, 0, {true, R::ValueLists, "Input Note Range:", true, false, true, false}},
             {3, 1, {true, R::ControllerLists, "Control Change Range:", false, false, true, true}},
             {4, 2, {true, R::ValueLists, "Input Program Change Range:", false, false, true, true}},
             {5, 3, {true, R::ValueLists, "Input Pressure Range:", false, false, true, true}},
             {6,
              3,
              {true, R::ValueLists, "Input Pitch Bend Range (msb):", false, false, true, true}},
             {7, 3, {true, R::ChannelKinds, "Channel messages:", false, false, true, true}},
             {8, 3, {false, R::SystemKinds, "System messages:", false, false, true, false}},
             {9, 3, {true, R::ValueLists, "Input Note Range:", true, true, true, true}},
         }) {
        // The setting is rebuilt from its type on each pass. Only outputSelect differs from the
        // defaults checked in the previous test.
        RouteSetting s = routeSettingForType(c.type);
        s.outputSelect = c.output;
        EXPECT_EQ(routeDialogView(s), c.view) << c.type;
    }
}

TEST(RouteDialog, ChannelRules) {
    RouteSetting notes = routeSettingForType(1);
    // With a single input channel the output list holds the 16 channels only. The "All" entry
    // appears only after the input is set to "All", as checked further down.
    EXPECT_EQ(outputChannelItems(notes).size(), 16u);
    EXPECT_EQ(inputChannelItems().back(), "All");

    // Choosing an input channel also moves the output channel to the same value, so input 5 gives
    // output 5.
    notes = chooseInputChannel(notes, 5);
    EXPECT_EQ(notes.outputChannel, 5);

    // When the input is a single channel, choosing output 127 ("All") is refused. The refusal
    // comes back with a message, and the setting is returned unchanged rather than partly updated.
    const OutputChannelChoice refused = chooseOutputChannel(notes, 127);
    EXPECT_EQ(refused.refusal, "Cannot assign a single input channel to \"All\" output channels");
    EXPECT_EQ(refused.setting, notes);

    // Setting the input to "All" (127) carries the output to 127 as well. This makes "All (same as
    // input channel)" the 17th list entry.
    notes = chooseInputChannel(notes, 127);
    EXPECT_EQ(notes.outputChannel, 127);
    ASSERT_EQ(outputChannelItems(notes).size(), 17u);
    EXPECT_EQ(outputChannelItems(notes).back(), "All (same as input channel)");
    const OutputChannelChoice accepted = chooseOutputChannel(notes, 127);
    EXPECT_TRUE(accepted.refusal.empty());
    // Under input "All", a single output channel is still accepted and replaces 127.
    EXPECT_EQ(chooseOutputChannel(notes, 3).setting.outputChannel, 3);

    // A keyboard split sends on one channel: input "All" gives output channel 1 and no
    // "All (same as input channel)" entry.
    const RouteSetting split = chooseInputChannel(routeSettingForType(9), 127);
    EXPECT_EQ(split.outputChannel, 0);
    EXPECT_EQ(outputChannelItems(split).size(), 16u);
    // In contrast, a type-9 setting with input 127 and output 127 fails keepsDialogRules in
    // RouteSettingTest.
    EXPECT_TRUE(keepsDialogRules(split));

    // The list's items and the channel values, both ways; a value that is no channel of a
    // setting has no item (the shared list would show it as "All").
    EXPECT_EQ(inputChannelItems().front(), "1");
    struct Entry {
        int index;
        int channel;
    };
    // List indices 0 to 15 map to the channel with the same number, and index 16 maps to 127. Both
    // directions are checked for each pair.
    for (const Entry e : {Entry{0, 0}, Entry{4, 4}, Entry{15, 15}, Entry{16, 127}}) {
        EXPECT_EQ(channelFromListIndex(e.index), e.channel) << e.index;
        EXPECT_EQ(listIndexOfChannel(e.channel), e.index) << e.channel;
    }
    // Any value other than 0 to 15 or 127 has no list index and gives -1. This includes the
    // neighbours 16, 126 and 128.
    for (const int outside : {-1, 16, 0x40, 126, 128}) {
        EXPECT_EQ(listIndexOfChannel(outside), -1) << outside;
    }
}

TEST(RouteDialog, RangeLists) {
    RouteSetting s = routeSettingForType(1);
    s = chooseValueTo(s, 50);
    EXPECT_EQ(chooseValueFrom(s, 70).rangeLow, 50);  // "from" above "to" goes back to "to"
    s = chooseValueFrom(s, 20);
    EXPECT_EQ(chooseValueTo(s, 10).rangeHigh, 20);  // "to" below "from" goes back to "from"
    EXPECT_EQ(chooseValueTo(s, 30).rangeHigh, 30);

    // The controller lists keep the range ordered by moving the other end along. With To at 10,
    // choosing From 64 raises both ends to 64; choosing To 7 next lowers both to 7.
    RouteSetting cc = chooseControllerTo(routeSettingForType(3), 10);
    cc = chooseControllerFrom(cc, 64);  // pushes "To:" up with it
    EXPECT_EQ(cc.rangeLow, 64);
    EXPECT_EQ(cc.rangeHigh, 64);
    cc = chooseControllerTo(cc, 7);  // pushes "From:" down with it
    EXPECT_EQ(cc.rangeLow, 7);
    EXPECT_EQ(cc.rangeHigh, 7);
}

TEST(RouteDialog, KindListsStayOneBlock) {
    const KindBlock block{2, 3};
    // A plain click and a Ctrl click both replace the block with the clicked item alone. This
    // keeps the selection contiguous.
    EXPECT_EQ(clickKind(block, 5, KindClick::Plain), (KindBlock{5, 5}));
    EXPECT_EQ(clickKind(block, 0, KindClick::Ctrl), (KindBlock{0, 0}));
    // A Shift click below the block extends the low end and keeps the high end: {2,3} clicked at 0
    // gives {0,3}. Any other Shift click keeps the low end and moves the high end to the click, so
    // clicking 5 gives {2,5} and clicking 2 gives {2,2}.
    EXPECT_EQ(clickKind(block, 5, KindClick::Shift), (KindBlock{2, 5}));
    EXPECT_EQ(clickKind(block, 0, KindClick::Shift), (KindBlock{0, 3}));
    EXPECT_EQ(clickKind(block, 2, KindClick::Shift), (KindBlock{2, 2}));

    // settleKindSelection keeps only the selected run that contains the given item. Flags 1 to 3
    // set with item 1 give {1,3}, while the separate selection at index 0 in the next case is
    // dropped. When nothing is selected, the result falls back to the item alone.
    EXPECT_EQ(settleKindSelection({false, true, true, true, false, false}, 1), (KindBlock{1, 3}));
    EXPECT_EQ(settleKindSelection({true, false, true, false, false, false}, 2), (KindBlock{2, 2}));
    EXPECT_EQ(settleKindSelection({false, false, false, false, false, false}, 4),
              (KindBlock{4, 4}));
    EXPECT_EQ(settleKindSelection(std::vector<bool>(8, true), 0), (KindBlock{0, 7}));

    // applyKindBlock copies the block's ends into rangeLow and rangeHigh.
    const RouteSetting s = applyKindBlock(routeSettingForType(7), {1, 4});
    EXPECT_EQ(s.rangeLow, 1);
    EXPECT_EQ(s.rangeHigh, 4);
}

TEST(RouteKeyboardGeometry, KeysCoverAllNotesOnce) {
    const std::vector<KeyboardKey>& keys = keyboardKeys();
    ASSERT_EQ(keys.size(), 128u);
    std::set<int> notes;
    int whites = 0;
    for (const KeyboardKey& k : keys) {
        notes.insert(k.note);
        whites += k.black ? 0 : 1;
        EXPECT_EQ(k.height, k.black ? 25 : 40);
        // keyboardKey returns a reference into the same table that keyboardKeys returns, not a
        // copy, so the two addresses match.
        EXPECT_EQ(&keyboardKey(k.note), &k);
    }
    EXPECT_EQ(notes.size(), 128u);
    EXPECT_EQ(whites, 75);
    // The 75 white keys are 7 pixels wide, as the lower-band cases in the next test show: x 0 to 6
    // hit note 0 and x 7 hits note 2. At 7 pixels each, the 75 white keys span exactly 525 pixels,
    // and the last key ends at that width.
    EXPECT_EQ(keyboardKey(127).x + keyboardKey(127).width, routekeyboard::width);
    EXPECT_EQ(routekeyboard::width, 525);
    const KeyboardKey& middleC = keyboardKey(60);
    EXPECT_EQ(middleC.x, 245);
    EXPECT_FALSE(middleC.black);
    EXPECT_TRUE(keyboardKey(61).black);
    EXPECT_EQ(keyboardKey(61).x, 250);
}

TEST(RouteKeyboardGeometry, NoteUnderThePointer) {
    struct Case {
        int x;
        int y;
        int note;
    };
    for (const Case& c : std::initializer_list<Case>{
             // The upper band of octave 5 (x 245..293), cut at 5, 10, 12, 17, ... pixels.
             {245, 0, 60},
             {249, 10, 60},
             {250, 10, 61},
             {254, 24, 61},
             {255, 0, 62},
             {257, 0, 63},
             {261, 0, 63},
             {262, 0, 64},
             {266, 0, 65},
             {271, 0, 66},
             {276, 0, 67},
             {278, 0, 68},
             {283, 0, 69},
             {285, 0, 70},
             {290, 0, 71},
             {293, 0, 71},
             {294, 0, 72},
             // The lower band has white keys only.
             {250, 25, 60},
             {252, 39, 62},
             {256, 30, 62},
             {0, 30, 0},
             {6, 30, 0},
             {7, 30, 2},
             {524, 30, 127},
             {518, 30, 127},
             {517, 30, 125},
             // Past the last key, and left of the first.
             {525, 30, 127},
             {600, 0, 127},
             {518, 0, 126},
             {521, 0, 127},
             {523, 0, 127},
             {510, 0, 124},
             {-3, 0, 0},
         }) {
        // Points left of 0 clamp to note 0, and points at or beyond the width clamp to note 127,
        // in either band.
        EXPECT_EQ(keyboardNoteAt(c.x, c.y), c.note) << c.x << "," << c.y;
    }
    // keyboardDragRange orders its two notes, so dragging from 64 back to 60 gives the same range
    // as 60 to 64.
    EXPECT_EQ(keyboardDragRange(64, 60), (KeyboardRange{60, 64}));
    EXPECT_EQ(keyboardDragRange(60, 72), (KeyboardRange{60, 72}));
}

}  // namespace
}  // namespace corlinth

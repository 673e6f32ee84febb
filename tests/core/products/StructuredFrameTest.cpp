/*
 * Checks two helpers of the structured editing frame: which of the five Edit menu entries a
 * five-flag edit state enables, and the proposed file name and free space asked for on save. Each
 * case passes one value in and compares the whole result, printing the case's label on a mismatch.
 */
#include <gtest/gtest.h>

#include "core/products/StructuredFrame.h"

namespace corlinth {
namespace {

// In every row, undo matches canUndo. With the comments focused, paste follows clipboardHasText;
// in the routing list it follows clipboardHoldsSetting, so the empty-clipboard comments row has
// the setting flag set yet no paste. The velocity controls enable nothing but undo.
TEST(StructuredFrameTest, EditMenuFollowsTheFocusAndTheClipboard) {
    struct Case {
        const char* what;
        StructuredEditState state;
        StructuredEditMenu menu;
    };
    // state: settingCommands, commentsFocused, clipboardHasText, clipboardHoldsSetting, canUndo
    // menu: undo, cut, copy, paste, remove
    const Case cases[] = {
        {"routing list, nothing copied",
         {true, false, true, false, false},
         {false, true, true, false, true}},
        {"routing list, a setting copied",
         {true, false, true, true, true},
         {true, true, true, true, true}},
        {"routing comments, text on the clipboard",
         {true, true, true, false, false},
         {false, true, true, true, true}},
        {"routing comments, clipboard empty",
         {true, true, false, true, false},
         {false, true, true, false, true}},
        {"velocity controls",
         {false, false, true, false, true},
         {true, false, false, false, false}},
        {"velocity comments, text on the clipboard",
         {false, true, true, false, false},
         {false, true, true, true, true}},
        {"velocity comments, clipboard empty",
         {false, true, false, false, false},
         {false, true, true, false, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(structuredEditMenu(c.state), c.menu) << c.what;
    }
}

// The expected 88 is the 86-byte document less the 22 bytes before its track, which leaves 64,
// plus 24.
TEST(StructuredFrameTest, ProposedNameAndSpaceNeeded) {
    EXPECT_EQ(structuredProposedName("Daskin"), "Daskin Settings.MID");
    EXPECT_EQ(structuredProposedName("Ombrel"), "Ombrel Settings.MID");
    // An empty routing document: 64 bytes of track and 22 before it; the check wants L + 24.
    EXPECT_EQ(structuredSaveSpaceNeeded(86), 64u + 24u);
}

}  // namespace
}  // namespace corlinth

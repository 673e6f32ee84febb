/*
 * Tests the editor's planning steps. planInsert and planReplace return edits and a caret line;
 * each test applies the edits with applyEdits to a copy of the lines and compares the result and
 * the caret. findSettingForEdit locates the setting around a caret using an editor profile and a
 * catalogue. The EditThenReplace cases feed its result through editedSetting into planReplace,
 * tying search and replace together. The catalogue subclasses decide by a line's bytes which
 * settings have a dialog and how many event lines an entry takes.
 */
#include <gtest/gtest.h>

#include "core/document/EditorOperations.h"
#include "core/document/EditorProfile.h"
#include "core/products/TextCatalogue.h"

namespace corlinth {
namespace {

using Lines = std::vector<std::string>;
// The hint ends in its own brace, which takes the place of the comment's closing brace.
constexpr std::string_view kHint = "(right-click to edit) }";

// Builds a handover whose comment is all in the first of its three parts, with the other two left
// empty.
SettingHandover setting(std::string message, std::string comment, std::string second = "") {
    SettingHandover s;
    s.messageLine = std::move(message);
    s.secondLine = std::move(second);
    s.comment = {std::move(comment), "", ""};
    return s;
}

// The setting that every insert and replace case places.
const SettingHandover kNew = setting("F0 00 00 50 04 05 F7", "{ new }");

// anchor is the caret line given to planInsert; caret is the line the plan must leave the caret
// on.
struct InsertCase {
    const char* name;
    Lines before;
    std::size_t anchor;
    Lines after;
    std::size_t caret;
};

void PrintTo(const InsertCase& c, std::ostream* os) {
    *os << c.name;
}

class InsertTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertTest, PutsTheSettingAtTheNextEmptyLine) {
    const InsertCase& c = GetParam();
    const EditPlan plan = planInsert(c.before, c.anchor, kNew, kHint);
    Lines lines = c.before;
    applyEdits(lines, plan.edits);
    EXPECT_EQ(lines, c.after);
    EXPECT_EQ(plan.caretLine, c.caret);
}

// "{ new }" loses its closing brace and gains a space and the hint, which leaves two spaces before
// the hint.
const std::string kNewComment = "{ new  (right-click to edit) }";

// With the caret on a setting's first line the new one goes in before it, and on its comment line
// after it. A missing blank line is added before the new setting and after it. The caret lands on
// the blank line after the new comment, as in AfterTheLastSetting: inserted at 3, caret 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertTest,
    ::testing::Values(
        InsertCase{"EmptyDocument", {""}, 0, {"F0 00 00 50 04 05 F7", kNewComment, ""}, 2},
        InsertCase{"NoLinesAtAll", {}, 0, {"F0 00 00 50 04 05 F7", kNewComment, ""}, 2},
        InsertCase{"AfterTheLastSetting",
                   {"A", "{ a }", ""},
                   2,
                   {"A", "{ a }", "", "F0 00 00 50 04 05 F7", kNewComment, ""},
                   5},
        InsertCase{"TextWithoutFinalLineBreak",
                   {"A", "{ a }"},
                   1,
                   {"A", "{ a }", "", "F0 00 00 50 04 05 F7", kNewComment, ""},
                   5},
        InsertCase{"CaretOnFirstLineOfASettingGoesBeforeIt",
                   {"A", "{ a }", "", "B", "{ b }", ""},
                   3,
                   {"A", "{ a }", "", "F0 00 00 50 04 05 F7", kNewComment, "", "B", "{ b }", ""},
                   5},
        InsertCase{"CaretOnItsCommentGoesAfterIt",
                   {"A", "{ a }", "", "B", "{ b }", ""},
                   4,
                   {"A", "{ a }", "", "B", "{ b }", "", "F0 00 00 50 04 05 F7", kNewComment, ""},
                   8},
        InsertCase{"CaretOnTheFirstLineOfTheDocument",
                   {"A", "{ a }", ""},
                   0,
                   {"A", "{ a }", "", "F0 00 00 50 04 05 F7", kNewComment, ""},
                   5},
        InsertCase{"EmptyFirstLine",
                   {"", "A", "{ a }", ""},
                   0,
                   {"F0 00 00 50 04 05 F7", kNewComment, "", "A", "{ a }", ""},
                   2}),
    [](const auto& info) { return std::string(info.param.name); });

// Both message lines become one bold run each, the three comment parts join into one plain run
// carrying the hint, and the blank line after holds no runs.
TEST(Insert, WritesBoldMessageLinesAndThePlainCommentWithTheHint) {
    SettingHandover twoLine = setting("F0 00 00 50 04 06 01 F7", "", "F0 41 10 F7");
    twoLine.comment = {"{ Program the Pirrow to generate ", "F0 41 10 F7", " }"};
    const EditPlan plan = planInsert({""}, 0, twoLine, "(control-click to edit) }");
    std::vector<RichLine> lines{RichLine{}};
    applyEdits(lines, plan.edits);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].runs, (std::vector<TextRun>{{"F0 00 00 50 04 06 01 F7", true}}));
    EXPECT_EQ(lines[1].runs, (std::vector<TextRun>{{"F0 41 10 F7", true}}));
    EXPECT_EQ(
        lines[2].runs,
        (std::vector<TextRun>{
            {"{ Program the Pirrow to generate F0 41 10 F7  (control-click to edit) }", false}}));
    EXPECT_TRUE(lines[3].runs.empty());
}

// The hint goes only into a part that ends in a closing brace; a part with no brace takes none,
// and two braced parts take one hint each.
TEST(Insert, CommentPartsWithoutClosingBraceStayAsTheyAre) {
    SettingHandover s = setting("F0 00 00 50 04 05 F7", "{ open");
    s.comment[1] = " middle";
    s.comment[2] = " end }";
    EXPECT_EQ(commentWithHint(s, kHint), "{ open middle end  (right-click to edit) }");
    s.comment = {"{ no brace", " at all", ""};
    EXPECT_EQ(commentWithHint(s, kHint), "{ no brace at all");
    s.comment = {"{ a }", "{ b }", ""};  // each part on its own
    EXPECT_EQ(commentWithHint(s, kHint),
              "{ a  (right-click to edit) }{ b  (right-click to edit) }");
}

// edited gives the first line and the line count of the old setting, plus a flag that the
// rule-entry cases set.
struct ReplaceCase {
    const char* name;
    Lines before;
    EditedSetting edited;
    Lines after;
    std::size_t caret;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

// The caret must land on the blank line that follows the new comment.
TEST_P(ReplaceTest, PutsTheNewSettingInPlaceOfTheOld) {
    const ReplaceCase& c = GetParam();
    const EditPlan plan = planReplace(c.before, c.edited, kNew, kHint);
    Lines lines = c.before;
    applyEdits(lines, plan.edits);
    EXPECT_EQ(lines, c.after);
    EXPECT_EQ(plan.caretLine, c.caret);
}

// The given range is replaced by the new setting, its comment and a blank line. A blank line left
// above at the top is dropped, as in SettingWithoutComment, and a text ending without a blank line
// gains one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceTest,
    ::testing::Values(
        ReplaceCase{"Middle",
                    {"A", "{ a }", "", "B", "{ b }", "", "C", "{ c }", ""},
                    {3, 2, false},
                    {"A", "{ a }", "", "F0 00 00 50 04 05 F7", kNewComment, "", "C", "{ c }", ""},
                    5},
        ReplaceCase{"FirstLineLeavesNoBlankLinesOnTop",
                    {"A", "{ a }", "", "B", "{ b }", ""},
                    {0, 2, false},
                    {"F0 00 00 50 04 05 F7", kNewComment, "", "B", "{ b }", ""},
                    2},
        ReplaceCase{"TwoLineSetting",
                    {"A", "{ a }", "", "F0 00 00 50 04 06 01 F7", "F0 41 F7", "{ s }", "", "C"},
                    {3, 3, false},
                    {"A", "{ a }", "", "F0 00 00 50 04 05 F7", kNewComment, "", "C", ""},
                    5},
        ReplaceCase{"LastSettingWithoutBlankLine",
                    {"A", "{ a }", "", "B", "{ b }"},
                    {3, 2, false},
                    {"A", "{ a }", "", "F0 00 00 50 04 05 F7", kNewComment, ""},
                    5},
        ReplaceCase{"SettingWithoutComment",
                    {"", "B", "", "C"},
                    {1, 1, false},
                    {"F0 00 00 50 04 05 F7", kNewComment, "", "C", ""},
                    2},
        ReplaceCase{"RuleEntryWithEventLines",
                    {"R", "B0 07 00", "B0 08 00", "{ r }", "", "S", "{ s }", ""},
                    {0, 4, true},
                    {"F0 00 00 50 04 05 F7", kNewComment, "", "S", "{ s }", ""},
                    2},
        ReplaceCase{"RuleEntryFurtherDown",
                    {"X", "{ x }", "", "R", "B0 07 00", "{ r }", ""},
                    {3, 3, true},
                    {"X", "{ x }", "", "F0 00 00 50 04 05 F7", kNewComment, ""},
                    5}),
    [](const auto& info) { return std::string(info.param.name); });

// A catalogue that edits every setting of device 04 except command 08.
class TestCatalogue : public TextCatalogue {
  public:
    // A dialog name is returned only for lines longer than five bytes whose byte 4 is 0x04 and
    // byte 5 isn't 0x08; the empty view marks a setting as found but not editable.
    std::string_view dialogFor(const Bytes& line) const override {
        if (line.size() > 5 && line[4] == 0x04 && line[5] != 0x08)
            return "TPirrowNoteOn";
        return {};
    }
    // No menu items are needed by these tests.
    std::span<const SettingMenuItem> settingMenu() const override { return {}; }
};

// Used for rule-unit profiles, so that entries carry event lines and are edited by their own
// dialog.
class RuleTestCatalogue : public TestCatalogue {
  public:
    // An entry whose byte 5 is 0x02 takes two event lines, any other takes one.
    int eventLineCount(const Bytes& line) const override {
        return line.size() > 5 && line[5] == 0x02 ? 2 : 1;
    }
    // Replaces the parent's rule: only lines whose byte 4 is 0x29 are editable.
    std::string_view dialogFor(const Bytes& line) const override {
        return line.size() > 4 && line[4] == 0x29 ? "TVantrelSetting" : "";
    }
};

// first and count are the expected found range; for one-line settings the expected secondLine is
// "xx"; editable means a dialog name was found.
struct FindCase {
    const char* name;
    const char* product;
    Lines lines;
    std::size_t caret;
    bool found;
    bool blankBefore;
    std::size_t first;
    std::size_t count;
    const char* secondLine;
    bool editable;
};

void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.name;
}

class FindTest : public ::testing::TestWithParam<FindCase> {};

// The catalogue is always the footswitch one; when nothing is found, no other field is checked.
TEST_P(FindTest, FindsTheSettingUnderTheCaret) {
    const FindCase& c = GetParam();
    const EditorProfile* profile = editorProfile(c.product);
    ASSERT_NE(profile, nullptr);
    TestCatalogue catalogue;
    const auto find = findSettingForEdit(c.lines, c.caret, *profile, &catalogue);
    ASSERT_EQ(find.has_value(), c.found);
    if (!find)
        return;
    EXPECT_EQ(find->insertBlankLineBefore, c.blankBefore);
    EXPECT_EQ(find->firstLine, c.first);
    EXPECT_EQ(find->lineCount, c.count);
    EXPECT_EQ(find->parsed.secondLine, c.secondLine);
    EXPECT_EQ(!find->dialog.empty(), c.editable);
}

const Lines kTwoSettings{"F0 00 00 50 04 01 3C 40 00 F7", "{ one }", "",
                         "F0 00 00 50 04 02 40 7F 00 F7", "{ two }", ""};

INSTANTIATE_TEST_SUITE_P(
    Cases, FindTest,
    ::testing::Values(
        FindCase{"OnTheSettingLine", "Pirrow", kTwoSettings, 3, true, false, 3, 2, "xx", true},
        FindCase{"OnItsComment", "Pirrow", kTwoSettings, 4, true, false, 3, 2, "xx", true},
        FindCase{"BlankLineBetweenTwoEditsTheUpperOne",
                 "Pirrow",
                 {"{ c }", "F0 00 00 50 04 01 3C 40 00 F7", "", "F0 00 00 50 04 05 F7"},
                 2,
                 true,
                 true,
                 2,
                 1,
                 "xx",
                 true},
        FindCase{"FirstLineSeesOnlyItself",
                 "Pirrow",
                 {"{ c }", "F0 00 00 50 04 05 F7"},
                 0,
                 false,
                 false,
                 0,
                 0,
                 "xx",
                 false},
        FindCase{"SearchCoversTwiceTheCaretLine",
                 "Pirrow",
                 {"{ a }", "{ b }", "", "", "", "F0 00 00 50 04 05 F7"},
                 2,
                 false,
                 false,
                 0,
                 0,
                 "xx",
                 false},
        FindCase{"FarEnoughBelow",
                 "Pirrow",
                 {"{ a }", "{ b }", "", "", "F0 00 00 50 04 05 F7"},
                 2,
                 true,
                 false,
                 4,
                 1,
                 "xx",
                 true},
        FindCase{"TwoLineSettingKeepsItsSecondLine",
                 "Pirrow",
                 {"", "F0 00 00 50 04 06 01 F7", "F0 41 10 F7", "{ sysex }", ""},
                 2,
                 true,
                 false,
                 1,
                 3,
                 "F0 41 10 F7",
                 true},
        FindCase{"OtherCommandIsNotEditable",
                 "Pirrow",
                 {"F0 00 00 50 04 08 F7", "{ x }"},
                 1,
                 true,
                 false,
                 0,
                 2,
                 "xx",
                 false},
        FindCase{"KeltoClearAllLineShowsNothing",
                 "Kelto",
                 {"F0 00 00 50 24 00 00 F7", "{ Kelto Clear All Settings }", ""},
                 0,
                 false,
                 false,
                 0,
                 0,
                 "xx",
                 false},
        FindCase{"StrayneLineInAKeltoDocument",
                 "Kelto",
                 {"F0 00 00 50 14 00 00 F7", "{ Strayne Clear All Settings }", ""},
                 0,
                 true,
                 false,
                 0,
                 2,
                 "xx",
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindForEdit, RuleEntriesTakeTheirEventLines) {
    RuleTestCatalogue catalogue;
    const EditorProfile& vantrel = *editorProfile("Vantrel");
    const Lines doc{"F0 00 00 50 29 00 F7",
                    "{ clear }",
                    "",
                    "F0 00 00 50 29 02 00 01 03 00 7F 03 03 7F 00 F7",
                    "B0 01 00",
                    "B0 0D 00",
                    "{ map }",
                    ""};
    const auto find = findSettingForEdit(doc, 5, vantrel, &catalogue);
    ASSERT_TRUE(find);
    EXPECT_EQ(find->firstLine, 3u);
    EXPECT_EQ(find->lineCount, 4u);
    EXPECT_EQ(find->parsed.eventLines, (Lines{"B0 01 00", "B0 0D 00"}));
    EXPECT_EQ(hexLine(find->parsed.eventBytes[1]), "B0 0D 00");
    EXPECT_EQ(find->dialog, "TVantrelSetting");
    // The clear-all line at the top gives no result.
    EXPECT_FALSE(findSettingForEdit(doc, 0, vantrel, &catalogue));  // the clear-all line
}

// Edit Setting and then OK: the search's selection is what goes. A message line standing
// right under a setting without a second line is the next setting or a message of its own and
// stays where it is. (The text gets its final line break as every insert gives it one.)
struct EditThenReplaceCase {
    // caret is the line where Edit Setting is asked for; after is the text once the new setting
    // has replaced the found one.
    const char* name;
    const char* product;
    Lines before;
    std::size_t caret;
    Lines after;
};

void PrintTo(const EditThenReplaceCase& c, std::ostream* os) {
    *os << c.name;
}

class EditThenReplace : public ::testing::TestWithParam<EditThenReplaceCase> {};

// The catalogue follows profile.ruleUnit. The search must not ask for a blank line, and
// editedSetting turns its result into the range planReplace removes.
TEST_P(EditThenReplace, RemovesExactlyTheSelectedSetting) {
    const EditThenReplaceCase& c = GetParam();
    const EditorProfile& profile = *editorProfile(c.product);
    TestCatalogue footswitch;
    RuleTestCatalogue rules;
    const TextCatalogue& catalogue =
        profile.ruleUnit ? static_cast<const TextCatalogue&>(rules) : footswitch;
    const auto find = findSettingForEdit(c.before, c.caret, profile, &catalogue);
    ASSERT_TRUE(find);
    ASSERT_FALSE(find->insertBlankLineBefore);
    const EditPlan plan = planReplace(c.before, editedSetting(*find, profile), kNew, kHint);
    Lines lines = c.before;
    applyEdits(lines, plan.edits);
    EXPECT_EQ(lines, c.after);
}

// The range comes from the search, so a message line right under a one-line setting stays. A rule
// entry whose byte 5 is 0x01 takes only its one event line, leaving the entry below it, and every
// text gains a final blank line.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditThenReplace,
    ::testing::Values(
        EditThenReplaceCase{"ASettingRightUnderTheEditedOne",
                            "Pirrow",
                            {"{ free }", "", "F0 00 00 50 04 09 00 F7", "F0 00 00 50 04 0B F7",
                             "{ tempo }", "", "B0 07 00"},
                            2,
                            {"{ free }", "", "F0 00 00 50 04 05 F7", kNewComment, "",
                             "F0 00 00 50 04 0B F7", "{ tempo }", "", "B0 07 00", ""}},
        EditThenReplaceCase{"AShortMessageRightUnderIt",
                            "Pirrow",
                            {"F0 00 00 50 04 00 01 00 F7", "{ device }", "",
                             "F0 00 00 50 04 02 40 7F 00 F7", "90 3C 40", "", "B0 07 00"},
                            3,
                            {"F0 00 00 50 04 00 01 00 F7", "{ device }", "", "F0 00 00 50 04 05 F7",
                             kNewComment, "", "90 3C 40", "", "B0 07 00", ""}},
        EditThenReplaceCase{
            "TwoLineSettingGoesWithItsSecondLine",
            "Pirrow",
            {"", "F0 00 00 50 04 06 01 F7", "F0 41 10 F7", "{ sysex }", "", "C0 05"},
            2,
            {"F0 00 00 50 04 05 F7", kNewComment, "", "C0 05", ""}},
        EditThenReplaceCase{
            "RuleEntryWithItsEventLineAndAnEntryRightUnderIt",
            "Vantrel",
            {"F0 00 00 50 29 00 F7", "{ clear }", "", "F0 00 00 50 29 01 01 F7", "B0 07 00",
             "F0 00 00 50 29 01 02 F7", "B0 08 00", "{ second }"},
            3,
            {"F0 00 00 50 29 00 F7", "{ clear }", "", "F0 00 00 50 04 05 F7", kNewComment, "",
             "F0 00 00 50 29 01 02 F7", "B0 08 00", "{ second }", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// Pirrow's initial comment carries the hint while Kelto's and Sodrin's carry none, and Gavrel
// starts with a single empty line. Daskin has no profile, and export delays are given in
// milliseconds.
TEST(EditorProfile, InitialDocuments) {
    EXPECT_EQ(initialDocumentLines(*editorProfile("Pirrow"), kHint),
              (Lines{"F0 00 00 50 04 00 01 00 F7",
                     "{ Program Echo to ON so that messages received at the MIDI In are echoed to "
                     "the MIDI Out, Toggle OFF for normal depress and release operation, Auto "
                     "Polarity to ON to determine the polarity of the footswitch on power-up, and "
                     "send nothing on power-up  (right-click to edit) }",
                     ""}));
    EXPECT_EQ(initialDocumentLines(*editorProfile("Kelto"), kHint),
              (Lines{"F0 00 00 50 24 00 00 F7", "{ Kelto Clear All Settings }", ""}));
    EXPECT_EQ(initialDocumentLines(*editorProfile("Sodrin"), kHint)[1],
              "{ Clear All Settings - allow all MIDI events not specified below to pass through "
              "unchanged }");
    EXPECT_EQ(initialDocumentLines(*editorProfile("Gavrel"), kHint), (Lines{""}));
    EXPECT_EQ(editorProfile("Daskin"), nullptr);
    EXPECT_EQ(editorProfile("Vantrel")->exportDelayMs, 10);
    EXPECT_EQ(editorProfile("Sodrin")->exportDelayMs, 1000);
}

}  // namespace
}  // namespace corlinth

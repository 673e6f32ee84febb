/*
 * Tests reading and writing of rich documents made of lines of bold or plain text runs. `writeRtf`
 * turns such a document into RTF text in a fixed layout, and `readDocumentFile` decides between
 * RTF and plain text. It reports that choice in `wasRtf` and whether the input ended properly in
 * `complete`. `readRtf` parses RTF directly. The cases cover a write-then-read round trip, the
 * exact writer output, files saved by other editors, small fragments for control words, Unicode,
 * truncation and oversized numbers, bold tracking, very deep nesting, and plain-text line breaks
 * and encodings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/document/RtfReader.h"
#include "core/document/RtfWriter.h"

namespace corlinth {
namespace {

// The file is read in binary mode so that its CR LF pairs reach the reader unchanged. A missing
// fixture fails the test through EXPECT_TRUE but still returns an empty string, so the remaining
// checks run.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(CORLINTH_TEST_DATA_DIR) + "/rtf/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

RichLine line(std::initializer_list<TextRun> runs) {
    return RichLine{runs};
}

// A line counts as bold only if it has at least one run and every run is bold. An empty line
// therefore gives false, as do the blank lines in the fixture expectations below.
std::vector<bool> boldLines(const RichDocument& doc) {
    std::vector<bool> out;
    for (const RichLine& l : doc.lines) {
        bool allBold = !l.runs.empty();
        for (const TextRun& r : l.runs)
            allBold = allBold && r.bold;
        out.push_back(allBold);
    }
    return out;
}

// The round trip covers text the writer must escape (backslash, braces, tab), multi-byte UTF-8 up
// to a four-byte character, a leading space, empty lines, and a bold run followed by a plain run
// that starts with digits. That last line checks that "34" is not taken as the parameter of the
// control word that ends bold. Equality compares the run split, not just the text.
TEST(Rtf, WrittenThenReadGivesTheSameLinesAndBoldRuns) {
    RichDocument doc;
    doc.lines = {
        line({{"F0 00 00 50 04 00 01 00 F7", true}}),
        line({{"{ Program Echo \\ {braces} \ttab  (right-click to edit) }", false}}),
        line({}),
        line({{"F0 00 00 50 04 06 00 F7", true}}),
        line({{"F0 41 10 F7", true}}),
        line({{"{ caf\xC3\xA9 \xE2\x82\xAC \xE2\x86\x92 \xF0\x9F\x8E\xB9 ", false},
              {"bold", true},
              {" plain 12", false}}),
        line({{" leading space", false}}),
        line({{"12", true}, {"34", false}}),
        line({}),
    };
    const std::string rtf = writeRtf(doc, "Tahoma", 9);
    const DocumentReading back = readDocumentFile(rtf);
    EXPECT_TRUE(back.wasRtf);
    EXPECT_TRUE(back.complete);
    EXPECT_EQ(back.document, doc);
}

// The font size is written in half-points: 9 gives \fs18 here and 10 gives \fs20 in the second
// check. A bold line is wrapped in \b and \b0, braces become \{ and \}, and the two-byte UTF-8
// character becomes one \'e9 code-page escape. Every line ends in \par followed by CR LF, and the
// final empty line writes nothing before the closing brace.
TEST(Rtf, WriterUsesTheClassicLayout) {
    RichDocument doc;
    doc.lines = {line({{"F0 00 00 50 04 00 01 00 F7", true}}), line({{"{ caf\xC3\xA9 }", false}}),
                 line({})};
    EXPECT_EQ(writeRtf(doc, "Tahoma", 9),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}}\r\n"
              "\\viewkind4\\uc1\\pard\\f0\\fs18 \\b F0 00 00 50 04 00 01 00 F7\\b0\\par\r\n"
              "\\{ caf\\'e9 \\}\\par\r\n"
              "}\r\n");
    EXPECT_NE(writeRtf(doc, "Arial", 10).find("Arial;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs20 "),
              std::string::npos);
}

TEST(Rtf, ReadsClassicRichEditFiles) {
    const DocumentReading reading = readDocumentFile(fixture("richedit.rtf"));
    ASSERT_TRUE(reading.complete);
    const std::vector<std::string> expected{
        "F0 00 00 50 04 00 01 00 F7",
        "{ Program Echo to ON so that messages received at the MIDI In are echoed to the MIDI Out"
        "  (right-click to edit) }",
        "",
        "F0 00 00 50 04 02 40 7F 00 F7",
        "{ Send Control Change #64 with value 127 on MIDI channel 1 \xE2\x80\x93 caf\xC3\xA9 "
        "\xE2\x82\xAC  (right-click to edit) }",
        "",
        "{ a free comment in another font }",
        "B0 07 00\t",
        "",
    };
    EXPECT_EQ(reading.document.plainLines(), expected);
    EXPECT_EQ(boldLines(reading.document),
              (std::vector<bool>{true, false, false, true, false, false, false, false, false}));
    EXPECT_EQ(reading.document.lines[7].runs[0], (TextRun{"B0 07 00", true}));
}

// std::getline drops the final line break, while the reader turns it into a last empty line, so
// one empty line is appended to the reference.
TEST(Rtf, ReadsLibreOfficeWriterFiles) {
    const DocumentReading reading = readDocumentFile(fixture("libreoffice-writer.rtf"));
    ASSERT_TRUE(reading.complete);
    // LibreOffice's own plain-text export of the same file is the reference for the text.
    std::vector<std::string> expected;
    std::stringstream text(fixture("libreoffice-writer.expected.txt"));
    for (std::string l; std::getline(text, l);)
        expected.push_back(l);
    expected.push_back("");  // the text ends with a line break
    EXPECT_EQ(reading.document.plainLines(), expected);
    EXPECT_EQ(boldLines(reading.document),
              (std::vector<bool>{true, false, false, true, true, false, false, false}));
}

struct FragmentCase {
    const char* name;
    const char* rtf;
    std::vector<std::string> lines;
    bool complete;
};

// This makes a failing parameterised case print its name rather than the bytes of the struct.
void PrintTo(const FragmentCase& c, std::ostream* os) {
    *os << c.name;
}

class RtfFragmentTest : public ::testing::TestWithParam<FragmentCase> {};

// Each fragment checks the text the reader keeps and whether it saw the input end properly.
TEST_P(RtfFragmentTest, ReadsToTheExpectedLines) {
    const DocumentReading reading = readRtf(GetParam().rtf);
    EXPECT_EQ(reading.document.plainLines(), GetParam().lines);
    EXPECT_EQ(reading.complete, GetParam().complete);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfFragmentTest,
    ::testing::Values(
        FragmentCase{"UnicodeSkipsItsFallback",
                     "{\\rtf1 a\\u8364?b\\uc2\\u8364??c\\uc0\\u233 d}",
                     {"a\xE2\x82\xAC"
                      "b\xE2\x82\xAC"
                      "c\xC3\xA9"
                      "d"},
                     true},
        FragmentCase{"UnicodeFallbackIsHexEscape", "{\\rtf1 \\u233\\'e9x}", {"\xC3\xA9x"}, true},
        FragmentCase{"NegativeUnicode", "{\\rtf1 \\u-4064?}", {"\xEF\x80\xA0"}, true},
        FragmentCase{"SurrogatePair", "{\\rtf1 \\u-10180?\\u-8263?}", {"\xF0\x9F\x8E\xB9"}, true},
        FragmentCase{"LoneSurrogate", "{\\rtf1 \\u-10179?x}", {"\xEF\xBF\xBDx"}, true},
        FragmentCase{"UnknownDestinationsAreSkipped",
                     "{\\rtf1{\\*\\unknown hidden}{\\fonttbl{\\f0 Tahoma;}}{\\info{\\title T}}"
                     "{\\pict\\pngblip 89504e47}{\\stylesheet{\\s0 Normal;}}shown}",
                     {"shown"},
                     true},
        FragmentCase{"KnownControlWordsInside",
                     "{\\rtf1 a\\line b\\tab c\\par\\par d}",
                     {"a", "b\tc", "", "d"},
                     true},
        FragmentCase{"ControlSymbols",
                     "{\\rtf1 \\\\ \\{ \\} a\\~b\\-c}",
                     {"\\ { } a\xC2\xA0"
                      "bc"},
                     true},
        FragmentCase{"RawLineBreaksAreIgnored", "{\\rtf1 a\r\nb\nc}", {"abc"}, true},
        FragmentCase{"RawLineBreakBeforeADestination",
                     "{\\rtf1\\ansi\n{\n\\fonttbl{\\f0 Tahoma;}}{\r\n\\*\\unknown x}"
                     "{\r\\info{\\title T}}hello}",
                     {"hello"},
                     true},
        // Characters at which the editor's text box breaks a line break it here as well, so
        // that the window and the command-line tool read the same lines.
        FragmentCase{"EscapedLineBreaksBreakTheLine",
                     "{\\rtf1 F0 F7\\'0dB0 07 00\\'0d\\'0a90 3C 40\\u8233?C0 05\\u-560?x\\par y}",
                     {"F0 F7", "B0 07 00", "90 3C 40", "C0 05", "x", "y"},
                     true},
        FragmentCase{
            "ACrLfPairSplitByBoldBreaksTwice", "{\\rtf1 a\\'0d{\\b \\'0ab}}", {"a", "", "b"}, true},
        FragmentCase{"HiddenText", "{\\rtf1 a{\\v hidden}b\\v c\\v0 d}", {"abd"}, true},
        FragmentCase{"BinaryData", "{\\rtf1 a{\\bin3 }}}b}}", {"ab"}, true},
        FragmentCase{"HugeBinaryLength", "{\\rtf1 a\\bin99999999999 b}", {"a"}, false},
        FragmentCase{"TruncatedText", "{\\rtf1 abc", {"abc"}, false},
        FragmentCase{"TruncatedGroup", "{\\rtf1 abc{\\b de", {"abcde"}, false},
        FragmentCase{"TruncatedControlWord", "{\\rtf1 abc\\", {"abc"}, false},
        FragmentCase{"TruncatedHex", "{\\rtf1 abc\\'4", {"abc\x04"}, false},
        FragmentCase{"TruncatedUnicode", "{\\rtf1 abc\\u", {"abc"}, false},
        FragmentCase{"ExtraClosingBraces", "{\\rtf1 a}}}b", {"a"}, true},
        FragmentCase{"HugeParameter", "{\\rtf1 \\uc99999999999999999999 \\u65 xyz}", {"A"}, true},
        FragmentCase{"HugeNumberedWord", "{\\rtf1 \\fs-99999999999999999999 ok}", {"ok"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// \b and \b1 turn bold on and \b0 turns it off. \plain resets bold, and closing a group restores
// the bold state from before the group, so "c" is plain again after {\b b}.
TEST(Rtf, BoldFollowsGroupsAndPlain) {
    const DocumentReading reading = readRtf("{\\rtf1 a{\\b b}c\\b d\\plain e\\b1 f\\b0 g}");
    ASSERT_EQ(reading.document.lines.size(), 1u);
    EXPECT_EQ(reading.document.lines[0].runs, (std::vector<TextRun>{{"a", false},
                                                                    {"b", true},
                                                                    {"c", false},
                                                                    {"d", true},
                                                                    {"e", false},
                                                                    {"f", true},
                                                                    {"g", false}}));
}

// The 200000 opening braces are never closed. The reader must track them without one call frame
// per group, must still collect "x", and must report that the input ended early.
TEST(Rtf, DeepNestingDoesNotExhaustTheStack) {
    std::string deep = "{\\rtf1 ";
    deep += std::string(200000, '{');
    deep += "x";
    const DocumentReading reading = readRtf(deep);
    EXPECT_EQ(reading.document.plainLines(), std::vector<std::string>{"x"});
    EXPECT_FALSE(reading.complete);
}

struct PlainCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

// CR, LF, CR LF and the paragraph separator each end a line. A break at the end of the text leaves
// an empty last line, and empty input gives a single empty line. A byte order mark is dropped, and
// bytes that are not valid UTF-8 are read as code page 1252. "{\rt1" lacks the RTF signature, so
// it stays plain text.
TEST(PlainText, SplitsAtEveryKindOfLineBreakAndGuessesTheEncoding) {
    for (const PlainCase& c : std::initializer_list<PlainCase>{
             {"CrLf", "F0 00 F7\r\n{ c }\r\n", {"F0 00 F7", "{ c }", ""}},
             {"Lf", "a\nb", {"a", "b"}},
             {"Cr", "a\rb\r", {"a", "b", ""}},
             {"ParagraphSeparator",
              "a\xE2\x80\xA9"
              "b\r\n\r\nc",
              {"a", "b", "", "c"}},
             {"Utf8", "caf\xC3\xA9", {"caf\xC3\xA9"}},
             {"Utf8Bom",
              "\xEF\xBB\xBF"
              "a",
              {"a"}},
             {"Cp1252", "caf\xE9 \x80", {"caf\xC3\xA9 \xE2\x82\xAC"}},
             {"Empty", "", {""}},
             {"NotQuiteRtf", "{\\rt1 x}", {"{\\rt1 x}"}}}) {
        const DocumentReading reading = readDocumentFile(c.bytes);
        EXPECT_FALSE(reading.wasRtf) << c.name;
        EXPECT_EQ(reading.document.plainLines(), c.lines) << c.name;
    }
}

}  // namespace
}  // namespace corlinth

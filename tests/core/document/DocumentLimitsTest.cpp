/*
 * Checks that readDocumentWithinLimits opens a document of exactly documentLineLimit lines, or
 * with a line of the longest allowed length, and refuses one a step beyond. It also checks that
 * the document it opens equals what readDocumentFile reads from the same bytes. The cases vary how
 * the lines are broken (LF, CR LF, lone CR, Unicode paragraph separator, RTF \par) so each kind of
 * break is counted the same way.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/document/DocumentLimits.h"

namespace corlinth {
namespace {

// Joins times copies of piece; the reserve makes one allocation for the whole result.
std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// Wraps the body in a minimal RTF header with a one-font table, so the file is read as RTF and
// each \par counts as a break.
std::string rtf(std::string_view body) {
    return "{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}\\f0 " + std::string(body) + "}";
}

struct LimitCase {
    const char* name;
    std::string file;
    bool opens;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

// kLines - 1 breaks make kLines lines, the last one empty, so the limit counts lines rather than
// breaks.
constexpr std::size_t kLines = documentLineLimit;
constexpr std::size_t kLength = documentLineLengthLimit;

class DocumentLimits : public ::testing::TestWithParam<LimitCase> {};

// A document of as many lines as any real one opens as it is read; beyond the limits the file
// is refused, whichever way its lines are broken.
TEST_P(DocumentLimits, OpensUpToTheLimitsAndNotBeyond) {
    const LimitCase& c = GetParam();
    const std::optional<DocumentReading> reading = readDocumentWithinLimits(c.file);
    ASSERT_EQ(reading.has_value(), c.opens);
    if (reading) {
        // An accepted file must read exactly as the unlimited reader gives it, so the limit check
        // changes only whether a file opens.
        EXPECT_EQ(reading->document, readDocumentFile(c.file).document);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentLimits,
    ::testing::Values(
        LimitCase{"EmptyLinesUpToTheLimit", repeated("\n", kLines - 1), true},
        LimitCase{"OneEmptyLineMore", repeated("\n", kLines), false},
        LimitCase{"CrLfIsOneBreak", repeated("\r\n", kLines - 1), true},
        LimitCase{"LoneCrBreaksToo", repeated("\r", kLines), false},
        LimitCase{"SettingsUpToTheLimit",
                  repeated("F0 00 00 50 04 05 F7\n{ start }\n", kLines / 2 - 1) + "\n", true},
        LimitCase{"ParagraphSeparatorsBreakWhenRead", repeated("\xE2\x80\xA9", kLines), false},
        LimitCase{"RtfParagraphsUpToTheLimit", rtf(repeated("\\par ", kLines - 1)), true},
        LimitCase{"RtfParagraphsBeyond", rtf(repeated("\\par ", kLines)), false},
        LimitCase{"LongestLine", repeated("F0 ", kLength / 3) + "F", true},
        LimitCase{"LineOneByteLonger", repeated("F0 ", kLength / 3) + "F0", false},
        LimitCase{"LongLineInRtf", rtf("\\b " + repeated("01 ", kLength / 3 + 1) + "\\b0\\par"),
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corlinth

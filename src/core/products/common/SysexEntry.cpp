/*
 * Normalises a typed System Exclusive entry and tests it. The text is upper-cased, runs of blanks
 * are collapsed, trailing blanks are dropped and O is read as 0. The result is then checked for
 * length and for the F0 … F7 group layout, and that result picks the warning.
 */
#include "core/products/common/SysexEntry.h"

#include <cctype>

#include "core/document/SettingLine.h"

namespace corlinth {
namespace {

constexpr std::size_t kTooLongFrom = 60;  // 21 bytes would take 62 characters
constexpr std::size_t kShortest = 8;      // "F0 00 F7"

bool isDataHighDigit(char c) {
    return c >= '0' && c <= '7';
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Steps of the test on the normalised text, positions counted from 1 as the groups are laid out:
// "F0" at 1 and 2, then a blank at every position divisible by three.
bool wellFormed(const std::string& s) {
    const std::size_t n = s.size();
    if (n < kShortest) {
        return false;
    }
    if (s.compare(0, 2, "F0") != 0 || s.compare(n - 2, 2, "F7") != 0) {
        return false;
    }
    // After F0, a position divisible by three must hold a blank, the next one a digit 0 to 7 and
    // the one after that a hex digit. For "F0 12 F7" (n = 8), positions 3 to 6 read blank, 1, 2,
    // blank.
    for (std::size_t p = 3; p <= n - 2; ++p) {
        const char c = s[p - 1];
        const bool ok = p % 3 == 0 ? c == ' ' : p % 3 == 1 ? isDataHighDigit(c) : isHexDigit(c);
        if (!ok) {
            return false;
        }
    }
    // Together with the loop, this forces a blank at position n - 2, so the length must be 3k + 2
    // and F7 stands as a whole group.
    return s[n - 3] == ' ';
}

}  // namespace

std::string normaliseSysexEntry(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char raw : text) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(raw)));
        // Only a blank that directly follows another is dropped; tabs and other characters pass
        // through unchanged.
        if (c == ' ' && !out.empty() && out.back() == ' ') {
            continue;
        }
        out.push_back(c == 'O' ? '0' : c);
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

SysexEntryResult systest(std::string& text) {
    text = normaliseSysexEntry(text);
    SysexEntryResult result;
    result.tooLong = text.size() >= kTooLongFrom;
    result.valid = !result.tooLong && wellFormed(text);
    return result;
}

SysexEntryResult checkSysexEntry(std::string& text) {
    if (text.empty()) {
        // Both flags stay false, so the warning shown is the invalid-message text.
        return {};
    }
    return systest(text);
}

std::string_view sysexEntryWarning(const SysexEntryResult& result) {
    return result.tooLong ? sysexEntryTexts::tooLong : sysexEntryTexts::invalid;
}

std::string entryFromSecondLine(const std::string& secondLine) {
    if (secondLine == "xx" || lineKind(secondLine) != LineKind::Message) {
        return {};
    }
    return secondLine;
}

}  // namespace corlinth

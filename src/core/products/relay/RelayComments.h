#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corlinth::relay {

// The words of the relay units' comments: the body that follows the head "{ Program the
// Tessol to " for each dialog entry. The first version's import words its comments with the
// same bodies, so they are built here once for both.

// " on any MIDI Channel", or " on MIDI Channel " and the number 1 to 16; the first version's
// import wrote "channel" in lower case before a number.
std::string channelWords(int channelItem, bool capital = true);

// A pulse in a comment: "produce a CLOSED pulse " or "produce an OPEN pulse ", "of ", the
// duration, " duration "; the Program Change comment is collected from these pieces.
std::string_view pulseStart(bool closed);
inline constexpr std::string_view kPulseOf = "of ";
inline constexpr std::string_view kPulseDuration = " duration ";

// Note entries 0 to 7 (`duration` is used by the pulse entries 4 to 7 only).
std::string noteBody(int entry, int note, std::string_view channel, std::string_view duration);
// Control Change entries 0 to 7; the threshold is part of entries 2 to 7.
std::string controlBody(int entry, int controller, std::string_view channel, int threshold,
                        std::string_view duration);
// System Exclusive entries 0 to 3.
std::string sysexBody(int entry, std::string_view trigger, std::string_view duration);
// Link entries 0 to 2.
std::string_view linkBody(int entry);

// Program Change entry 0: "CLOSE ", then "for Program Changes " and the list.
inline constexpr std::string_view kProgramClose = "CLOSE ";
inline constexpr std::string_view kForProgramChanges = "for Program Changes ";

// The selected programs as the comment lists them, one piece for each run of consecutive
// numbers ("0", ", 2-5", ", 127"), numbered from `firstNumber` (0 or 1).
std::vector<std::string> programRuns(const std::vector<bool>& selected, int firstNumber);

// A long comment in the editor's three comment parts: each piece goes to the first part that
// holds no more than 224 characters when the piece comes, the rest to the third.
std::array<std::string, 3> collectCommentParts(std::span<const std::string> pieces);

}  // namespace corlinth::relay

/*
 * Builds the comment bodies that follow a relay comment's head, one per dialog entry, from fixed
 * phrases plus the numbers, channel words and duration text the caller passes in. programRuns
 * turns the Program Change grid into runs of consecutive numbers. collectCommentParts spreads a
 * long comment's pieces over the editor's three comment parts without splitting any piece.
 */
#include "core/products/relay/RelayComments.h"

#include <array>

#include "core/products/common/MidiLists.h"

namespace corlinth::relay {
namespace {

// A part keeps taking pieces while it holds at most this many characters. A part can therefore end
// longer than 224 by the length of its last piece.
constexpr std::size_t kPartFullAfter = 224;

// For example, pulse(false, d) gives "produce an OPEN pulse of " + d + " duration ".
std::string pulse(bool closed, std::string_view duration) {
    return std::string(pulseStart(closed)) + std::string(kPulseOf) + std::string(duration) +
           std::string(kPulseDuration);
}

// Of the Note and Control Change pulse entries 4 to 7, the first two close the relay.
bool closedPulse(int entry) {
    // Entries 4 and 5 give a CLOSED pulse and entries 6 and 7 an OPEN one. Combined with even or
    // odd, entry 5 is a CLOSED pulse on Note-Off and entry 6 an OPEN pulse on Note-On.
    return entry < 6;
}

}  // namespace

std::string channelWords(int channelItem, bool capital) {
    // The all-channels item has no number, so it gets its own wording.
    if (channelItem == kAllChannelsItem) {
        return " on any MIDI Channel";
    }
    return (capital ? " on MIDI Channel " : " on MIDI channel ") +
           std::to_string(channelNumber(channelItem));
}

std::string_view pulseStart(bool closed) {
    return closed ? "produce a CLOSED pulse " : "produce an OPEN pulse ";
}

std::string noteBody(int entry, int note, std::string_view channel, std::string_view duration) {
    static constexpr std::array<std::string_view, 4> kStates{
        "OPEN on receipt of Note-On or Note-Off #", "CLOSE on receipt of Note-On or Note-Off #",
        "CLOSE on receipt of Note-On and OPEN on receipt of Note-Off #",
        "OPEN on receipt of Note-On and CLOSE on receipt of Note-Off #"};
    std::string body;
    // Entries 0 to 3 are fixed texts. For example, noteBody(2, 60, " on MIDI Channel 1", "") gives
    // "CLOSE on receipt of Note-On and OPEN on receipt of Note-Off #60 on MIDI Channel 1".
    if (entry < 4) {
        body = kStates[static_cast<std::size_t>(entry)];
    } else {
        // Pulses on Note-On for the even entries, on Note-Off for the odd ones.
        body = pulse(closedPulse(entry), duration) +
               (entry % 2 == 0 ? "on receipt of Note-On #" : "on receipt of Note-Off #");
    }
    return body + std::to_string(note) + std::string(channel);
}

std::string controlBody(int entry, int controller, std::string_view channel, int threshold,
                        std::string_view duration) {
    // The channel words follow the controller number directly, before any threshold phrase.
    const std::string number = std::to_string(controller) + std::string(channel);
    const std::string value = std::to_string(threshold);
    switch (entry) {
        case 0:
            return "OPEN for all values of Control Change #" + number;
        case 1:
            return "CLOSE for all values of Control Change #" + number;
        case 2:
            return "CLOSE when the value of Control Change #" + number + " is above or equal to " +
                   value + ", and OPEN when it is below";
        case 3:
            return "OPEN when the value of Control Change #" + number + " is above or equal to " +
                   value + ", and CLOSE when it is below";
        // Entries 4 to 7: an even entry pulses when the value crosses above the threshold, an odd
        // one when it crosses below. For example, entry 5 gives a CLOSED pulse when crossing
        // below.
        default:
            return pulse(closedPulse(entry), duration) + "when the value of Control Change #" +
                   number +
                   (entry % 2 == 0 ? " crosses above a value of " : " crosses below a value of ") +
                   value;
    }
}

std::string sysexBody(int entry, std::string_view trigger, std::string_view duration) {
    std::string start;
    switch (entry) {
        case 0:
            start = "CLOSE ";
            break;
        case 1:
            start = "OPEN ";
            break;
        default:
            // Entry 2 gives a CLOSED pulse; entry 3, or any other entry above 1, gives an OPEN
            // one.
            start = pulse(entry == 2, duration);
            break;
    }
    return start + "when the System Exclusive message " + std::string(trigger) + " is received";
}

std::string_view linkBody(int entry) {
    static constexpr std::array<std::string_view, 3> kBodies{
        "Link OFF, allowing it to respond to each of its Note and Control Change settings "
        "independently",
        "CLOSED Link, allowing it to close only if conditions of all its Note and Control Change "
        "settings are in the closed state",
        "OPEN Link, allowing it to open only if conditions of all its Note and Control Change "
        "settings are in the open state"};
    // at() throws std::out_of_range for an entry outside 0 to 2, including a negative one, which
    // becomes a huge index after the cast.
    return kBodies.at(static_cast<std::size_t>(entry));
}

// For example, with 0, 2, 3, 4, 5 and 127 selected, firstNumber 0 gives "0", ", 2-5", ", 127", and
// firstNumber 1 gives "1", ", 3-6", ", 128". No selection gives an empty vector.
std::vector<std::string> programRuns(const std::vector<bool>& selected, int firstNumber) {
    std::vector<std::string> runs;
    const std::size_t count = selected.size();
    for (std::size_t first = 0; first < count; ++first) {
        if (!selected[first]) {
            continue;
        }
        std::size_t last = first;
        while (last + 1 < count && selected[last + 1]) {
            ++last;
        }
        // Only the second and later runs start with a separator.
        std::string run = runs.empty() ? "" : ", ";
        run += std::to_string(static_cast<int>(first) + firstNumber);
        if (last > first) {
            run += "-" + std::to_string(static_cast<int>(last) + firstNumber);
        }
        runs.push_back(std::move(run));
        // Jumps past the run, so the loop's increment resumes at the first unselected index after
        // it.
        first = last;
    }
    return runs;
}

std::array<std::string, 3> collectCommentParts(std::span<const std::string> pieces) {
    std::array<std::string, 3> parts;
    for (const std::string& piece : pieces) {
        // The third part takes everything once the first two are full, and has no limit.
        std::string* target = &parts[2];
        // For example, if part 0 already holds 230 characters, the next piece goes to part 1. A
        // piece is never split between parts.
        if (parts[0].size() <= kPartFullAfter) {
            target = &parts[0];
        } else if (parts[1].size() <= kPartFullAfter) {
            target = &parts[1];
        }
        *target += piece;
    }
    return parts;
}

}  // namespace corlinth::relay

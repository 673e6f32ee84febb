/*
 * Decodes a rule unit's setting message, F0 00 00 50, the device id, the command byte, the setting
 * number, the function's parameters and then four-byte parameter quadruples, into a `RuleSetting`
 * the dialog can edit; the events themselves come from the entry's separate `eventBytes` lines.
 * `decodeRule` checks the message with `verifyselection`, splits the command byte into the
 * function and its flags, and reads the function's own parameter bytes. It then reads the
 * quadruples into marks and passes them to `readEvent` for each event line. Finally
 * `normaliseRanges` turns full or identical ranges into the dialog's defaults.
 * `ruleEventLineCount` tells a caller how many event lines a message's command carries.
 */
#include "core/products/rule/RuleDecoder.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace corlinth {
namespace {

// The command bytes of the rule messages the editor knows, by their number of event lines.
constexpr std::array<Byte, 36> kOneEventLine{0x01, 0x11, 0x09, 0x19, 0x04, 0x14, 0x0C, 0x1C, 0x05,
                                             0x15, 0x0D, 0x1D, 0x06, 0x16, 0x07, 0x17, 0x0F, 0x1F,
                                             0x21, 0x31, 0x29, 0x39, 0x24, 0x34, 0x2C, 0x3C, 0x45,
                                             0x55, 0x4D, 0x5D, 0x26, 0x36, 0x27, 0x37, 0x2F, 0x3F};
// A command that is in neither table counts as having no event lines.
constexpr std::array<Byte, 24> kTwoEventLines{0x02, 0x03, 0x0A, 0x0B, 0x12, 0x13, 0x1A, 0x1B,
                                              0x22, 0x23, 0x2A, 0x2B, 0x32, 0x33, 0x3A, 0x3B,
                                              0x62, 0x63, 0x6A, 0x6B, 0x72, 0x73, 0x7A, 0x7B};

// The command bytes the setting dialog edits, as ranges from..to.
struct CommandRange {
    Byte from;
    Byte to;
};
// Both ends of each pair are inclusive, so a pair with equal ends admits one command.
constexpr CommandRange kEditable[] = {
    {0x01, 0x07}, {0x09, 0x0B}, {0x0D, 0x0D}, {0x0F, 0x0F}, {0x11, 0x17}, {0x19, 0x1D},
    {0x1F, 0x1F}, {0x21, 0x24}, {0x26, 0x27}, {0x29, 0x2B}, {0x2F, 0x2F}, {0x31, 0x34},
    {0x36, 0x37}, {0x39, 0x3B}, {0x3F, 0x3F}, {0x45, 0x45}, {0x4D, 0x4D}, {0x55, 0x55},
    {0x5D, 0x5D}, {0x62, 0x63}, {0x6A, 0x6B}, {0x72, 0x73}, {0x7A, 0x7B},
};

// These are byte offsets into the message. Sequence and Switch read their own parameters from
// offset 7 on, and the quadruples follow them.
constexpr std::size_t kCommand = 5;
constexpr std::size_t kSettingByte = 6;
constexpr std::size_t kFirstParameter = 7;

bool isRuleMessageOf(const RuleProfile& profile, const Bytes& m) {
    // The message must be longer than five bytes so that the command byte at offset 5 can be read.
    // The device byte must be the profile's.
    return m.size() > kCommand && m[0] == 0xF0 && m[1] == 0x00 && m[2] == 0x00 && m[3] == 0x50 &&
           m[4] == profile.deviceId;
}

bool contains(std::span<const Byte> list, Byte b) {
    return std::find(list.begin(), list.end(), b) != list.end();
}

// What the parameter quadruples of a message say.
struct Mark {
    // `present` stays false when no quadruple with the mark's code was read. `position` is the
    // quadruple's second byte, and the range comes from its third and fourth bytes.
    bool present = false;
    int position = 0;
    ValueRange range;
};
struct VariableMark {
    // `variable` counts from 1: code minus its base, plus one.
    int variable = 0;
    int position = 0;
};
struct Quadruples {
    Mark incomingX, incomingY;  // codes 00, 01
    Mark writtenX, writtenY;    // codes 02, 03
    std::vector<VariableMark> incomingVariables, outgoingVariables;
};

// Each function leaves the quadruples a fixed space; the final F7 ends them sooner.
int quadrupleSpace(RuleFunction f) {
    // Map, Trigger and Store have room for four quadruples, every other function for two.
    switch (f) {
        case RuleFunction::Map:
        case RuleFunction::Trigger:
        case RuleFunction::Store:
            return 16;
        default:
            return 8;
    }
}

Quadruples readQuadruples(const RuleProfile& profile, const Bytes& m, std::size_t from,
                          RuleFunction f) {
    Quadruples q;
    // The end is clipped to the message. For example, Map from offset 7 in a 20-byte message reads
    // quadruples at 7, 11 and 15, then stops because 19 + 4 exceeds 20.
    const std::size_t end = std::min(m.size(), from + static_cast<std::size_t>(quadrupleSpace(f)));
    for (std::size_t i = from; i + 4 <= end; i += 4) {
        // A byte with its high bit set, such as the closing F7, ends the reading there.
        if (((m[i] | m[i + 1] | m[i + 2] | m[i + 3]) & 0x80) != 0) {
            break;
        }
        const int code = m[i];
        const int position = m[i + 1];
        const ValueRange range{true, m[i + 2], m[i + 3]};
        // For example, code 0x12 with base 0x10 gives variable 3.
        const auto variable = [&](int base) { return code - base + 1; };
        // A later quadruple with the same code replaces an earlier one.
        if (code == 0x00) {
            q.incomingX = {true, position, range};
        } else if (code == 0x01) {
            q.incomingY = {true, position, range};
        } else if (code == 0x02) {
            q.writtenX = {true, position, range};
        } else if (code == 0x03) {
            q.writtenY = {true, position, range};
        } else if (code >= 0x10 && code < 0x10 + profile.variableCount) {
            if (q.incomingVariables.size() < 2) {
                q.incomingVariables.push_back({variable(0x10), position});
            }
        } else if (code >= 0x20 && code < 0x20 + profile.variableCount) {
            if (q.outgoingVariables.size() < 2) {
                q.outgoingVariables.push_back({variable(0x20), position});
            }
        }
    }
    return q;
}

std::optional<EventType> typeOfStatus(Byte status) {
    if (status >= 0x80 && status < 0xF0) {
        // A channel status maps by its high nibble less 8, so 0x80..0x8F give 0 and 0xE0..0xEF
        // give 6, in `EventType`'s order.
        return static_cast<EventType>((status >> 4) - 8);
    }
    switch (status) {
        case 0xF0:
            return EventType::SystemExclusive;
        case 0xF2:
            return EventType::SongPosition;
        case 0xF3:
            return EventType::SongSelect;
        case 0xF8:
            return EventType::TimingClock;
        case 0xFA:
            return EventType::Start;
        case 0xFB:
            return EventType::Continue;
        case 0xFC:
            return EventType::Stop;
        default:
            // Any other status, such as F1 or F6, has no type, and `readEvent` then leaves the
            // event at its defaults.
            return std::nullopt;
    }
}

// What an event's value X and value Y marks are: the incoming ones (00, 01) or those written
// into the event (02, 03), and which variable quadruples belong to it.
struct EventMarks {
    // The value marks are null for a triggered output, which takes only variables.
    const Mark* x = nullptr;
    const Mark* y = nullptr;
    // An incoming event holds value X only in its first byte and value Y only in its second;
    // a written value may stand in either.
    bool eitherByte = false;
    const std::vector<VariableMark>* variables = nullptr;
};

// An empty line or an unknown status gives a default `EventSpec`.
EventSpec readEvent(const Bytes& line, const EventMarks& marks, bool channelFlag) {
    EventSpec e;
    if (line.empty()) {
        return e;
    }
    const std::optional<EventType> type = typeOfStatus(line[0]);
    if (!type) {
        return e;
    }
    e.type = *type;
    if (isChannelEvent(e.type)) {
        // When the command's channel flag is set, a channel event applies to all channels.
        // Otherwise the channel is the low nibble plus one, so status 0x93 gives channel 4.
        e.channel = channelFlag ? kAllChannels : (line[0] & 0x0F) + 1;
    }
    const auto dataAt = [&](std::size_t i) {
        // A missing data byte reads as 0, and a byte above 127 is clamped to 127.
        return i < line.size() ? std::min<int>(line[i], 127) : 0;
    };

    if (e.type == EventType::SystemExclusive) {
        std::vector<std::string> bytes;
        for (const Byte b : line) {
            bytes.push_back(hexByte(b));
        }
        // Neither F0 nor the last byte can stand for a value. A hand-edited entry may mark
        // one byte twice, name a variable twice or mark more bytes than an entry may hold;
        // what the entry popup would refuse is left as the plain byte, so that the setting
        // shown is one the dialog can write back as it stands.
        constexpr int kMostPlaceholders = 2;
        int placed = 0;
        std::vector<bool> taken(bytes.size(), false);
        const auto place = [&](int position, std::string text) {
            // Positions count the status byte as 1. Position 1 would be F0, and any position at or
            // beyond the size would reach the last byte. For example, F0 01 02 F7 accepts only
            // positions 2 and 3.
            if (position <= 1 || static_cast<std::size_t>(position) >= bytes.size() ||
                taken[static_cast<std::size_t>(position) - 1] || placed == kMostPlaceholders) {
                return false;
            }
            bytes[static_cast<std::size_t>(position) - 1] = std::move(text);
            taken[static_cast<std::size_t>(position) - 1] = true;
            ++placed;
            return true;
        };
        e.x = {};
        e.y = {};
        // X is placed before Y, and both before the variables. A byte claimed twice therefore goes
        // to the earlier one, and once X and Y are both placed no variable fits.
        if (marks.x && marks.x->present && place(marks.x->position, "XX")) {
            e.x = ValueSource::valueX(marks.x->range);
        }
        if (marks.y && marks.y->present && place(marks.y->position, "YY")) {
            e.y = ValueSource::valueY(marks.y->range);
        }
        std::vector<int> namedVariables;
        // A variable named twice is placed only at its first position that `place` accepts.
        for (const VariableMark& v : *marks.variables) {
            if (std::find(namedVariables.begin(), namedVariables.end(), v.variable) ==
                    namedVariables.end() &&
                place(v.position, "V" + std::to_string(v.variable))) {
                namedVariables.push_back(v.variable);
            }
        }
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // The entry becomes the bytes joined by single spaces, for example "F0 XX 02 F7".
            e.sysex += (i > 0 ? " " : "") + bytes[i];
        }
        return e;
    }

    // A plain event starts with both values fixed to its data bytes. Position 2 addresses X's byte
    // and position 3 Y's byte.
    e.x = ValueSource::fixed(dataAt(1));
    e.y = ValueSource::fixed(dataAt(2));
    const auto sourceAt = [&](int position) -> ValueSource* {
        if (position == 2) {
            return &e.x;
        }
        if (position == 3) {
            return &e.y;
        }
        return nullptr;
    };
    const auto markValue = [&](const Mark* mark, SourceKind kind, int ownPosition) {
        if (mark == nullptr || !mark->present) {
            return;
        }
        // An incoming mark counts only at its own byte. A written mark may stand at either, so a
        // written X at position 3 makes `e.y` carry value X.
        if (!marks.eitherByte && mark->position != ownPosition) {
            return;
        }
        if (ValueSource* s = sourceAt(mark->position)) {
            *s = {kind, 0, mark->range};
        }
    };
    markValue(marks.x, SourceKind::ValueX, 2);
    markValue(marks.y, SourceKind::ValueY, 3);
    // Variables are applied after the value marks, so a variable at the same byte replaces them.
    // Positions other than 2 and 3 are ignored.
    for (const VariableMark& v : *marks.variables) {
        if (ValueSource* s = sourceAt(v.position)) {
            *s = ValueSource::variable(v.variable);
        }
    }
    return e;
}

const Bytes& eventLine(const ParsedSetting& entry, std::size_t i) {
    static const Bytes kNone;
    // A missing event line reads as an empty one, which `readEvent` turns into a default event.
    return i < entry.eventBytes.size() ? entry.eventBytes[i] : kNone;
}

const ValueRange kFullRange{true, 0, 127};

// The dialog shows a selected incoming range of 0..127 as "all values", and a scaling onto
// the incoming range itself as "Leave value X unchanged". For Map and Store the first only when
// the value is not also scaled onto another range, so that such a scaling stays visible.
void normaliseRanges(ValueRange& incoming, ValueRange* scaled) {
    // A scaling counts as elsewhere only when it is on and differs from 0..127.
    const bool scaledElsewhere =
        scaled != nullptr && scaled->on && !(scaled->low == 0 && scaled->high == 127);
    // For example, incoming 0..127 scaled onto 0..127 clears both. Incoming 0..127 scaled onto
    // 10..20 keeps both.
    if (incoming == kFullRange && !scaledElsewhere) {
        incoming = {};
    }
    if (scaled != nullptr && scaled->on) {
        // An incoming range that is off compares as 0..127.
        const ValueRange asRead = incoming.on ? incoming : ValueRange{true, 0, 127};
        if (scaled->low == asRead.low && scaled->high == asRead.high) {
            *scaled = {};
        }
    }
}

// The outgoing source that carries value X or value Y in a map's outgoing event.
ValueSource* carrierOf(EventSpec& out, SourceKind value) {
    // In a System Exclusive event, value X can travel only in `x` and value Y only in `y`. A plain
    // event may carry either value in either byte, and `x` is checked first.
    if (out.type == EventType::SystemExclusive) {
        ValueSource& s = value == SourceKind::ValueX ? out.x : out.y;
        return s.kind == value ? &s : nullptr;
    }
    if (out.x.kind == value) {
        return &out.x;
    }
    if (out.y.kind == value) {
        return &out.y;
    }
    return nullptr;
}

}  // namespace

int ruleEventLineCount(const RuleProfile& profile, const Bytes& message) {
    // The result is 0 for another device's message, or for a command that is in neither table.
    if (!isRuleMessageOf(profile, message)) {
        return 0;
    }
    if (contains(kOneEventLine, message[kCommand])) {
        return 1;
    }
    return contains(kTwoEventLines, message[kCommand]) ? 2 : 0;
}

bool verifyselection(const RuleProfile& profile, const Bytes& message) {
    // The size check makes the setting byte readable. The command must lie in an editable range,
    // and the setting number must be below the profile's count.
    if (!isRuleMessageOf(profile, message) || message.size() <= kSettingByte) {
        return false;
    }
    const Byte command = message[kCommand];
    const bool editable =
        std::any_of(std::begin(kEditable), std::end(kEditable),
                    [&](CommandRange r) { return command >= r.from && command <= r.to; });
    return editable && message[kSettingByte] < profile.settingCount;
}

std::optional<RuleSetting> decodeRule(const RuleProfile& profile, const ParsedSetting& entry) {
    const Bytes& m = entry.bytes;
    if (!verifyselection(profile, m)) {
        return std::nullopt;
    }
    const Byte command = m[kCommand];
    // A missing byte, or one with its high bit set, reads as nothing, so the parameter keeps its
    // default.
    const auto byteAt = [&](std::size_t i) -> std::optional<int> {
        if (i < m.size() && (m[i] & 0x80) == 0) {
            return m[i];
        }
        return std::nullopt;
    };

    RuleSetting s;
    // Setting numbers are shown counting from 1.
    s.settingNumber = m[kSettingByte] + 1;
    // The function is the command's low three bits less one. Bit 0x10 sets power-up off and bit
    // 0x08 sets stop after, so 0x1A gives the function at index 1 with power-up off and stop
    // after.
    s.function = static_cast<RuleFunction>((command & 0x07) - 1);
    s.powerUpOff = (command & 0x10) != 0;
    s.stopAfter = (command & 0x08) != 0;
    const bool incomingAll = (command & 0x20) != 0;
    const bool outgoingSame = (command & 0x40) != 0;

    std::size_t from = kFirstParameter;
    if (s.function == RuleFunction::Sequence) {
        SequenceSpec& q = s.sequence;
        // A start byte at or above the limit leaves the default, and a valid one is shown counting
        // from 1.
        if (const auto start = byteAt(7); start && *start < kRuleSettingLimit) {
            q.start = *start + 1;
        }
        if (const auto perStep = byteAt(8); perStep && *perStep >= 1 && *perStep <= 31) {
            q.eventsPerStep = *perStep;
        }
        if (const auto steps = byteAt(9); steps && *steps >= 2 && *steps <= 31) {
            q.steps = *steps;
        }
        // Bytes 01..1F jump to that step. For 7C..7F, bit 0 chooses the next over the previous
        // step and bit 1 chooses loop over remain, so 7E gives previous step with loop. Bytes
        // 20..7B leave the defaults.
        if (const auto jump = byteAt(10)) {
            if (*jump >= 0x01 && *jump <= 0x1F) {
                q.jump = SequenceJump::Step;
                q.jumpStep = *jump;
            } else if (*jump >= 0x7C) {
                q.jump = (*jump & 1) ? SequenceJump::NextStep : SequenceJump::PreviousStep;
                q.atEnd = (*jump & 2) ? SequenceEnd::Loop : SequenceEnd::Remain;
            }
        }
        // The four sequence parameters are consumed, so the quadruples start at offset 11. Switch
        // consumes two parameters, so its quadruples start at offset 9.
        from += 4;
    } else if (s.function == RuleFunction::Switch) {
        struct Actions {
            int byte;
            SwitchAction inRange, outOfRange;
        };
        constexpr std::array<Actions, 6> kActions{{
            {0x01, SwitchAction::NoAction, SwitchAction::On},
            {0x02, SwitchAction::NoAction, SwitchAction::Off},
            {0x04, SwitchAction::On, SwitchAction::NoAction},
            {0x06, SwitchAction::On, SwitchAction::Off},
            {0x08, SwitchAction::Off, SwitchAction::NoAction},
            {0x09, SwitchAction::Off, SwitchAction::On},
        }};
        // An action byte that is not in the table leaves both actions at their defaults.
        if (const auto action = byteAt(7)) {
            for (const Actions& a : kActions) {
                if (a.byte == *action) {
                    s.switching.inRangeAction = a.inRange;
                    s.switching.outOfRangeAction = a.outOfRange;
                }
            }
        }
        if (const auto target = byteAt(8); target && *target < kRuleSettingLimit) {
            s.switching.target = *target + 1;
        }
        from += 2;
    } else if (s.function == RuleFunction::Filter && byteAt(7) == 0x7F) {
        s.input.type = EventType::AllEvents;
        return canonical(s);
    }

    Quadruples q = readQuadruples(profile, m, from, s.function);
    // Incoming events take codes 00 and 01 only at their own bytes. A triggered output takes only
    // the outgoing variables, and a written output takes codes 02 and 03 at either byte along with
    // the outgoing variables.
    const EventMarks incoming{&q.incomingX, &q.incomingY, false, &q.incomingVariables};
    const EventMarks triggered{nullptr, nullptr, false, &q.outgoingVariables};
    const EventMarks written{&q.writtenX, &q.writtenY, true, &q.outgoingVariables};

    switch (s.function) {
        case RuleFunction::SequenceEvent:
            s.output = readEvent(eventLine(entry, 0), written, outgoingSame);
            break;
        case RuleFunction::Store: {
            // The stored event takes no variable marks. Its written quadruples instead name the
            // target variable by their position byte, so position 0 stores into variable 1, and a
            // store value of 0 means no variable.
            const std::vector<VariableMark> none;
            s.input = readEvent(eventLine(entry, 0), {&q.incomingX, &q.incomingY, false, &none},
                                incomingAll);
            s.store.storeX = 0;
            s.store.storeY = 0;
            for (const auto& [mark, variable, scale] :
                 {std::tuple{&q.writtenX, &s.store.storeX, &s.store.scaleX},
                  std::tuple{&q.writtenY, &s.store.storeY, &s.store.scaleY}}) {
                if (mark->present && mark->position < profile.variableCount) {
                    *variable = mark->position + 1;
                    *scale = mark->range;
                }
            }
            normaliseRanges(s.input.x.range, &s.store.scaleX);
            normaliseRanges(s.input.y.range, &s.store.scaleY);
            break;
        }
        case RuleFunction::Map:
            s.input = readEvent(eventLine(entry, 0), incoming, incomingAll);
            s.output = readEvent(eventLine(entry, 1), written, outgoingSame);
            // Each incoming range is compared with the scaling on whichever outgoing byte carries
            // the same value, or with none.
            for (const SourceKind value : {SourceKind::ValueX, SourceKind::ValueY}) {
                ValueSource& in = value == SourceKind::ValueX ? s.input.x : s.input.y;
                ValueSource* out = carrierOf(s.output, value);
                normaliseRanges(in.range, out ? &out->range : nullptr);
            }
            break;
        case RuleFunction::Trigger:
            s.input = readEvent(eventLine(entry, 0), incoming, incomingAll);
            s.output = readEvent(eventLine(entry, 1), triggered, outgoingSame);
            normaliseRanges(s.input.x.range, nullptr);
            normaliseRanges(s.input.y.range, nullptr);
            break;
        default:
            // Every other function reads only its incoming event.
            s.input = readEvent(eventLine(entry, 0), incoming, incomingAll);
            normaliseRanges(s.input.x.range, nullptr);
            normaliseRanges(s.input.y.range, nullptr);
            break;
    }
    return canonical(s);
}

}  // namespace corlinth

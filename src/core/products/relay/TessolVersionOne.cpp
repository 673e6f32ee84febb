#include "core/products/relay/TessolVersionOne.h"

#include <array>
#include <string>
#include <utility>

#include "core/document/EditorProfile.h"
#include "core/products/common/MidiLists.h"
#include "core/products/relay/RelayCatalogue.h"
#include "core/products/relay/RelayComments.h"
#include "core/products/relay/RelayForms.h"

namespace corlinth {
namespace {

// The first version's import began every comment so, whatever the dialog would write.
constexpr std::string_view kImportHead = "{ Program the relay to ";

// Positions of the Note and Control Change settings; the walk's counter starts one above.
constexpr int kPositions = 10;
// The walk over the events reads no byte from this image position on.
constexpr std::size_t kWalkEnd = 500;
// The threshold the first version gave its threshold modes.
constexpr int kImportedThreshold = 64;

bool isChannel(Byte b) {
    return b <= 0x0F || b == 0x7F;
}

bool isData(Byte b) {
    return b < 0x80;
}

struct ContactEvent {
    Byte kind;  // 01 note, 02 control
    Byte mode;  // 00 to 03
    Byte number;
    Byte channel;
};

class Walk {
  public:
    Walk(const RelayCatalogue& catalogue, VersionOneImage& image)
        : m_catalogue(catalogue), m_image(image) {}

    std::optional<std::vector<ImportedSetting>> run() {
        if (!expect({0x02, 0xF0, 0x06, 0x00, 0x00, 0x50, 0x06, 0x00, 0xF7}) || !walk()) {
            return std::nullopt;
        }
        return settings();
    }

  private:
    // `getchar` within the walk's bound.
    std::optional<Byte> next() {
        if (m_image.readPosition() >= kWalkEnd) {
            return std::nullopt;
        }
        return m_image.getchar();
    }

    bool expect(std::initializer_list<Byte> bytes) {
        for (const Byte wanted : bytes) {
            if (next() != wanted) {
                return false;
            }
        }
        return true;
    }

    // A delta of one byte; the first version's deltas never reach 80.
    std::optional<int> delta() {
        const auto b = next();
        if (!b || !isData(*b)) {
            return std::nullopt;
        }
        return *b;
    }

    std::optional<Byte> nextIf(bool (*ok)(Byte)) {
        const auto b = next();
        return b && ok(*b) ? b : std::nullopt;
    }

    bool walk() {
        int counter = kPositions + 1;
        std::optional<int> left = delta();
        // The Note and Control Change settings, each a position lower than the one before by
        // half its delta.
        for (;;) {
            if (!left) {
                return false;
            }
            if (*left == 0) {
                return end();
            }
            while (*left >= 2 && counter > 0) {
                --counter;
                *left -= 2;
            }
            if (counter == 0) {
                break;
            }
            // A first event after a delta of 1 would stand above the highest position; the
            // first version never wrote one, so such a file is none of its files.
            if (counter > kPositions || !contactEvent(counter)) {
                return false;
            }
            left = delta();
        }
        // What is left of the delta that reached position 0: the Program Change setting for 0
        // or 1, the System Exclusive settings for more.
        if (*left <= 1) {
            if (!programEvent()) {
                return false;
            }
            left = delta();
            if (!left) {
                return false;
            }
            if (*left == 0) {
                return end();
            }
        }
        for (;;) {
            if (!sysexEvent()) {
                return false;
            }
            left = delta();
            if (!left || *left == 1) {
                return false;
            }
            if (*left == 0) {
                return end();
            }
        }
    }

    // F0 09 00 00 50 06, the kind, the mode, the number, the channel, F7.
    bool contactEvent(int position) {
        if (!expect({0xF0, 0x09, 0x00, 0x00, 0x50, 0x06})) {
            return false;
        }
        const auto kind = nextIf([](Byte b) { return b == 0x01 || b == 0x02; });
        const auto mode = nextIf([](Byte b) { return b <= 0x03; });
        const auto number = nextIf(isData);
        const auto channel = nextIf(isChannel);
        if (!kind || !mode || !number || !channel || !expect({0xF7})) {
            return false;
        }
        m_contacts[static_cast<std::size_t>(position)] =
            ContactEvent{*kind, *mode, *number, *channel};
        return true;
    }

    // F0, the length (one byte, or 81 and the length less 128), 00 00 50 06 03, the channel,
    // the length less 7 program numbers, F7.
    bool programEvent() {
        if (!expect({0xF0})) {
            return false;
        }
        const auto first = next();
        if (!first) {
            return false;
        }
        int length = *first;
        if (*first == 0x81) {
            const auto rest = nextIf(isData);
            if (!rest) {
                return false;
            }
            length = 128 + *rest;
        } else if (!isData(*first)) {
            return false;
        }
        if (length < 7 || !expect({0x00, 0x00, 0x50, 0x06, 0x03})) {
            return false;
        }
        const auto channel = nextIf(isChannel);
        if (!channel) {
            return false;
        }
        m_programChannel = *channel;
        for (int i = 0; i < length - 7; ++i) {
            const auto program = nextIf(isData);
            if (!program) {
                return false;
            }
            m_programs[*program] = true;
        }
        return expect({0xF7});
    }

    // F0 07 00 00 50 06 04, close (01) or open (00), F7; then the delta 02 and the trigger
    // message as an event of its own: F0, a length the first version did not keep to, the
    // message bytes up to F7.
    bool sysexEvent() {
        if (!expect({0xF0, 0x07, 0x00, 0x00, 0x50, 0x06, 0x04})) {
            return false;
        }
        const auto action = nextIf([](Byte b) { return b <= 0x01; });
        if (!action || !expect({0xF7, 0x02, 0xF0}) || !next()) {
            return false;
        }
        Bytes message{0xF0};
        for (;;) {
            const auto b = next();
            if (!b) {
                return false;
            }
            message.push_back(*b);
            if (*b == 0xF7) {
                break;
            }
            // A status byte would end the trigger early in the unit.
            if (!isData(*b)) {
                return false;
            }
        }
        // A later trigger of the same kind takes the earlier one's place.
        (*action == 0x01 ? m_closeTrigger : m_openTrigger) = hexLine(message);
        return true;
    }

    bool end() { return m_image.holds(m_image.readPosition(), {0xFF, 0x2F, 0x00}); }

    const SettingForm& form(std::string_view role) const {
        return *m_catalogue.settingForm(m_catalogue.profile().windowName(role));
    }

    std::string messageLine(std::string_view role, FormChoices& choices) const {
        return encodeSetting(form(role), choices).messageLine;
    }

    std::vector<ImportedSetting> settings() const {
        const EditorProfile& editor = *editorProfile(m_catalogue.profile().product);
        std::vector<ImportedSetting> out{{std::string(editor.initialMessageLine),
                                          {},
                                          std::string(editor.initialCommentLine),
                                          false}};
        const std::string head(kImportHead);

        for (int position = 1; position <= kPositions; ++position) {
            const auto& event = m_contacts[static_cast<std::size_t>(position)];
            if (!event) {
                continue;
            }
            const bool note = event->kind == 0x01;
            const std::string_view role = note ? "Note" : "Control";
            FormChoices c = defaultChoices(form(role));
            const int channel = channelItem(event->channel);
            c.setItem(relay::kModeField, event->mode);
            c.setItem(relay::kChannelField, channel);
            if (note) {
                c.setItem(relay::kNoteField, event->number);
            } else {
                c.setItem(relay::kControlField, event->number);
                c.setItem(relay::kThresholdField, kImportedThreshold);
            }
            const std::string words = relay::channelWords(channel, false);
            const std::string body = note ? relay::noteBody(event->mode, event->number, words, "")
                                          : relay::controlBody(event->mode, event->number, words,
                                                               kImportedThreshold, "");
            out.push_back({messageLine(role, c), {}, head + body, true});
        }

        if (std::find(m_programs.begin(), m_programs.end(), true) != m_programs.end()) {
            FormChoices c = defaultChoices(form("Program"));
            c.setItem(relay::kModeField, 0);
            c.setItem(relay::kChannelField, channelItem(m_programChannel));
            c.at(relay::kProgramsField).selected.assign(m_programs.begin(), m_programs.end());
            // "{ Program the relay to CLOSE for Program Changes 0, 1, 2, on MIDI channel 3"
            std::string comment =
                head + std::string(relay::kProgramClose) + std::string(relay::kForProgramChanges);
            comment.pop_back();
            for (std::size_t program = 0; program < m_programs.size(); ++program) {
                if (m_programs[program]) {
                    comment += " " + std::to_string(program) + ",";
                }
            }
            comment += relay::channelWords(channelItem(m_programChannel), false);
            out.push_back({messageLine("Program", c), {}, std::move(comment), true});
        }

        const std::array<std::pair<int, const std::optional<std::string>*>, 2> triggers{
            {{0, &m_closeTrigger}, {1, &m_openTrigger}}};
        for (const auto& [mode, trigger] : triggers) {
            if (!*trigger) {
                continue;
            }
            FormChoices c = defaultChoices(form("Sysex"));
            c.setItem(relay::kModeField, mode);
            c.setText(relay::kTriggerField, **trigger);
            const SettingHandover setting = encodeSetting(form("Sysex"), c);
            out.push_back({setting.messageLine, setting.secondLine,
                           head + relay::sysexBody(mode, **trigger, ""), true});
        }
        return out;
    }

    const RelayCatalogue& m_catalogue;
    VersionOneImage& m_image;
    std::array<std::optional<ContactEvent>, kPositions + 1> m_contacts;
    std::array<bool, 128> m_programs{};
    Byte m_programChannel = 0x00;
    std::optional<std::string> m_closeTrigger;
    std::optional<std::string> m_openTrigger;
};

}  // namespace

std::string_view TessolVersionOne::invalidFileText() const {
    return "Not a valid Tessol file.";
}

std::optional<std::vector<ImportedSetting>> TessolVersionOne::importSettings(
    VersionOneImage& image) const {
    return Walk(m_catalogue, image).run();
}

}  // namespace corlinth

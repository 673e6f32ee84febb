#include <algorithm>
#include <string>

#include "core/products/common/FormFields.h"
#include "core/products/common/MidiLists.h"
#include "core/products/common/SysexEntry.h"
#include "core/products/common/SysexPopup.h"
#include "core/products/relay/RelayComments.h"
#include "core/products/relay/RelayForms.h"

// The Note, Control Change and System Exclusive dialogs: a mode list whose first four entries
// switch the relay and whose further entries make it pulse for the chosen duration.
namespace corlinth::relay {
namespace {

constexpr int kDefaultNote = 60;
constexpr int kDefaultController = 1;
constexpr int kDefaultThreshold = 64;
constexpr int kFirstThresholdMode = 2;
constexpr int kContactPulses = 4;  // the Note and Control Change pulse entries start here
constexpr int kSysexPulses = 2;

constexpr std::string_view kNoteLimit =
    " will accept a combined total of 10 Note or Control Change settings";

// The mode byte of entries 0 to 7 of the Note and Control Change dialogs: the pulse entries
// repeat the codes of the first four.
Byte contactModeByte(int entry) {
    return static_cast<Byte>(entry % kContactPulses);
}

// Closes for entries 0 and 2, opens for entries 1 and 3.
Byte sysexAction(int entry) {
    return entry % 2 == 0 ? 0x01 : 0x00;
}

SettingHandover handover(const RelayProfile& profile, Byte command, const FormChoices& c,
                         const Bytes& data, const std::string& body) {
    SettingHandover out;
    out.messageLine = hexLine(relayMessage(profile, command, c, data));
    out.comment[0] = commentHead(profile, c) + body + " }";
    return out;
}

// The mode byte at `position`, which only the four codes of the first entries carry; a larger
// one in a hand-edited line reads as the last of them.
int modeCode(const SettingReader& reader, std::size_t position) {
    return std::min<int>(reader.data(position).value_or(0), kContactPulses - 1);
}

// Whether the line has a data byte at `position`, where a shorter line has its F7.
bool carries(const Bytes& line, std::size_t position) {
    return position < line.size() && line[position] != 0xF7;
}

// What tells the Note and Control Change dialogs apart.
struct Contact {
    Byte command;
    std::string_view role;
    std::string_view what;
    std::string_view heading;
    std::string_view numberField;
    std::string_view numberCaption;
    const std::vector<std::string>& (*numbers)();
    int defaultNumber;
    bool threshold;  // entries 2 to 7 carry a threshold after the channel
    std::vector<std::string> modes;
};

const Contact kNote{0x01,
                    "Note",
                    "Note Setting",
                    " respond to a Note message...",
                    kNoteField,
                    "Note Number:",
                    noteItems,
                    kDefaultNote,
                    false,
                    {"relay OPENS on receipt of above Note-On or Note-Off",
                     "relay CLOSES on receipt of above Note-On or Note-Off",
                     "relay CLOSES on receipt of above Note-On, OPENS on receipt of Note-Off",
                     "relay OPENS on receipt of above Note-On, CLOSES on receipt of Note-Off",
                     "relay produces a CLOSED pulse on receipt of the above Note-On",
                     "relay produces a CLOSED pulse on receipt of the above Note-Off",
                     "relay produces an OPEN pulse on receipt of the above Note-On",
                     "relay produces an OPEN pulse on receipt of the above Note-Off"}};

// The second entry has always ended in a blank.
const Contact kControl{
    0x02,
    "Control",
    "Control Change Setting",
    " respond to a Control Change message...",
    kControlField,
    "Control Number:",
    controllerItems,
    kDefaultController,
    true,
    {"relay OPENS for all values of the Control Change message",
     "relay CLOSES for all values of the Control Change message ",
     "relay CLOSES above the threshold, OPENS below the threshold",
     "relay OPENS above the threshold, CLOSES below the threshold",
     "relay produces a CLOSED pulse when Control value crosses above the threshold",
     "relay produces a CLOSED pulse when Control value crosses below the threshold",
     "relay produces an OPEN pulse when Control value crosses above the threshold",
     "relay produces an OPEN pulse when Control value crosses below the threshold"}};

// The mode byte, the number, the channel, the threshold where the entry has one, the duration
// for the pulse entries.
SettingForm contactForm(const RelayProfile& profile, const Contact& contact) {
    PulseDialog dialog;
    dialog.role = contact.role;
    dialog.what = contact.what;
    dialog.heading = heading(profile, contact.heading);
    dialog.fields = {listField(std::string(contact.numberField), std::string(contact.numberCaption),
                               contact.numbers(), contact.defaultNumber),
                     channelField(std::string(kChannelField))};
    if (contact.threshold) {
        dialog.fields.push_back(
            valueField(std::string(kThresholdField), "Threshold:", kDefaultThreshold));
        dialog.fieldFromMode = kThresholdField;
        dialog.fieldFromModeEntry = kFirstThresholdMode;
    }
    dialog.modes = contact.modes;
    dialog.defaultMode = 2;
    dialog.firstPulseMode = kContactPulses;
    dialog.notes = {limitText(profile, kNoteLimit)};
    SettingForm form = pulseForm(profile, std::move(dialog));

    const Contact* words = &contact;
    form.encode = [profile, words](const FormChoices& c) {
        const int mode = c.item(kModeField);
        const int number = c.item(words->numberField);
        Bytes data{contactModeByte(mode), static_cast<Byte>(number),
                   channelByte(c.item(kChannelField))};
        const bool threshold = words->threshold && mode >= kFirstThresholdMode;
        if (threshold) {
            data.push_back(static_cast<Byte>(c.item(kThresholdField)));
        }
        const std::string duration = appendDuration(c, kContactPulses, data);
        const std::string channel = channelWords(c.item(kChannelField));
        return handover(profile, words->command, c, data,
                        words->threshold
                            ? controlBody(mode, number, channel, c.item(kThresholdField), duration)
                            : noteBody(mode, number, channel, duration));
    };
    form.decode = [profile, words](const ParsedSetting& setting, FormChoices& c) {
        const SettingReader reader(setting.bytes);
        decodeRelay(profile, reader, c);
        const std::size_t at = profile.dataStart();
        // A pulse has a byte after the channel, and after the threshold where there is one.
        std::size_t duration = at + 3;
        if (words->threshold && carries(setting.bytes, duration)) {
            decodeValue(reader, duration, c, kThresholdField);
            ++duration;
        }
        const bool pulse = carries(setting.bytes, at + 3) && carries(setting.bytes, duration);
        c.setItem(kModeField, modeCode(reader, at) + (pulse ? kContactPulses : 0));
        decodeValue(reader, at + 1, c, words->numberField);
        decodeChannel(reader, at + 2, c, kChannelField);
        if (pulse) {
            decodeDuration(reader, duration, c);
        }
    };
    return form;
}

}  // namespace

SettingForm noteForm(const RelayProfile& profile) {
    return contactForm(profile, kNote);
}

SettingForm controlForm(const RelayProfile& profile) {
    return contactForm(profile, kControl);
}

SettingForm sysexForm(const RelayProfile& profile) {
    PulseDialog dialog;
    dialog.role = "Sysex";
    dialog.what = "System Exclusive Setting";
    dialog.heading = heading(profile, " respond to the System Exclusive message...");
    FormField trigger;
    trigger.name = std::string(kTriggerField);
    trigger.kind = FieldKind::TextField;
    trigger.entryPopup = profile.windowName("SysPop");
    dialog.fields = {trigger};
    dialog.modes = {"CLOSE relay when System Exclusive message is received",
                    "OPEN relay when System Exclusive message is received",
                    "produce CLOSED pulse when System Exclusive message is received",
                    "produce OPEN pulse when System Exclusive message is received"};
    dialog.firstPulseMode = kSysexPulses;
    dialog.notes = {
        limitText(profile, " will accept one OPEN and one CLOSED System Exclusive setting")};
    SettingForm form = pulseForm(profile, std::move(dialog));

    // OK writes the field as it stands: the entry popup has tested what it put there, and text
    // typed straight into the field is the user's own.
    form.encode = [profile](const FormChoices& c) {
        const int mode = c.item(kModeField);
        Bytes data{sysexAction(mode)};
        const std::string duration = appendDuration(c, kSysexPulses, data);
        SettingHandover out =
            handover(profile, 0x04, c, data, sysexBody(mode, c.text(kTriggerField), duration));
        out.secondLine = c.text(kTriggerField);
        return out;
    };
    form.decode = [profile](const ParsedSetting& setting, FormChoices& c) {
        const SettingReader reader(setting.bytes);
        decodeRelay(profile, reader, c);
        const std::size_t at = profile.dataStart();
        if (const auto action = reader.data(at)) {
            const bool close = *action != 0x00;
            const bool pulse = carries(setting.bytes, at + 1);
            c.setItem(kModeField, (pulse ? kSysexPulses : 0) + (close ? 0 : 1));
            if (pulse) {
                decodeDuration(reader, at + 1, c);
            }
        }
        c.setText(kTriggerField, entryFromSecondLine(setting.secondLine));
    };
    attachSysexEntryPopup(form, kTriggerField);
    return form;
}

}  // namespace corlinth::relay

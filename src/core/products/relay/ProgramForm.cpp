#include <string>

#include "core/products/common/FormFields.h"
#include "core/products/common/MidiLists.h"
#include "core/products/relay/RelayComments.h"
#include "core/products/relay/RelayForms.h"

// The Program Change dialog: a grid of the 128 programs to select, numbered from 0 or from 1,
// and one of three modes, two of them pulses.
namespace corlinth::relay {
namespace {

constexpr std::size_t kPrograms = 128;
constexpr int kPulses = 1;
constexpr int kGridColumns = 10;

// The byte before the duration of the pulse modes: an OPEN pulse for entry 1, a CLOSED one for
// entry 2.
constexpr Byte kOpenPulse = 0x10;
constexpr Byte kClosedPulse = 0x11;

std::vector<std::string> numbers(int first) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < kPrograms; ++i) {
        items.push_back(std::to_string(static_cast<int>(i) + first));
    }
    return items;
}

int firstNumber(const FormChoices& c) {
    return c.item(kNumberingField) == kNumberedFromOne ? 1 : 0;
}

FormField button(std::string_view name, std::string caption) {
    FormField field;
    field.name = std::string(name);
    field.kind = FieldKind::Button;
    field.caption = std::move(caption);
    field.placement = Placement::Beside;
    return field;
}

SettingHandover encode(const RelayProfile& profile, const FormChoices& c) {
    const int mode = c.item(kModeField);
    const std::vector<bool>& selected = c.at(kProgramsField).selected;
    Bytes data;
    std::vector<std::string> pieces{commentHead(profile, c)};
    if (mode == 0) {
        pieces.emplace_back(kProgramClose);
    } else {
        const bool closed = mode == 2;
        data.push_back(closed ? kClosedPulse : kOpenPulse);
        pieces.emplace_back(pulseStart(closed));
        pieces.emplace_back(kPulseOf);
        pieces.push_back(appendDuration(c, kPulses, data));
        pieces.emplace_back(kPulseDuration);
    }
    data.push_back(channelByte(c.item(kChannelField)));
    for (std::size_t program = 0; program < selected.size(); ++program) {
        if (selected[program]) {
            data.push_back(static_cast<Byte>(program));
        }
    }
    pieces.emplace_back(kForProgramChanges);
    for (std::string& run : programRuns(selected, firstNumber(c))) {
        pieces.push_back(std::move(run));
    }
    pieces.push_back(channelWords(c.item(kChannelField)) + " }");

    SettingHandover out;
    out.messageLine = hexLine(relayMessage(profile, 0x03, c, data));
    out.comment = collectCommentParts(pieces);
    return out;
}

void decode(const RelayProfile& profile, const ParsedSetting& setting, FormChoices& c) {
    const SettingReader reader(setting.bytes);
    decodeRelay(profile, reader, c);
    c.setItem(kNumberingField, 0);
    std::size_t at = profile.dataStart();
    const auto first = reader.data(at);
    if (first == kOpenPulse || first == kClosedPulse) {
        c.setItem(kModeField, first == kOpenPulse ? 1 : 2);
        decodeDuration(reader, at + 1, c);
        at += reader.data(at + 1) == Byte{0x00} ? 3 : 2;
    } else {
        c.setItem(kModeField, 0);
    }
    decodeChannel(reader, at, c, kChannelField);
    // Every byte up to the closing F7 selects its program; a byte that is no program number
    // selects nothing.
    std::vector<bool>& selected = c.at(kProgramsField).selected;
    selected.assign(kPrograms, false);
    for (std::size_t position = at + 1; position < reader.dataEnd(); ++position) {
        const Byte program = *reader.data(position);
        if (program < kPrograms) {
            selected[program] = true;
        }
    }
}

}  // namespace

SettingForm programForm(const RelayProfile& profile) {
    FormField grid = listField(std::string(kProgramsField), "Select Program Changes:", numbers(0));
    grid.kind = FieldKind::MultiSelect;
    grid.columns = kGridColumns;
    FormField numbering = listField(std::string(kNumberingField), "",
                                    {"Start Program Numbers at 0", "Start Program Numbers at 1"});
    numbering.kind = FieldKind::Options;

    PulseDialog dialog;
    dialog.role = "Program";
    dialog.what = "Program Change Setting";
    dialog.heading = heading(profile, " respond to Program Change messages...");
    dialog.fields = {grid, button(kSelectAllField, "Select All"),
                     button(kClearAllField, "Clear All"), channelField(std::string(kChannelField)),
                     numbering};
    dialog.modes = {"relay CLOSES on receiving the selected Program Changes, OPENS for unselected",
                    "relay produces an OPEN pulse on receiving the selected Program Changes",
                    "relay produces a CLOSED pulse on receiving the selected Program Changes"};
    dialog.firstPulseMode = kPulses;
    dialog.durationCaption = "Pulse Width (in seconds):";
    dialog.notes = {std::string(profile.texts.programLimit)};
    SettingForm form = pulseForm(profile, std::move(dialog));

    // The buttons select or clear the whole grid; the durations switch as in every pulse dialog.
    auto switchDurations = form.changed;
    form.changed = [switchDurations](FormChoices& c, std::string_view field) {
        if (field == kSelectAllField || field == kClearAllField) {
            c.at(kProgramsField).selected.assign(kPrograms, field == kSelectAllField);
        }
        switchDurations(c, field);
    };
    // The numbering changes only what the grid shows and the comment lists, never the bytes.
    form.shownItems = [](const FormChoices& c, const FormField& field) {
        if (field.name == kProgramsField) {
            return numbers(firstNumber(c));
        }
        return field.items;
    };
    // Once, a second after the dialog is created: numbers from 0, channel 1, the first mode
    // (which hides the durations) and the first relay.
    form.reset = {kProgramResetMs, [hasRelays = profile.hasRelays()](FormChoices& c) {
                      c.setItem(kNumberingField, 0);
                      c.setItem(kChannelField, 0);
                      c.setItem(kModeField, 0);
                      if (hasRelays) {
                          c.setItem(kRelayField, 0);
                      }
                  }};
    form.encode = [profile](const FormChoices& c) { return encode(profile, c); };
    form.decode = [profile](const ParsedSetting& s, FormChoices& c) { decode(profile, s, c); };
    return form;
}

}  // namespace corlinth::relay

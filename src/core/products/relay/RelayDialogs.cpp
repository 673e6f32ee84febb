/*
 * Holds what the dialogs with a mode list and pulse durations share: one duration lists object,
 * the test for a pulse mode, encoding and decoding of a duration, and pulseForm. pulseForm appends
 * the mode list and the two duration lists to a dialog's fields and adds the rules that show and
 * couple the durations. Encoders call appendDuration where the duration belongs in the data, and
 * decoders call decodeDuration at the same position.
 */
#include "core/products/common/FormFields.h"
#include "core/products/relay/RelayForms.h"

namespace corlinth::relay {

// One static object, built on the first call and shared by every relay dialog of both units.
const DurationLists& durationLists() {
    // The relay units' seconds list starts at one second.
    static const DurationLists lists(1);
    return lists;
}

// The modes are ordered so that every entry from firstPulseMode on carries a duration. In the
// Program Change dialog, with firstPulseMode 1, those are entries 1 and 2.
bool isPulseMode(const FormChoices& choices, int firstPulseMode) {
    return choices.item(kModeField) >= firstPulseMode;
}

Duration chosenDuration(const FormChoices& choices) {
    return durationLists().duration(choices.item(kShortDurationField),
                                    choices.item(kLongDurationField));
}

std::string appendDuration(const FormChoices& choices, int firstPulseMode, Bytes& data) {
    // In a non-pulse mode the data is left untouched and the comment gets an empty string.
    if (!isPulseMode(choices, firstPulseMode)) {
        return {};
    }
    const Duration duration = chosenDuration(choices);
    const Bytes bytes = durationBytes(duration);
    data.insert(data.end(), bytes.begin(), bytes.end());
    return durationText(duration);
}

void decodeDuration(const SettingReader& reader, std::size_t position, FormChoices& choices) {
    const auto d = reader.data(position);
    // With no byte at the position, the duration lists keep their items.
    if (!d) {
        return;
    }
    // A nonzero byte is the short duration with no seconds. A 0x00 byte means the next byte holds
    // the seconds, read as 0 if it is missing.
    Duration duration{*d, 0};
    if (*d == 0x00) {
        duration.seconds = reader.data(position + 1).value_or(0);
    }
    // Sets both list items at once so that they describe the same duration.
    durationLists().select(duration, choices.at(kShortDurationField).item,
                           choices.at(kLongDurationField).item);
}

SettingForm pulseForm(const RelayProfile& profile, PulseDialog dialog) {
    std::vector<FormField> fields = std::move(dialog.fields);
    // The mode list follows the dialog's own fields. withRelay later puts the relay list in front
    // of all of them.
    fields.push_back(
        listField(std::string(kModeField), "Mode:", std::move(dialog.modes), dialog.defaultMode));
    fields.push_back(listField(std::string(kShortDurationField), dialog.durationCaption,
                               durationLists().shortItems(), DurationLists::kOneSecondShortItem));
    fields.push_back(listField(std::string(kLongDurationField), dialog.durationCaption,
                               durationLists().longItems(), DurationLists::kShorterItem));
    // The long list takes the place of the short one; visibility shows at most one of the two.
    fields.back().placement = Placement::InPlace;

    SettingForm form;
    form.windowName = profile.windowName(dialog.role);
    form.caption = caption(profile, dialog.what);
    form.heading = std::move(dialog.heading);
    form.fields = withRelay(profile, std::move(fields));
    form.notes = std::move(dialog.notes);

    const int firstPulse = dialog.firstPulseMode;
    const std::string fromMode(dialog.fieldFromMode);
    const int fromModeEntry = dialog.fieldFromModeEntry;
    // The two duration lists share one place and show for the pulse modes only.
    form.visibility = [names = fieldNames(form), firstPulse, fromMode,
                       fromModeEntry](const FormChoices& c) {
        const bool pulse = isPulseMode(c, firstPulse);
        // Which of the two lists shows depends only on the short list's item. Neither shows
        // outside a pulse mode.
        const bool longShown = DurationLists::longListShown(c.item(kShortDurationField));
        std::vector<bool> shown;
        for (const std::string& name : names) {
            if (name == kShortDurationField) {
                shown.push_back(pulse && !longShown);
            } else if (name == kLongDurationField) {
                shown.push_back(pulse && longShown);
            } else if (!fromMode.empty() && name == fromMode) {
                // A field such as the threshold shows only from fieldFromModeEntry on. An empty
                // name disables this rule.
                shown.push_back(c.item(kModeField) >= fromModeEntry);
            } else {
                shown.push_back(true);
            }
        }
        return shown;
    };
    // Choosing in one duration list updates the other's item so the two stay consistent. The
    // Program Change form wraps this handler to add its grid buttons.
    form.changed = [](FormChoices& c, std::string_view field) {
        if (field == kShortDurationField) {
            durationLists().shortItemChosen(c.item(kShortDurationField),
                                            c.at(kLongDurationField).item);
        } else if (field == kLongDurationField) {
            durationLists().longItemChosen(c.item(kLongDurationField),
                                           c.at(kShortDurationField).item);
        }
    };
    return form;
}

}  // namespace corlinth::relay

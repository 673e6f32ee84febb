#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/products/common/Durations.h"
#include "core/products/common/SettingForm.h"
#include "core/products/common/SettingReader.h"
#include "core/products/relay/RelayProfile.h"

namespace corlinth::relay {

// The controls of the relay dialogs by their objectName.
inline constexpr std::string_view kNoteField = "ComboBoxNote";
inline constexpr std::string_view kControlField = "ComboBoxControl";
inline constexpr std::string_view kChannelField = "ComboBoxChannel";
inline constexpr std::string_view kThresholdField = "ComboBoxThreshold";
inline constexpr std::string_view kModeField = "ComboBoxMode";
inline constexpr std::string_view kShortDurationField = "ComboBoxDuration";
inline constexpr std::string_view kLongDurationField = "ComboBoxSeconds";
inline constexpr std::string_view kProgramsField = "ProgramGrid";
inline constexpr std::string_view kSelectAllField = "ButtonSelectAll";
inline constexpr std::string_view kClearAllField = "ButtonClearAll";
inline constexpr std::string_view kNumberingField = "RadioNumbering";
inline constexpr std::string_view kTriggerField = "Edit1";
inline constexpr std::string_view kLinkField = "ComboBoxLink";

// The number of items of the numbering choice that starts the programs at 1.
inline constexpr int kNumberedFromOne = 1;
// The Program Change dialog's one-time reset comes this long after the dialog is created.
inline constexpr int kProgramResetMs = 1000;

// The setting dialogs of the relay units, each described once for both units.
SettingForm linkForm(const RelayProfile& profile);
SettingForm noteForm(const RelayProfile& profile);
SettingForm controlForm(const RelayProfile& profile);
SettingForm programForm(const RelayProfile& profile);
SettingForm sysexForm(const RelayProfile& profile);

// What the dialogs with a mode list and pulse durations share.
struct PulseDialog {
    std::string_view role;  // of the window name: "Note"
    std::string_view what;  // of the caption, after the unit's name: "Note Setting"
    std::string heading;
    std::vector<FormField> fields;  // the dialog's own, before the mode list
    std::vector<std::string> modes;
    int defaultMode = 0;
    int firstPulseMode = 0;  // the mode entries from here on carry a duration
    std::string durationCaption = "Pulse Duration (in seconds):";
    std::vector<std::string> notes;
    // A field shown only from this mode entry on (the threshold); empty for none.
    std::string_view fieldFromMode;
    int fieldFromModeEntry = 0;
};

// The form of such a dialog: the relay list, the dialog's fields, the mode list, the two
// duration lists in one place, with the rules that show and switch the durations. The caller
// adds the encoding and decoding.
SettingForm pulseForm(const RelayProfile& profile, PulseDialog dialog);

const DurationLists& durationLists();
bool isPulseMode(const FormChoices& choices, int firstPulseMode);
Duration chosenDuration(const FormChoices& choices);
// For a pulse mode: appends the chosen duration's bytes to `data` and returns its text for the
// comment; otherwise appends nothing and returns "".
std::string appendDuration(const FormChoices& choices, int firstPulseMode, Bytes& data);
// Reads a duration at `position` (d, or 00 and the seconds) into the duration lists.
void decodeDuration(const SettingReader& reader, std::size_t position, FormChoices& choices);

}  // namespace corlinth::relay

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/Bytes.h"
#include "core/products/common/SettingForm.h"
#include "core/products/common/SettingReader.h"

namespace corlinth {

// The texts in which the two relay units' dialogs differ beyond the unit's name.
struct RelayTexts {
    std::string_view headingStart;  // "Program the Tessol to", before " respond to ..."
    std::string_view perRelay;      // after two of the limit texts: "" or " per relay"
    std::string_view programLimit;  // under the Program Change dialog
    std::string_view linkHeading;
    std::string_view linkCaption;  // the link list's label; the single contact's list has none
    std::string_view linkPowerUp;  // the line above the three power-up lines
    std::string_view theRelay;     // how the power-up lines name the contact
    std::array<std::string_view, 3> linkEntries;
};

// What tells the two relay units apart: the Tessol has one contact and writes its data right
// after the command byte; the Brannic names one of its eight relays in the byte after the
// command, and some of its texts speak of relays.
struct RelayProfile {
    std::string_view product;  // the display name: "Tessol"
    Byte deviceId;
    int relays;  // 0 for the single-contact unit, which writes no relay byte
    RelayTexts texts;

    bool hasRelays() const { return relays > 0; }
    // The dialog's window name: "T" + product + role ("TBrannicNote").
    std::string windowName(std::string_view role) const;
    // Byte 6 for the Tessol, one later behind the relay byte.
    std::size_t dataStart() const { return hasRelays() ? 7 : 6; }
};

// nullptr for every product that is no relay unit.
const RelayProfile* relayProfile(std::string_view product);

// Helpers shared by the relay dialogs.
namespace relay {

inline constexpr std::string_view kRelayField = "ComboBoxRelay";

// The relay list first, when the unit has relays ("Relay #:", "Relay:" in the link dialog),
// then the dialog's own fields.
std::vector<FormField> withRelay(const RelayProfile& profile, std::vector<FormField> fields,
                                 std::string caption = "Relay #:");
// Reads the relay, byte 6; a byte beyond the unit's relays selects the last one.
void decodeRelay(const RelayProfile& profile, const SettingReader& reader, FormChoices& choices);

// F0 00 00 50, the device, the command, the relay byte when the unit has relays, the data, F7.
Bytes relayMessage(const RelayProfile& profile, Byte command, const FormChoices& choices,
                   const Bytes& data);

// "{ Program the Tessol to " or "{ Program Rel3 of the Brannic to ".
std::string commentHead(const RelayProfile& profile, const FormChoices& choices);
// "Tessol " + what.
std::string caption(const RelayProfile& profile, std::string_view what);
// "Program the Tessol to" or "Program a relay of the Brannic to", then `rest`.
std::string heading(const RelayProfile& profile, std::string_view rest);
// "The Tessol" + rest, and " per relay" for the unit with relays.
std::string limitText(const RelayProfile& profile, std::string_view rest);

}  // namespace relay
}  // namespace corlinth

/*
 * Defines the profiles of the two relay units and the helpers every relay dialog uses. The Tessol
 * has zero relays, so it gets no relay list or relay byte; the Brannic has eight. The helpers
 * build the relay list field, decode the relay byte, frame a message as F0 00 00 50, device ID,
 * command, optional relay byte, data and F7, and write the comment head, caption, heading and
 * limit text from the profile's texts.
 */
#include "core/products/relay/RelayProfile.h"

#include <algorithm>
#include <array>

#include "core/app/ProductRegistry.h"
#include "core/products/common/FormFields.h"

namespace corlinth {
namespace {

constexpr RelayTexts kSingleContact{
    "Program the Tessol to",
    "",
    "The Tessol will accept one of these settings",
    "Link together the Note and Control Change settings of the Tessol...",
    "",
    "The Link setting also has an effect on the power-up state of the relay as follows:",
    "the relay",
    {"OFF - each Note and Control Change setting operates independently",
     "CLOSED - relay closes only if conditions of all of its Note and Control Change settings "
     "are in the closed state",
     "OPEN - relay opens only if conditions of all of its Note and Control Change settings are "
     "in the open state"}};

constexpr RelayTexts kEightRelays{
    "Program a relay of the Brannic to",
    " per relay",
    "The Brannic will accept one of the above setting per relay",
    "Link together the Note and Control Change settings of a selected relay of the Brannic...",
    "Link:",
    "The Link settings also have an effect on the power-up state of the relays as follows:",
    "that relay",
    {"OFF - each Note and Controller setting for the above relay operates independently",
     "CLOSED - above relay closes only if conditions of all of its Note and Controller settings "
     "are in the closed state",
     "OPEN - above relay opens only if conditions of all of its Note and Controller settings are "
     "in the open state"}};

// The device ID comes from the product registry, so the product must be registered.
RelayProfile makeProfile(std::string_view product, int relays, const RelayTexts& texts) {
    return {product, findProduct(product)->deviceId, relays, texts};
}

// Built once on the first call. Pointers returned by relayProfile stay valid for the program's
// lifetime.
const std::array<RelayProfile, 2>& profiles() {
    static const std::array<RelayProfile, 2> all{makeProfile("Tessol", 0, kSingleContact),
                                                 makeProfile("Brannic", 8, kEightRelays)};
    return all;
}

}  // namespace

// For example, the Tessol's "Link" role gives "TTessolLink".
std::string RelayProfile::windowName(std::string_view role) const {
    return "T" + std::string(product) + std::string(role);
}

const RelayProfile* relayProfile(std::string_view product) {
    for (const RelayProfile& profile : profiles()) {
        if (profile.product == product) {
            return &profile;
        }
    }
    return nullptr;
}

namespace relay {

std::vector<FormField> withRelay(const RelayProfile& profile, std::vector<FormField> fields,
                                 std::string caption) {
    // For the Brannic, Rel1 to Rel8 are inserted ahead of every other field, so the relay list is
    // always the first field.
    if (profile.hasRelays()) {
        std::vector<std::string> items;
        for (int n = 1; n <= profile.relays; ++n) {
            items.push_back("Rel" + std::to_string(n));
        }
        fields.insert(fields.begin(),
                      listField(std::string(kRelayField), std::move(caption), std::move(items)));
    }
    return fields;
}

void decodeRelay(const RelayProfile& profile, const SettingReader& reader, FormChoices& choices) {
    if (!profile.hasRelays()) {
        return;
    }
    // Byte 6 is the relay byte, right after the command, matching where relayMessage puts it. A
    // value above the last relay, such as 9 on the Brannic, selects Rel8.
    if (const auto b = reader.data(6)) {
        choices.setItem(kRelayField, std::min<int>(*b, profile.relays - 1));
    }
}

Bytes relayMessage(const RelayProfile& profile, Byte command, const FormChoices& choices,
                   const Bytes& data) {
    Bytes message{0xF0, 0x00, 0x00, 0x50, profile.deviceId, command};
    if (profile.hasRelays()) {
        // The relay list's item is sent as is, so Rel1 is byte 0.
        message.push_back(static_cast<Byte>(choices.item(kRelayField)));
    }
    message.insert(message.end(), data.begin(), data.end());
    message.push_back(0xF7);
    return message;
}

std::string commentHead(const RelayProfile& profile, const FormChoices& choices) {
    if (!profile.hasRelays()) {
        return "{ Program the " + std::string(profile.product) + " to ";
    }
    // The relay item is shown from 1; item 2 reads "Rel3".
    return "{ Program Rel" + std::to_string(choices.item(kRelayField) + 1) + " of the " +
           std::string(profile.product) + " to ";
}

std::string caption(const RelayProfile& profile, std::string_view what) {
    return std::string(profile.product) + " " + std::string(what);
}

std::string heading(const RelayProfile& profile, std::string_view rest) {
    return std::string(profile.texts.headingStart) + std::string(rest);
}

// The profile's per-relay text is appended after the caller's rest, so the same rest serves both
// units.
std::string limitText(const RelayProfile& profile, std::string_view rest) {
    return "The " + std::string(profile.product) + std::string(rest) +
           std::string(profile.texts.perRelay);
}

}  // namespace relay
}  // namespace corlinth

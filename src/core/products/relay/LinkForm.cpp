/*
 * Builds the Link dialog form for a relay unit: one list of three link entries, with the relay
 * list in front for a unit that has relays, plus notes on the power-up state and an encode and
 * decode pair. Encoding sends command 0x05 with the chosen entry as its only data byte and words
 * the comment from linkBody. Decoding reads the relay first, then the byte at the profile's data
 * start.
 */
#include <algorithm>
#include <string>

#include "core/products/common/FormFields.h"
#include "core/products/relay/RelayComments.h"
#include "core/products/relay/RelayForms.h"

namespace corlinth::relay {

// Whether a relay follows each of its Note and Control Change settings on its own, or only
// closes (opens) when all of them are closed (open).
SettingForm linkForm(const RelayProfile& profile) {
    const RelayTexts& texts = profile.texts;
    // Copied into strings because the notes below are built by concatenating them.
    const std::string product(profile.product);
    const std::string relay(texts.theRelay);

    SettingForm form;
    form.windowName = profile.windowName("Link");
    form.caption = caption(profile, "Link Setting");
    form.heading = std::string(texts.linkHeading);
    form.fields = withRelay(profile,
                            {listField(std::string(kLinkField), std::string(texts.linkCaption),
                                       {texts.linkEntries.begin(), texts.linkEntries.end()})},
                            "Relay:");
    form.notes = {std::string(texts.linkPowerUp),
                  "When link is OFF, " + relay +
                      " will power up in the state at which it was when the " + product +
                      " was last powered down.",
                  "When link is CLOSED, " + relay +
                      " will power up in the open state in order to prevent it from closing "
                      "until all messages to close it are received.",
                  "When link is OPEN, " + relay +
                      " will power up in the closed state in order to prevent it from opening "
                      "until all messages to open it are received."};
    // The lambda captures its own copy of the profile, so the form does not depend on the caller's
    // object. For a unit without relays, entry 1 encodes as F0 00 00 50, the device ID, 05, 01,
    // F7. A unit with relays has its relay byte between 05 and 01.
    form.encode = [profile](const FormChoices& c) {
        const int link = c.item(kLinkField);
        SettingHandover out;
        out.messageLine = hexLine(relayMessage(profile, 0x05, c, {static_cast<Byte>(link)}));
        out.comment[0] = commentHead(profile, c) + std::string(linkBody(link)) + " }";
        return out;
    };
    form.decode = [profile](const ParsedSetting& setting, FormChoices& c) {
        const SettingReader reader(setting.bytes);
        decodeRelay(profile, reader, c);
        // If the line has no byte there, the link field keeps its earlier item.
        if (const auto link = reader.data(profile.dataStart())) {
            // Clamped so a byte above 2, such as 0x07, selects the last entry (OPEN). The list and
            // linkBody have entries 0 to 2 only.
            c.setItem(kLinkField, std::min<int>(*link, 2));
        }
    };
    return form;
}

}  // namespace corlinth::relay

/*
 * Holds, for each relay unit, its five setting forms, its Setting menu and the mapping from a
 * message line to the dialog that edits it. The constructor builds the forms in command order,
 * then the menu, whose items take their window names from those forms. If the registry asks for
 * it, it also builds a first-version importer. dialogFor checks the header, the device ID and the
 * command byte to pick a form. relayCatalogue hands out one static catalogue per known unit.
 */
#include "core/products/relay/RelayCatalogue.h"

#include <algorithm>
#include <array>

#include "core/app/ProductRegistry.h"
#include "core/products/relay/RelayForms.h"
#include "core/products/relay/TessolVersionOne.h"

namespace corlinth {
namespace {

using Builder = SettingForm (*)(const RelayProfile&);

// The dialogs in command order, 01 to 05.
constexpr std::array<Builder, 5> kByCommand{relay::noteForm, relay::controlForm, relay::programForm,
                                            relay::sysexForm, relay::linkForm};

// A menu caption with the command it opens; command - 1 indexes m_forms.
struct MenuEntry {
    std::string_view caption;
    std::size_t command;  // 1 to 5
};

// The link setting comes first in the menu, though last in command order.
constexpr std::array<MenuEntry, 5> kMenu{{{"Link Setting...", 5},
                                          {"Respond to Note...", 1},
                                          {"Respond to Control Change...", 2},
                                          {"Respond to Program Change...", 3},
                                          {"Respond to System Exclusive...", 4}}};

}  // namespace

RelayCatalogue::RelayCatalogue(const RelayProfile& profile) : m_profile(profile) {
    for (const Builder build : kByCommand) {
        m_forms.push_back(build(profile));
    }
    // The menu is built only after all five forms are pushed. Its items point into the forms, and
    // a later push_back could move them.
    for (const MenuEntry& entry : kMenu) {
        m_menu.push_back({entry.caption, m_forms[entry.command - 1].windowName});
    }
    // The registry entry for the product decides whether this unit gets an importer for
    // first-version files. The importer is given this catalogue.
    if (findProduct(profile.product)->versionOneImportMenu) {
        m_versionOne = std::make_unique<TessolVersionOne>(*this);
    }
}

RelayCatalogue::~RelayCatalogue() = default;

std::string_view RelayCatalogue::dialogFor(const Bytes& line) const {
    static constexpr std::array<Byte, 4> kHeader{0xF0, 0x00, 0x00, 0x50};
    // A line is matched by its first six bytes. For example, F0 00 00 50, the unit's device ID,
    // then 03 selects m_forms[2], whose window name for the Tessol is "TTessolProgram".
    if (line.size() < 6 || !std::equal(kHeader.begin(), kHeader.end(), line.begin()) ||
        line[4] != m_profile.deviceId || line[5] < 0x01 || line[5] > m_forms.size()) {
        return {};
    }
    return m_forms[line[5] - 1U].windowName;
}

std::span<const SettingMenuItem> RelayCatalogue::settingMenu() const {
    return m_menu;
}

const SettingForm* RelayCatalogue::settingForm(std::string_view windowName) const {
    for (const SettingForm& form : m_forms) {
        if (form.windowName == windowName) {
            return &form;
        }
    }
    return nullptr;
}

const VersionOneProduct* RelayCatalogue::versionOneProduct() const {
    return m_versionOne.get();
}

const RelayCatalogue* relayCatalogue(std::string_view product) {
    // Checking the profile first keeps an unknown product from triggering construction of the
    // static catalogues.
    if (relayProfile(product) == nullptr) {
        return nullptr;
    }
    // Built once, on the first call for a known product, and kept for the program's lifetime, so
    // the returned pointers stay valid.
    static const std::array<RelayCatalogue, 2> catalogues{RelayCatalogue(*relayProfile("Tessol")),
                                                          RelayCatalogue(*relayProfile("Brannic"))};
    for (const RelayCatalogue& catalogue : catalogues) {
        if (catalogue.profile().product == product) {
            return &catalogue;
        }
    }
    return nullptr;
}

}  // namespace corlinth

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/products/TextCatalogue.h"
#include "core/products/common/SettingForm.h"
#include "core/products/relay/RelayProfile.h"

namespace corlinth {

// The setting catalogue of one relay unit: its five dialogs, its Setting menu and which of its
// lines can be edited with which dialog.
class RelayCatalogue : public TextCatalogue {
  public:
    explicit RelayCatalogue(const RelayProfile& profile);
    // The menu points into the forms, so a catalogue stays where it was built.
    RelayCatalogue(const RelayCatalogue&) = delete;
    ~RelayCatalogue() override;
    RelayCatalogue& operator=(const RelayCatalogue&) = delete;

    std::string_view dialogFor(const Bytes& settingLine) const override;
    std::span<const SettingMenuItem> settingMenu() const override;
    const SettingForm* settingForm(std::string_view windowName) const override;
    // The Tessol's import of the first version's files; nullptr for the Brannic.
    const VersionOneProduct* versionOneProduct() const override;

    const std::vector<SettingForm>& forms() const { return m_forms; }
    const RelayProfile& profile() const { return m_profile; }

  private:
    RelayProfile m_profile;
    std::vector<SettingForm> m_forms;  // in command order, 01 to 05; the menu points in
    std::vector<SettingMenuItem> m_menu;
    std::unique_ptr<VersionOneProduct> m_versionOne;
};

// The catalogue of the Tessol or the Brannic; nullptr for every other product.
const RelayCatalogue* relayCatalogue(std::string_view product);

}  // namespace corlinth

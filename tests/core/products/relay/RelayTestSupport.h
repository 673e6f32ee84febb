/*
 * Shared relay test helpers: relayForm finds a dialog's setting form in the Tessol or Brannic
 * catalogue by window name, and selectPrograms ticks programs in a Program Change choice set.
 */
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/products/common/FormTestSupport.h"
#include "core/products/relay/RelayCatalogue.h"
#include "core/products/relay/RelayForms.h"

namespace corlinth::testing {

// Window names starting with "TTessol" go to the Tessol catalogue and all others to the Brannic. A
// missing catalogue or form is reported through non-fatal checks.
inline const SettingForm& relayForm(std::string_view window) {
    const std::string_view product = window.starts_with("TTessol") ? "Tessol" : "Brannic";
    const RelayCatalogue* catalogue = relayCatalogue(product);
    EXPECT_NE(catalogue, nullptr) << product;
    const SettingForm* form = catalogue->settingForm(window);
    EXPECT_NE(form, nullptr) << window;
    return *form;
}

// The programs selected in the Program Change dialog's grid.
inline void selectPrograms(FormChoices& choices, std::initializer_list<int> programs) {
    // at() throws for a program outside the grid. Ticking a program that is already ticked changes
    // nothing, so calls can add to each other.
    std::vector<bool>& selected = choices.at(relay::kProgramsField).selected;
    for (const int program : programs) {
        selected.at(static_cast<std::size_t>(program)) = true;
    }
}

}  // namespace corlinth::testing

/*
 * Shared helpers for footswitch product tests: a complete set of choices for the Note-On dialog
 * and a lookup that fetches a product's setting form by window name. A failed lookup is reported
 * through a non-fatal expectation.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/products/common/FormTestSupport.h"
#include "core/products/common/SettingForm.h"
#include "core/products/footswitch/FootswitchCatalogue.h"

namespace corlinth::testing {

// Notes 60 to 67 at velocities 64 to 71 on all channels: the Note-On dialog full.
inline const Items kEightNotesOnAllChannels{
    {"ComboBox1", 16},  {"ComboBox6", 62},  {"ComboBox5", 65},  {"ComboBox7", 63},
    {"ComboBox8", 66},  {"ComboBox9", 64},  {"ComboBox10", 67}, {"ComboBox11", 65},
    {"ComboBox12", 68}, {"ComboBox13", 66}, {"ComboBox14", 69}, {"ComboBox15", 67},
    {"ComboBox16", 70}, {"ComboBox17", 68}, {"ComboBox18", 71}};

inline const SettingForm& footswitchForm(std::string_view product, std::string_view window) {
    const FootswitchCatalogue* catalogue = footswitchCatalogue(product);
    // The product and window names are streamed into the failure messages, so a failed lookup
    // reports which name was asked for.
    EXPECT_NE(catalogue, nullptr) << product;
    const SettingForm* form = catalogue->settingForm(window);
    EXPECT_NE(form, nullptr) << window;
    return *form;
}

}  // namespace corlinth::testing

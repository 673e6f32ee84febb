#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/products/common/FormChoicesPrinter.h"
#include "core/products/common/SettingForm.h"

// The helpers of the footswitch and relay tests.
namespace corlinth::testing {

using Items = std::vector<std::pair<std::string_view, int>>;

// The dialog's choices as created, then the named lists set to the given items and the text
// field "Edit1" to `text`.
inline FormChoices chosen(const SettingForm& form, const Items& items, std::string text = {}) {
    FormChoices choices = defaultChoices(form);
    for (const auto& [name, item] : items) {
        choices.setItem(name, item);
    }
    if (!text.empty()) {
        choices.setText("Edit1", std::move(text));
    }
    return choices;
}

inline std::string joinedComment(const SettingHandover& handover) {
    return handover.comment[0] + handover.comment[1] + handover.comment[2];
}

}  // namespace corlinth::testing

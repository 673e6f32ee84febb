#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/products/common/SettingForm.h"
#include "core/products/common/SettingReader.h"

namespace corlinth {

// The rows most setting dialogs are made of besides `listField`, and the decoding of their
// bytes. A byte beyond a list selects its last item (see MidiLists.h); a byte the line does
// not carry leaves the choice as it was.

// "1" to "16" and "All".
FormField channelField(std::string name, std::string caption = "MIDI Channel:");
// "0" to "127".
FormField valueField(std::string name, std::string caption, int defaultItem);

void decodeChannel(const SettingReader& reader, std::size_t position, FormChoices& choices,
                   std::string_view field);
void decodeValue(const SettingReader& reader, std::size_t position, FormChoices& choices,
                 std::string_view field);

}  // namespace corlinth

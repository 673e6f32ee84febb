/*
 * Builds the channel and value list fields from the shared item lists, and decodes the byte at a
 * given position of a setting into the matching list item.
 */
#include "core/products/common/FormFields.h"

#include "core/products/common/MidiLists.h"

namespace corlinth {

FormField channelField(std::string name, std::string caption) {
    return listField(std::move(name), std::move(caption), channelItems());
}

FormField valueField(std::string name, std::string caption, int defaultItem) {
    return listField(std::move(name), std::move(caption), valueItems(), defaultItem);
}

void decodeChannel(const SettingReader& reader, std::size_t position, FormChoices& choices,
                   std::string_view field) {
    // Without a byte at `position` the field keeps whatever choice it held, such as its default or
    // an earlier decode.
    if (const auto b = reader.data(position)) {
        choices.setItem(field, channelItem(*b));
    }
}

void decodeValue(const SettingReader& reader, std::size_t position, FormChoices& choices,
                 std::string_view field) {
    if (const auto b = reader.data(position)) {
        choices.setItem(field, valueItem(*b));
    }
}

}  // namespace corlinth

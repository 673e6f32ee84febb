#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/document/Bytes.h"

namespace corlinth::testing {

// A file as the program's first version wrote it: the MIDI file header, time signature, tempo
// and the 28-byte copyright notice, a zero delta and the text event with the user's notes, then
// the product's records (from the delta after the notes up to the end of track).
inline Bytes versionOneFile(const std::string& notes, const Bytes& records) {
    Bytes track{0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08, 0x00, 0xFF,
                0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x02, 0x1C};
    const std::string notice = "(c) Quarnell, version one   ";
    EXPECT_EQ(notice.size(), 28u);
    track.insert(track.end(), notice.begin(), notice.end());
    track.insert(track.end(), {0x00, 0xFF, 0x01});
    const Bytes length = variableLengthQuantity(static_cast<std::uint32_t>(notes.size()));
    track.insert(track.end(), length.begin(), length.end());
    track.insert(track.end(), notes.begin(), notes.end());
    track.insert(track.end(), records.begin(), records.end());

    Bytes file{'M',  'T',  'h',  'd',  0x00, 0x00, 0x00, 0x06, 0x00,
               0x00, 0x00, 0x01, 0x00, 0x60, 'M',  'T',  'r',  'k'};
    const auto size = static_cast<std::uint32_t>(track.size());
    for (const int shift : {24, 16, 8, 0}) {
        file.push_back(static_cast<Byte>(size >> shift));
    }
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace corlinth::testing

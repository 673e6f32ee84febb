/*
 * Tests how firmware update files are decoded and checked. A `FirmwareFile` from the test builder
 * lays out a key block, a header holding the unit identifier, a free area, System Exclusive
 * messages, a check block and a trailer, and `build` scrambles the result. `FirmwareImage::decode`
 * unscrambles it with `fudecode`, compares the computed and stored sums and the identifier, and
 * splits out the messages. `loadFirmwareUpdate` adds a size limit, calls the read function only
 * when the size passes, and returns the product's warning on refusal. A hand-made reference file,
 * a table of one-byte corruptions and layout changes, and the 29000-byte boundary are checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/app/ProductRegistry.h"
#include "core/midi/FirmwareFileBuilder.h"
#include "core/midi/FirmwareImage.h"

namespace corlinth {
namespace {

using testing::FirmwareFile;

// The messages the decoded image must return in this order for every accepted variant in the
// table.
const std::vector<Bytes> kMessages{
    {0xF0, 0x00, 0x00, 0x50, 0x17, 0x01, 0x02, 0x03, 0xF7},
    {0xF0, 0x10, 0xF7},
    {0xF0, 0x7F, 0x7F, 0x00, 0xF7},
};

FirmwareFile wellFormed() {
    FirmwareFile file;
    // These bytes include values that would be illegal inside a message, which shows the free area
    // is skipped rather than parsed.
    file.freeArea = {0x03, 0x00, 0x06, 0xFF, 0x80};  // anything may stand before the messages
    file.messages = kMessages;
    file.trailer = {0x00, 0xFF, 0x12};
    return file;
}

std::vector<std::string> hexMessages(const FirmwareImage& image) {
    std::vector<std::string> out;
    for (const Bytes& m : image.messages()) {
        out.push_back(hexLine(m));
    }
    return out;
}

// Worked out by hand from the format description, independently of the builder: key
// 01..08, identifier 17, messages F0 01 02 F7 and F0 7F F7, check block marker A0.
TEST(FirmwareImage, ReadsTheReferenceFile) {
    // The layout is 8 key bytes and a 3-byte header, so the messages start at 11. They take 4 + 3
    // = 7 bytes, so the check block starts at 18 and fills the 16 bytes to the end of this 34-byte
    // file.
    const Bytes file{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x52, 0x2A, 0xE1, 0x23,
                     0x06, 0x22, 0x9F, 0x41, 0x16, 0xED, 0x72, 0x21, 0x7A, 0x2E, 0xC6, 0x7E,
                     0x5D, 0x43, 0xC4, 0x8B, 0xBD, 0xB8, 0xA0, 0x29, 0xD3, 0x80};
    const auto image = FirmwareImage::decode(file, 0x17);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->updateIdentifier(), 0x17);
    EXPECT_EQ(image->messageStart(), 11u);
    EXPECT_EQ(image->checkBlock(), 18u);
    EXPECT_EQ(hexMessages(*image), (std::vector<std::string>{"F0 01 02 F7", "F0 7F F7"}));
    EXPECT_EQ(hexLine(image->requestMessage()), "F0 00 00 50 17 75 F7");
}

// After fudecode the bytes from offset 8 hold the plain body, and the check block follows it
// directly at 8 + plain.size().
TEST(FirmwareImage, FudecodeUnscramblesInPlaceAndComputesTheChecks) {
    const FirmwareFile file = wellFormed();
    Bytes image = file.build();
    const FirmwareChecks checks = fudecode(image);
    const Bytes plain = file.plainBody();
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), image.begin() + 8));
    ASSERT_TRUE(checks.checkBlock.has_value());
    EXPECT_EQ(*checks.checkBlock, 8 + plain.size());
    EXPECT_EQ(checks.computed, checks.stored);
    EXPECT_EQ(checks.computed, firmwareSums(plain));
}

struct FileCase {
    const char* name;
    std::function<Bytes()> file;
    bool accepted;
};

class FirmwareFileCheck : public ::testing::TestWithParam<FileCase> {};

TEST_P(FirmwareFileCheck, AcceptsOnlyAnIntactUpdateForTheUnit) {
    const auto image = FirmwareImage::decode(GetParam().file(), 0x17);
    EXPECT_EQ(image.has_value(), GetParam().accepted);
    if (image) {
        EXPECT_EQ(hexMessages(*image), (std::vector<std::string>{"F0 00 00 50 17 01 02 03 F7",
                                                                 "F0 10 F7", "F0 7F 7F 00 F7"}));
    }
}

// Toggling the lowest bit changes one byte by exactly one bit, the smallest corruption the checks
// must catch.
Bytes flipped(std::size_t offset) {
    Bytes file = wellFormed().build();
    file[offset] ^= 0x01;
    return file;
}

// With a 3-byte trailer, offset size - 5 lies two bytes before the trailer and inside the 16-byte
// check block.
INSTANTIATE_TEST_SUITE_P(
    Table, FirmwareFileCheck,
    ::testing::Values(
        FileCase{"WellFormed", [] { return wellFormed().build(); }, true},
        // Key 8, header 3, free area 5: offset 18 is the first message's first data byte.
        FileCase{"FlippedMessageByte", [] { return flipped(18); }, false},
        FileCase{"FlippedKeyByte", [] { return flipped(2); }, false},
        FileCase{"FlippedIdentifier", [] { return flipped(8); }, false},
        FileCase{"FlippedStoredSum", [] { return flipped(wellFormed().build().size() - 5); },
                 false},
        // The trailer is neither checked nor sent.
        FileCase{"FlippedTrailer", [] { return flipped(wellFormed().build().size() - 1); }, true},
        FileCase{"WrongIdentifier",
                 [] {
                     FirmwareFile f = wellFormed();
                     f.identifier = 0x16;
                     return f.build();
                 },
                 false},
        FileCase{"NoCheckBlock",
                 [] {
                     FirmwareFile f = wellFormed();
                     f.withCheckBlock = false;
                     return f.build();
                 },
                 false},
        // The check block must start within the last 300 bytes.
        FileCase{"CheckBlockExactly300FromTheEnd",
                 [] {
                     FirmwareFile f = wellFormed();
                     // The check block is 16 bytes, so a trailer of 284 bytes places its start
                     // exactly 300 bytes before the end, and 285 bytes one byte too far.
                     f.trailer.assign(300 - 16, 0x00);
                     return f.build();
                 },
                 true},
        FileCase{"CheckBlock301FromTheEnd",
                 [] {
                     FirmwareFile f = wellFormed();
                     f.trailer.assign(301 - 16, 0x00);
                     return f.build();
                 },
                 false},
        FileCase{"CheckBlockCutShort",
                 [] {
                     FirmwareFile f = wellFormed();
                     f.trailer.clear();
                     // Without a trailer, removing the last byte leaves the check block one byte
                     // short.
                     Bytes file = f.build();
                     file.pop_back();
                     return file;
                 },
                 false},
        // A byte that is neither data nor the end of a message would reach the unit.
        FileCase{"StrayStatusByteInAMessage",
                 [] {
                     FirmwareFile f = wellFormed();
                     // 0xF8 is a status byte that neither ends the message nor counts as data.
                     f.messages[1] = {0xF0, 0xF8, 0x10, 0xF7};
                     return f.build();
                 },
                 false},
        FileCase{"MessageWithoutItsEnd",
                 [] {
                     FirmwareFile f = wellFormed();
                     f.messages[2] = {0xF0, 0x7F, 0x7F, 0x00};
                     return f.build();
                 },
                 false},
        FileCase{"NoMessages",
                 [] {
                     FirmwareFile f = wellFormed();
                     f.messages.clear();
                     return f.build();
                 },
                 false},
        FileCase{"Empty", [] { return Bytes{}; }, false},
        FileCase{"OnlyTheKeyBlock", [] { return Bytes(8, 0x11); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A well-formed file of exactly `size` bytes, the room taken by the free area.
Bytes fileOfSize(std::size_t size) {
    // The file is built once without a free area to measure the other parts, then padded to the
    // requested size. A size smaller than those parts would underflow the unsigned subtraction.
    FirmwareFile f = wellFormed();
    f.freeArea.clear();
    const std::size_t rest = f.build().size();
    f.freeArea.assign(size - rest, 0x00);
    return f.build();
}

TEST(FirmwareImage, TakesAFileOf29000BytesAndRefuses29001WithoutReadingIt) {
    const ProductRecord& hennic = *findProduct("Hennic");
    int reads = 0;
    const Bytes largest = fileOfSize(29000);
    ASSERT_EQ(largest.size(), 29000u);
    // The counter shows whether the read function was called, since loadFirmwareUpdate is handed
    // the size separately from the contents.
    const FirmwareLoad accepted = loadFirmwareUpdate(hennic, largest.size(), [&] {
        ++reads;
        return largest;
    });
    EXPECT_TRUE(accepted.image.has_value());
    EXPECT_EQ(accepted.warning, "");
    EXPECT_EQ(reads, 1);

    // 29001 is over the limit, so the file is refused from its size alone and reads stays at 1.
    const FirmwareLoad refused = loadFirmwareUpdate(hennic, 29001, [&] {
        ++reads;
        return fileOfSize(29001);
    });
    EXPECT_FALSE(refused.image.has_value());
    EXPECT_EQ(refused.warning, "Not a valid Hennic Firmware Update File.");
    EXPECT_EQ(reads, 1);
    // Nor does a file that grew after its size was taken get through.
    EXPECT_FALSE(FirmwareImage::decode(fileOfSize(29001), 0x17).has_value());
}

TEST(FirmwareImage, ABadFileGivesTheProductsWarning) {
    const FirmwareLoad load =
        loadFirmwareUpdate(*findProduct("Hennic"), 40, [] { return Bytes(40, 0x42); });
    EXPECT_FALSE(load.image.has_value());
    EXPECT_EQ(load.warning, "Not a valid Hennic Firmware Update File.");
}

}  // namespace
}  // namespace corlinth

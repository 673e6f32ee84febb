/*
 * Tests the configuration file round trip. configurationFileBytes writes a title, a scrambled key
 * line, a scrambled value line and a one-byte checksum line, each ended by CR LF.
 * readConfiguration turns bytes back into a ConfigurationState and the lines to show. The helpers
 * build files from chosen lines with a correct checksum, so the parameterised cases can vary the
 * layout, the version and the damage done, and check only the state that comes back.
 */
#include <gtest/gtest.h>

#include "core/app/Configuration.h"

namespace corlinth {
namespace {

// Short name for scrambleConfigurationLine; the layout test relies on scrambling undoing itself,
// since scrambling the scrambled key gives "0001" again.
std::string scrambled(std::string_view line) {
    return scrambleConfigurationLine(line);
}

// A file of the given lines, each ended by CR LF, with a correct checksum line appended.
std::string fileWithChecksum(const std::vector<std::string>& lines) {
    // The checksum comes from the lines alone, so their CR LF endings never count towards it;
    // nothing here stops it from being a CR or LF itself.
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    bytes += std::string(1, configurationChecksum(lines)) + "\r\n";
    return bytes;
}

TEST(Configuration, WrittenFileHasTheFixedLayout) {
    const std::string bytes = configurationFileBytes();
    const std::string title = "Quarnell Corlinth Configuration File";
    const std::string key = scrambled("0001");
    const std::string value = scrambled("3.0.6");
    // One checksum byte plus four CR LF pairs of two bytes each: with the 36-character title, the
    // size is 36 + key + value + 9.
    ASSERT_EQ(bytes.size(), title.size() + key.size() + value.size() + 1 + 4 * 2);
    // The title leads the file and the scrambled key follows it, each on its own CR LF line.
    EXPECT_EQ(bytes.substr(0, title.size() + 2), title + "\r\n");
    EXPECT_EQ(bytes.substr(title.size() + 2, key.size() + 2), key + "\r\n");
    EXPECT_NE(key, "0001");  // really scrambled
    EXPECT_EQ(scrambled(key), "0001");
    // The checksum is the low byte of the sum of every byte of title, key and value taken as
    // unsigned, stored third from the end, just before the final CR LF.
    unsigned sum = 0;
    for (char c : title + key + value)
        sum += static_cast<unsigned char>(c);
    EXPECT_EQ(static_cast<unsigned char>(bytes[bytes.size() - 3]), sum & 0xFF);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // The checksum of the file this program writes is an ordinary character.
    EXPECT_NE(bytes[bytes.size() - 3], '\r');
    EXPECT_NE(bytes[bytes.size() - 3], '\n');
}

// The file's four lines give four shown lines; the key comes back unscrambled and labelled, and
// the value comes back unscrambled.
TEST(Configuration, ReadsBackWhatItWrites) {
    const ConfigurationReading reading = readConfiguration(configurationFileBytes());
    EXPECT_EQ(reading.state, ConfigurationState::Valid);
    ASSERT_EQ(reading.shownLines.size(), 4u);
    EXPECT_EQ(reading.shownLines[1], "0001 - VersionSetting");
    EXPECT_EQ(reading.shownLines[2], "3.0.6");
}

// Pairing runs backwards from the checksum, so the last two lines form the key and value, and the
// first "0001" is shown unscrambled but without the label.
TEST(Configuration, LabelsTheVersionKeyOfThePairNearestTheEnd) {
    // With an odd number of lines between title and checksum, the first of them stands alone.
    const ConfigurationReading reading = readConfiguration(
        fileWithChecksum({"Quarnell Corlinth Configuration File", scrambled("0001"),
                          scrambled("0001"), scrambled("3.0.6")}));
    EXPECT_EQ(reading.state, ConfigurationState::Valid);
    ASSERT_EQ(reading.shownLines.size(), 5u);
    EXPECT_EQ(reading.shownLines[1], "0001");
    EXPECT_EQ(reading.shownLines[2], "0001 - VersionSetting");
    EXPECT_EQ(reading.shownLines[3], "3.0.6");
}

// One read case: the name used to name the test, the raw bytes given to readConfiguration, and the
// state that must come back.
struct ReadCase {
    const char* name;
    std::string bytes;
    ConfigurationState expected;
};

// gtest calls this to print a parameter, so a failure shows the case name rather than a dump of
// the bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ConfigurationReadTest : public ::testing::TestWithParam<ReadCase> {};

// Only the state is checked here; the shown lines are covered by the tests above.
TEST_P(ConfigurationReadTest, GivesTheState) {
    EXPECT_EQ(readConfiguration(GetParam().bytes).state, GetParam().expected);
}

// The checksum byte is taken as given rather than computed, so a line break in that position must
// be read as a bad checksum.
std::string withChecksumChar(char checksum) {
    // Title, key and value followed by a checksum byte that is itself a line break.
    return "Quarnell Corlinth Configuration File\r\n" + scrambled("0001") + "\r\n" +
           scrambled("3.0.6") + "\r\n" + std::string(1, checksum) + "\r\n";
}

// XOR with 0x01 moves one byte by exactly one, so the sum changes and the stored checksum no
// longer fits. At index 3 the title's 'r' becomes 's'.
std::string flipped(std::string bytes, std::size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
    return bytes;
}

// Only a 0001 key in the last pair is compared with 3.0.6. A different version there reads as
// Absent, a key standing alone or any other key is ignored, and damaged, empty, unbroken or binary
// bytes all read as BadChecksum.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigurationReadTest,
    ::testing::Values(
        ReadCase{"Written", configurationFileBytes(), ConfigurationState::Valid},
        ReadCase{"LfOnlyLineEnds",
                 fileWithChecksum({"Quarnell Corlinth Configuration File", scrambled("0001"),
                                   scrambled("3.0.6")}),
                 ConfigurationState::Valid},
        ReadCase{"OtherVersionCountsAsAbsent",
                 fileWithChecksum({"Quarnell Corlinth Configuration File", scrambled("0001"),
                                   scrambled("3.0.5")}),
                 ConfigurationState::Absent},
        // Pairs are taken from the end, so a lone line next to the title is no key.
        ReadCase{"ThreeLinesVersionKeyAloneIsNoPair",
                 fileWithChecksum({"Quarnell Corlinth Configuration File", scrambled("0001")}),
                 ConfigurationState::Valid},
        ReadCase{"OddMiddleEndingInOtherVersion",
                 fileWithChecksum({"Quarnell Corlinth Configuration File", scrambled("Y"),
                                   scrambled("0001"), scrambled("3.0.5")}),
                 ConfigurationState::Absent},
        ReadCase{"OddMiddleEndingInThisVersion",
                 fileWithChecksum({"Quarnell Corlinth Configuration File", scrambled("Y"),
                                   scrambled("0001"), scrambled("3.0.6")}),
                 ConfigurationState::Valid},
        ReadCase{"OddMiddleVersionKeyAloneAtTheTop",
                 fileWithChecksum({"Quarnell Corlinth Configuration File", scrambled("0001"),
                                   scrambled("0002"), scrambled("3.0.5")}),
                 ConfigurationState::Valid},
        ReadCase{"OtherKeysAreIgnored",
                 fileWithChecksum({"Quarnell Corlinth Configuration File", scrambled("0002"),
                                   scrambled("x"), scrambled("0001"), scrambled("3.0.6")}),
                 ConfigurationState::Valid},
        ReadCase{"ThreeLinesNoPair",
                 fileWithChecksum({"Quarnell Corlinth Configuration File", "anything"}),
                 ConfigurationState::Valid},
        ReadCase{"TwoLinesNoPair", fileWithChecksum({"Quarnell Corlinth Configuration File"}),
                 ConfigurationState::Valid},
        ReadCase{"ChangedByte", flipped(configurationFileBytes(), 3),
                 ConfigurationState::BadChecksum},
        ReadCase{"ChangedChecksum",
                 flipped(configurationFileBytes(), configurationFileBytes().size() - 3),
                 ConfigurationState::BadChecksum},
        ReadCase{"ChecksumIsLf", withChecksumChar('\n'), ConfigurationState::BadChecksum},
        ReadCase{"ChecksumIsCr", withChecksumChar('\r'), ConfigurationState::BadChecksum},
        ReadCase{"Empty", "", ConfigurationState::BadChecksum},
        ReadCase{"NoLineEnds", "garbage", ConfigurationState::BadChecksum},
        ReadCase{"Binary", std::string("\0\xff\r\n\x80", 5), ConfigurationState::BadChecksum}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corlinth

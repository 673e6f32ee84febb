#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <vector>

#include "CliRun.h"
#include "WindowReference.h"
#include "core/document/EditorProfile.h"
#include "core/document/MidiFileExport.h"
#include "core/document/RtfWriter.h"
#include "core/document/VersionOneImport.h"
#include "core/products/TextCatalogue.h"
#include "platform/FileService.h"

namespace corlinth {
namespace {

using testing::runCli;

struct Fixture {
    const char* product;
    const char* file;
};

void PrintTo(const Fixture& f, std::ostream* os) {
    *os << f.product << " " << f.file;
}

std::string fixturePath(const char* file) {
    return std::string(CORLINTH_TEST_DATA_DIR) + "/cli/" + file;
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The tool against the window's own calls on the same document: the lines as the editor
// holds them after opening the file, the engine as the transmission window drives it, the
// export as "Generate Standard MIDI File..." writes it.
class CliAgreesWithTheWindow : public ::testing::TestWithParam<Fixture> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        lines = testing::openedLines(fixturePath(GetParam().file));
        sent = testing::windowTransmission(lines, GetParam().product, PlatformMode::Windows);
    }
    QStringList args(const char* command, std::initializer_list<QString> more = {}) const {
        QStringList list{command, "--product", GetParam().product};
        list << q(fixturePath(GetParam().file));
        for (const QString& m : more) {
            list << m;
        }
        return list;
    }
    QString out(const char* name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    std::vector<std::string> lines;
    testing::WindowTransmission sent;
};

TEST_P(CliAgreesWithTheWindow, MessagesStandInTheStepsTheEngineSendsThem) {
    const testing::CliRun run = runCli(args("messages"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, testing::messagesText(sent));
    EXPECT_EQ(run.err, "");
}

TEST_P(CliAgreesWithTheWindow, TheDryRunGivesTheEnginesTimes) {
    const testing::CliRun run = runCli(args("send", {"--dry-run"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, testing::dryRunText(sent));
}

TEST_P(CliAgreesWithTheWindow, TheSyxFileHoldsTheBytesThePortReceives) {
    const testing::CliRun run = runCli(args("export-syx", {out("settings.syx")}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string expected;
    for (const testing::SentMessage& m : sent.messages) {
        expected.append(m.bytes.begin(), m.bytes.end());
    }
    EXPECT_EQ(platform::readFile(out("settings.syx").toStdString()), expected);
}

TEST_P(CliAgreesWithTheWindow, TheStandardMidiFileIsTheWindowsExport) {
    const std::string product = GetParam().product;
    const MidiExportProfile& profile = midiExportProfile(*editorProfile(product));
    const MessageExtractor::LineParser parser = testing::windowParser(product);
    const testing::CliRun run = runCli(args("export-smf", {out("settings.mid")}));
    if (const auto refusal = midiExportRefusal(lines, profile, parser)) {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, std::string(*refusal) + "\n");
        EXPECT_FALSE(QFile::exists(out("settings.mid")));
        return;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Bytes expected = exportMidiFile(lines, profile, parser);
    EXPECT_EQ(platform::readFile(out("settings.mid").toStdString()),
              std::string(expected.begin(), expected.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CliAgreesWithTheWindow,
    ::testing::Values(
        // RTF from a word processor: bold runs, escaped braces, a 1252 character, a System
        // Exclusive message of 146 bytes whose file form has a two-byte length.
        Fixture{"Pirrow", "pirrow-settings.rtf"},
        // Plain text with LF: a short message standing alone between two settings.
        Fixture{"Gavrel", "gavrel-settings.txt"},
        // Plain text with CRLF: a rule unit's document with MIDI Clock, which a file refuses.
        Fixture{"Vantrel", "vantrel-clock.txt"},
        // A rule unit's settings with event lines that hold placeholders.
        Fixture{"Vantrel", "vantrel-rules.txt"},
        // The smaller rule unit: a store entry, a trigger whose note the file closes again,
        // its variable placeholders.
        Fixture{"Sodrin", "sodrin-rules.txt"},
        // RTF with CR, CR LF, U+2029 and a frame mark inside its lines, where the editor
        // breaks them.
        Fixture{"Kelto", "escaped-line-breaks.rtf"}),
    [](const auto& info) {
        std::string name = info.param.file;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

// The rule units' placeholders go out, and are printed, as 00.
TEST(CliMessages, PrintsPlaceholdersAsZero) {
    const testing::CliRun run =
        runCli({"messages", "--product", "Vantrel", q(fixturePath("vantrel-rules.txt"))});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "F0 00 00 50 29 00 F7\n--\nF0 00 00 50 29 10 00 7F F7\n90 00 00\n--\n"
              "F0 00 00 50 29 11 01 F7\nB0 07 00\n");
}

// The window's `importit` followed by Save As: the same document, written the same way, in
// either platform mode (the edit hints and the font differ).
struct ImportFixture {
    const char* product;
    const char* file;
    const char* note;  // one of the old notes, which come below the settings
};

void PrintTo(const ImportFixture& f, std::ostream* os) {
    *os << f.product << " " << f.file;
}

class CliImport : public ::testing::TestWithParam<ImportFixture> {};

TEST_P(CliImport, WritesTheDocumentTheWindowImports) {
    QTemporaryDir dir;
    const std::string in = fixturePath(GetParam().file);
    const std::optional<std::string> file = platform::readFile(in);
    ASSERT_TRUE(file);
    const VersionOneProduct* part = textCatalogue(GetParam().product)->versionOneProduct();
    ASSERT_NE(part, nullptr);
    for (const PlatformMode mode : {PlatformMode::Windows, PlatformMode::Mac}) {
        const QString out = dir.filePath(mode == PlatformMode::Mac ? "mac.rtf" : "windows.rtf");
        QStringList arguments{"import-v1", "--product", GetParam().product, q(in), out};
        if (mode == PlatformMode::Mac) {
            arguments << "--mac-mode";
        }
        const testing::CliRun run = runCli(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;

        const VersionOneImport imported = importVersionOneFile(
            std::span(reinterpret_cast<const Byte*>(file->data()), file->size()), *part, mode);
        ASSERT_TRUE(imported.document) << imported.message;
        const FontSpec font = editorFont(mode);
        EXPECT_EQ(platform::readFile(out.toStdString()),
                  writeRtf(*imported.document, font.family, font.pointSize));
        // The old notes come below the settings, and the hints are the mode's own.
        const std::vector<std::string> lines = testing::openedLines(out.toStdString());
        EXPECT_NE(std::ranges::find(lines, GetParam().note), lines.end());
        EXPECT_GT(std::ranges::count_if(lines,
                                        [&](const std::string& line) {
                                            return line.find(editHintSuffix(mode)) !=
                                                   std::string::npos;
                                        }),
                  1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CliImport,
    ::testing::Values(ImportFixture{"Pirrow", "pirrow-version1.mid", "{ Sustain pedal setup }"},
                      // A note, a Control Change with its threshold, a Program Change list
                      // and the two System Exclusive triggers.
                      ImportFixture{"Tessol", "tessol-version1.mid", "{ Organ swell relay }"}),
    [](const auto& info) { return std::string(info.param.product); });

}  // namespace
}  // namespace corlinth

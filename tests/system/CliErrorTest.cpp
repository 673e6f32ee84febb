/*
 * Runs the command-line tool through runCli and checks its exit status, standard error and
 * standard output. A table pairs bad arguments and failing files with the expected status and
 * first error line. The loop also requires the usage text exactly when the status is 2, and
 * nothing on standard output. Further tests cover an export over a read-only file, which must fail
 * with "Access denied" and keep the old bytes. They also check that importing the tool's own
 * export is refused without writing, and that the help lists every command and option.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "CliRun.h"
#include "platform/FileService.h"

namespace corlinth {
namespace {

using testing::CliRun;
using testing::runCli;

// Builds the path of a file in the "cli" folder under CORLINTH_TEST_DATA_DIR.
QString fixture(const char* file) {
    return QString::fromStdString(std::string(CORLINTH_TEST_DATA_DIR) + "/cli/" + file);
}

std::string firstLine(const std::string& text) {
    // Takes the text up to the first newline, so "a\nUsage" gives "a". With no newline, find
    // returns npos and substr returns the whole text.
    return text.substr(0, text.find('\n'));
}

// One row of the table. An empty message means only that standard error must not be empty.
struct ErrorCase {
    QStringList arguments;
    int exitCode;
    std::string message;  // the first line on standard error
};

// Usage errors give a reason and the short usage text and status 2; failures give the
// program's own message and status 1; neither writes anything to standard output.
TEST(CliErrors, GiveTheRightMessageAndStatus) {
    QTemporaryDir dir;
    // No case creates this file, though several name it as their output; the check after the loop
    // relies on that.
    const QString out = dir.filePath("out.mid");
    const QString pirrow = fixture("pirrow-settings.rtf");
    // Half a megabyte of empty lines: far more lines than any settings document.
    const QString manyLines = dir.filePath("many-lines.txt");
    ASSERT_TRUE(platform::writeFileAtomically(manyLines.toStdString(), std::string(500000, '\n')));
    // Usage errors come first with status 2, then failures with status 1. "Pirow" is misspelled so
    // that it is an unknown product. The Pirrow fixture has 4 steps, so "--from 5" is past its
    // end. The last case writes into a folder that does not exist, so its wording comes from the
    // platform and is not fixed.
    const ErrorCase cases[] = {
        {{}, 2, "corlinth-cli: no command given"},
        {{"transmit", pirrow}, 2, "corlinth-cli: unknown command \"transmit\""},
        {{"messages", pirrow}, 2, "corlinth-cli: messages needs --product NAME"},
        {{"messages", "--product"}, 2, "corlinth-cli: --product needs a value"},
        {{"messages", "--product", "Pirow", pirrow}, 2, "corlinth-cli: Unknown product \"Pirow\"."},
        {{"import-v1", "--product", "Daskin", pirrow, pirrow + ".rtf"},
         2,
         "corlinth-cli: Daskin has no settings document for this command."},
        {{"messages", "--product", "Pirrow", pirrow, out},
         2,
         "corlinth-cli: messages takes one file"},
        {{"export-smf", "--product", "Pirrow", pirrow},
         2,
         "corlinth-cli: export-smf takes an input and an output file"},
        {{"messages", "--port", "1", "--product", "Pirrow", pirrow},
         2,
         "corlinth-cli: messages takes no option \"--port\""},
        {{"ports", "--dry-run=yes"}, 2, "corlinth-cli: ports takes no option \"--dry-run\""},
        {{"send", "--product", "Pirrow", "--dry-run=yes", pirrow},
         2,
         "corlinth-cli: --dry-run takes no value"},
        {{"send", "--product", "Pirrow", "--from", "0", pirrow},
         2,
         "corlinth-cli: --from needs a step number from 1 on, not \"0\""},
        {{"send", "--product", "Pirrow", "--from=2x", pirrow},
         2,
         "corlinth-cli: --from needs a step number from 1 on, not \"2x\""},
        {{"send", "--product", "Pirrow", "--midi-api", "oss", pirrow},
         2,
         "corlinth-cli: --midi-api: unknown MIDI system \"oss\" (alsa or jack)"},
        {{"import-v1", "--product", "Tessol", fixture("pirrow-version1.mid"), out},
         1,
         "Not a valid Tessol file."},
        {{"import-v1", "--product", "Tessol", dir.filePath("missing.mid"), out},
         1,
         "File does not exist."},
        {{"messages", "--product", "Pirrow", manyLines}, 1, "This file is too large to open."},
        {{"import-v1", "--product", "Kelto", pirrow, out},
         2,
         "corlinth-cli: Kelto files of the first version cannot be imported."},
        {{"messages", "--product", "Pirrow", dir.filePath("missing.rtf")},
         1,
         "File does not exist."},
        {{"send", "--product", "Pirrow", "--dry-run", "--from", "5", pirrow},
         1,
         "The document has 4 steps; --from 5 is past its end."},
        {{"export-smf", "--product", "Vantrel", fixture("vantrel-clock.txt"), out},
         1,
         "Cannot generate a Standard MIDI File that contains MIDI Clock events."},
        {{"export-syx", "--product", "Pirrow", pirrow, dir.filePath("no/such/folder/out.syx")},
         1,
         ""},
    };
    for (const ErrorCase& c : cases) {
        const CliRun run = runCli(c.arguments);
        // The joined arguments name the failing case in the test output.
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << shown << "\n" << run.err;
        if (!c.message.empty()) {
            EXPECT_EQ(firstLine(run.err), c.message) << shown;
        } else {
            EXPECT_FALSE(run.err.empty()) << shown;  // the platform's own message
        }
        // Usage text must appear for status 2 and only then, so a status-1 failure that printed
        // usage would fail here.
        EXPECT_EQ(run.err.find("Usage: corlinth-cli") != std::string::npos, c.exitCode == 2)
            << shown;
        EXPECT_EQ(run.out, "") << shown;
    }
    // Every case above failed, so none may have created the output file it named.
    EXPECT_FALSE(QFile::exists(out));
}

TEST(CliErrors, AnExportOverAReadOnlyFileLeavesItAsItWas) {
    QTemporaryDir dir;
    const QString out = dir.filePath("kept.mid");
    ASSERT_TRUE(platform::writeFileAtomically(out.toStdString(), "old"));
    ASSERT_TRUE(platform::setReadOnly(out.toStdString(), true));
    // Both export commands must refuse the same read-only target in the same way.
    for (const char* command : {"export-smf", "export-syx"}) {
        const CliRun run =
            runCli({command, "--product", "Pirrow", fixture("pirrow-settings.rtf"), out});
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_NE(run.err.find("Access denied"), std::string::npos) << run.err;
        EXPECT_EQ(platform::readFile(out.toStdString()), "old");
    }
    // Clears the flag again before the temporary folder is removed.
    ASSERT_TRUE(platform::setReadOnly(out.toStdString(), false));
}

// A file of this program's own export is no version 1 file: the product's part says so in its
// own words, and nothing is written.
TEST(CliErrors, ImportRefusesAFileThatIsNoVersionOneFile) {
    QTemporaryDir dir;
    const QString exported = dir.filePath("export.mid");
    const QString document = dir.filePath("imported.rtf");
    // The export must succeed first so that the import below is handed a real Standard MIDI File.
    ASSERT_EQ(
        runCli({"export-smf", "--product", "Pirrow", fixture("pirrow-settings.rtf"), exported})
            .exitCode,
        0);
    const CliRun run = runCli({"import-v1", "--product", "Pirrow", exported, document});
    EXPECT_EQ(run.exitCode, 1);
    // The whole of standard error is compared, so the refusal carries no usage text and exits with
    // status 1.
    EXPECT_EQ(run.err, "Not a valid Pirrow file.\n");
    EXPECT_FALSE(QFile::exists(document));
}

TEST(CliHelp, ListsEveryCommandAndItsOptions) {
    // "--help" after a command still prints the full help to standard output with status 0.
    const CliRun run = runCli({"messages", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* text :
         {"ports [--midi-api alsa|jack]", "messages --product NAME FILE",
          "export-smf --product NAME FILE OUT.mid", "export-syx --product NAME FILE OUT.syx",
          "import-v1 --product Pirrow|Tessol", "--port NAME_OR_INDEX", "--dry-run", "--from K",
          "--mac-mode", "CORLINTH_MIDI_API", "Exit status"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace corlinth

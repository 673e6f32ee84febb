/*
 * Checks start-up through the ShellRun fixture, which starts and restarts the shell, reads its
 * widgets and timers by name, and can hurry the installation timer. A first run, meaning no
 * config.ini or a damaged one, writes the configuration, waits on InstallTimer while the preparing
 * texts show, and installs the documents read-only. It then shows the tip, and the selection
 * window with its buttons comes only after the tip is closed. Failed writes and too little disk
 * space each bring a warning first, and closing the selection window ends the run.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>

#include "core/app/Configuration.h"
#include "core/app/FixedTexts.h"
#include "core/app/ShellTexts.h"
#include "gui/app/MacMidiWindow.h"
#include "gui/app/QtText.h"
#include "gui/app/ShellFixture.h"

namespace corlinth::gui {
namespace {

using testing::eventually;
using testing::ShellRun;

// True only for a regular file whose owner-write bit is clear, so a missing path or a folder also
// fails and each check proves the document was written.
bool readOnlyFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !(info.permissions() & QFileDevice::WriteOwner);
}

TEST(Startup, FirstRunInstallsThenTheNextRunGoesStraightToTheButtons) {
    ShellRun run;
    run.provideAllResources();
    run.start();
    // The state is read right after start, before the timer has had a chance to write anything.
    EXPECT_EQ(run.selection().configurationState(), ConfigurationState::Absent);

    // The start-up timer writes the configuration and shows the preparing texts.
    ASSERT_TRUE(eventually([&] { return run.timer("InstallTimer")->isActive(); }));
    QFile config(run.configPath());
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    // The configuration already holds its exact bytes while the installation is still waiting, so
    // it is written before any document.
    EXPECT_EQ(config.readAll().toStdString(), configurationFileBytes());
    auto* preparing = qobject_cast<QLabel*>(run.child("PreparingLabel"));
    auto* more = qobject_cast<QLabel*>(run.child("PreparingMoreLabel"));
    ASSERT_NE(preparing, nullptr);
    EXPECT_TRUE(preparing->isVisible());
    EXPECT_EQ(preparing->text(), qt(texts::preparingFirstRun));
    EXPECT_EQ(more->text(), qt(texts::preparingMayTakeAMinute));
    // The buttons stay hidden for as long as the preparing texts show.
    EXPECT_FALSE(run.child("Sodrin")->isVisible());

    // The installation writes every document, read-only, then shows the tip alone.
    run.hurryInstallation();
    ASSERT_TRUE(eventually([&] { return run.messageBox().isVisible(); }));
    EXPECT_EQ(run.messageBox().windowTitle(), qt(texts::informationCaption));
    // The tip text carries CRLF line breaks and the message box holds LF ones, so the expected
    // text is converted before comparing.
    EXPECT_EQ(run.messageBox().text(), qt(tipText()).replace(QStringLiteral("\r\n"), "\n"));
    EXPECT_FALSE(run.selection().isVisible());
    const QString program = run.programFolder();
    EXPECT_TRUE(readOnlyFile(program + "/Pirrow/Example (Sustain message).rtf"));
    EXPECT_TRUE(
        readOnlyFile(program + "/Vantrel/Example 20 (Mapping from CC to NRPN messages).rtf"));
    EXPECT_TRUE(readOnlyFile(program + "/Daskin/Example 3 (Splitting a keyboard).mid"));
    EXPECT_TRUE(readOnlyFile(program + "/Ombrel Corlinth Help.pdf"));
    QFile example(program + "/Hennic/Example (Breath controller message).rtf");
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    // The file's content is compared as well, not just its presence.
    EXPECT_EQ(example.readAll(), QByteArray("HennicExample"));

    // Closing the tip brings the selection window with its buttons.
    run.press("YesButton");
    // The selection window appears only once the tip has been answered.
    EXPECT_TRUE(run.selection().isVisible());
    EXPECT_TRUE(run.child("Sodrin")->isVisible());
    EXPECT_TRUE(run.child("Sodrin")->isEnabled());
    EXPECT_TRUE(run.child("Heading")->isVisible());
    EXPECT_FALSE(preparing->isVisible());

    // The next run finds the file valid and installs nothing.
    run.restart();
    // restart keeps the same folders, so the file written on the first run is read back as Valid.
    EXPECT_EQ(run.selection().configurationState(), ConfigurationState::Valid);
    ASSERT_TRUE(eventually([&] { return run.child("Sodrin")->isVisible(); }));
    EXPECT_FALSE(run.timer("InstallTimer")->isActive());
    EXPECT_FALSE(run.messageBox().isVisible());
    // Focus goes only to an active window, so the focus check applies only when the selection
    // window is active.
    EXPECT_TRUE(run.child("Sodrin")->hasFocus() || !run.selection().isActiveWindow());
}

// A config.ini that a crash, a full disk or another program left damaged is a first run:
// the documents are installed again and the file is written whole.
TEST(Startup, ADamagedConfigurationIsAFirstRun) {
    const std::string valid = configurationFileBytes();
    std::string flipped = valid;
    // The copy keeps the valid length and line breaks, so only a check of the content can reject
    // it.
    flipped[flipped.find("\r\n") + 3] ^= 0x01;  // one bit of the scrambled key
    // The three cases are half a file, one flipped bit, and another format's header. The header is
    // built with an explicit length of 16 because it contains NUL bytes.
    const std::vector<std::string> damaged{
        valid.substr(0, valid.size() / 2),
        flipped,
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
    };
    for (const std::string& bytes : damaged) {
        ShellRun run;
        run.provideAllResources();
        QFile config(run.configPath());
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QByteArray::fromStdString(bytes));
        config.close();
        run.start();
        // A damaged file may report a state other than Absent, so the test asks only that it is
        // not Valid.
        EXPECT_NE(run.selection().configurationState(), ConfigurationState::Valid);
        ASSERT_TRUE(eventually([&] { return run.timer("InstallTimer")->isActive(); }));
        ASSERT_TRUE(config.open(QIODevice::ReadOnly));
        // The damaged bytes are replaced whole by the valid configuration, not patched.
        EXPECT_EQ(config.readAll().toStdString(), valid);
        config.close();
        run.hurryInstallation();
        ASSERT_TRUE(eventually([&] { return run.messageBox().isVisible(); }));
        // The documents are installed again, as on a first run.
        EXPECT_TRUE(
            QFileInfo::exists(run.programFolder() + "/Pirrow/Example (Sustain message).rtf"));
    }
}

}  // namespace
}  // namespace corlinth::gui

namespace corlinth::gui {
namespace {

TEST(Startup, ReportsDocumentsThatCouldNotBeWrittenThenShowsTheTip) {
    testing::ShellRun run;
    run.provideAllResources();
    // With this resource missing, one document cannot be installed.
    QFile::remove(run.resourceFolder() + "/KeltoExample");
    // A folder where the Gavrel example should go makes that file impossible to write.
    QDir(run.programFolder()).mkpath("Gavrel/Example (Channel volume message).rtf");
    run.start();
    ASSERT_TRUE(testing::eventually([&] { return run.timer("InstallTimer")->isActive(); }));
    run.hurryInstallation();
    ASSERT_TRUE(testing::eventually([&] { return run.messageBox().isVisible(); }));

    // A failed installation replaces the usual caption with a warning.
    EXPECT_EQ(run.messageBox().windowTitle(), QStringLiteral("Warning"));
    const QString report = run.messageBox().text();
    EXPECT_TRUE(report.startsWith(qt(texts::installFailed))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Resource KeltoExample not found")));
    // One report names both faults: the missing resource and the file blocked by a folder of the
    // same name.
    EXPECT_TRUE(report.contains(QStringLiteral("Example (Channel volume message).rtf")));
    // Everything else was written all the same.
    EXPECT_TRUE(QFile::exists(run.programFolder() + "/Kelto Corlinth Help.pdf"));
    EXPECT_TRUE(QFile::exists(run.programFolder() + "/Ombrel Corlinth Help.pdf"));

    // The first press dismisses the warning, after which the usual information tip follows.
    run.press("YesButton");
    EXPECT_EQ(run.messageBox().windowTitle(), QStringLiteral("Information"));
    EXPECT_TRUE(run.messageBox().isVisible());
    run.press("YesButton");
    EXPECT_TRUE(run.child("Sodrin")->isVisible());
}

// Without room for it, the first run writes no config.ini but still installs the documents, so
// the next start is a first run again.
TEST(Startup, WithoutDiskSpaceWarnsWritesNoConfigurationAndStillInstalls) {
    testing::ShellRun run;
    run.provideAllResources();
    std::vector<std::string> asked;
    // The query records each folder it is asked about and reports one byte less than the minimum.
    run.freeSpace = [&](const std::string& folder) -> std::uint64_t {
        asked.push_back(folder);
        return configuration::minimumFreeSpace - 1;
    };
    run.start();
    ASSERT_TRUE(testing::eventually([&] { return run.messageBox().isVisible(); }));
    // Free space is asked about exactly once, for the program folder.
    EXPECT_EQ(asked, std::vector<std::string>{run.programFolder().toStdString()});
    EXPECT_EQ(run.messageBox().windowTitle(), qt(texts::warningCaption));
    EXPECT_EQ(run.messageBox().text(), qt(texts::noSpaceWarning));
    // The warning is centred on the selection window, within a pixel to allow for rounding.
    const QPoint centre = run.selection().frameGeometry().center();
    const QPoint boxCentre = run.messageBox().frameGeometry().center();
    EXPECT_LE(std::abs(boxCentre.x() - centre.x()), 1);
    EXPECT_LE(std::abs(boxCentre.y() - centre.y()), 1);
    EXPECT_FALSE(QFileInfo::exists(run.configPath()));
    // The wait for the installation goes on behind the warning.
    EXPECT_TRUE(run.timer("InstallTimer")->isActive());
    EXPECT_TRUE(run.child("PreparingLabel")->isVisible());
    // Dismissing the warning leaves the preparing state as it was.
    run.press("YesButton");
    EXPECT_TRUE(run.child("PreparingLabel")->isVisible());

    run.hurryInstallation();
    ASSERT_TRUE(testing::eventually([&] { return run.messageBox().isVisible(); }));
    EXPECT_EQ(run.messageBox().windowTitle(), qt(texts::informationCaption));
    EXPECT_TRUE(QFileInfo::exists(run.programFolder() + "/Pirrow/Example (Sustain message).rtf"));
    EXPECT_TRUE(QFileInfo::exists(run.programFolder() + "/Ombrel Corlinth Help.pdf"));
    EXPECT_FALSE(QFileInfo::exists(run.configPath()));
    run.press("YesButton");
    EXPECT_TRUE(run.child("Sodrin")->isVisible());

    // With room again, the next start takes the first-run path and now writes the file.
    run.freeSpace = [](const std::string&) -> std::uint64_t {
        // Exactly the minimum counts as enough room.
        return configuration::minimumFreeSpace;
    };
    run.restart();
    // No file was written on the previous run, so this run starts as a first run again.
    EXPECT_EQ(run.selection().configurationState(), ConfigurationState::Absent);
    ASSERT_TRUE(testing::eventually([&] { return run.timer("InstallTimer")->isActive(); }));
    // With enough room, no warning comes before the installation.
    EXPECT_FALSE(run.messageBox().isVisible());
    QFile config(run.configPath());
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    EXPECT_EQ(config.readAll().toStdString(), configurationFileBytes());
}

TEST(Startup, ClosingTheSelectionWindowBeforeAChoiceEndsTheRun) {
    testing::ShellRun run;
    // A valid configuration skips the installation and goes straight to the buttons.
    run.provideValidConfiguration();
    run.start();
    ASSERT_TRUE(testing::eventually([&] { return run.child("Sodrin")->isVisible(); }));
    // The window accepts the close, and the run is ended exactly once.
    EXPECT_TRUE(run.selection().close());
    EXPECT_EQ(run.programEnds, 1);
}

}  // namespace
}  // namespace corlinth::gui

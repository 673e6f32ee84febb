#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "core/app/ProductRegistry.h"
#include "core/document/RtfWriter.h"
#include "core/document/SettingLine.h"
#include "core/products/TextCatalogue.h"
#include "gui/document/DocumentText.h"
#include "gui/document/FileDialogs.h"
#include "gui/document/TextEditorWindow.h"
#include "gui/support/FakeEnvironment.h"
#include "platform/FileService.h"

namespace corlinth::gui {
namespace {

using testing::FakeEnvironment;
using Lines = std::vector<std::string>;

bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A folder the test may mount something on, unmounted again however the test ends.
class MountPoint {
  public:
    explicit MountPoint(QString path) : m_path(std::move(path)) { QDir().mkpath(m_path); }
    ~MountPoint() {
        if (m_mounted) {
            run(QStringLiteral("umount"), {m_path});
        }
    }
    MountPoint(const MountPoint&) = delete;
    MountPoint& operator=(const MountPoint&) = delete;

    // A file system of 64 KiB, which a document of a few thousand settings fills.
    bool mountSmallFileSystem() {
        return m_mounted =
                   run(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", m_path});
    }
    // The folder itself, again, but read-only: the superuser's writes are refused there too.
    bool mountReadOnly() {
        m_mounted = run(QStringLiteral("mount"), {"--bind", m_path, m_path});
        return m_mounted && run(QStringLiteral("mount"), {"-o", "remount,bind,ro", m_path});
    }
    const QString& path() const { return m_path; }

  private:
    QString m_path;
    bool m_mounted = false;
};

// Saving and opening when the file system says no: the musician is told, the file on the disk
// is as it was, and the document in the window is as it was, still waiting to be saved.
class FileFaultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        FileDialogs::clearQueuedAnswers();
        m_env.m_root = m_dir.path();
        m_window = std::make_unique<TextEditorWindow>(m_env, *findProduct("Pirrow"),
                                                      textCatalogue("Pirrow"));
        m_window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->layoutPending(); }, 2000));
    }

    // A document of `settings` settings, opened from a file and then edited.
    void editedDocument(int settings) {
        RichDocument document;
        for (int i = 0; i < settings; ++i) {
            RichLine message;
            message.append(hexLine({0xF0, 0x00, 0x00, 0x50, 0x04, 0x02, static_cast<Byte>(i % 128),
                                    0x7F, 0x00, 0xF7}),
                           true);
            RichLine comment;
            comment.append("{ setting " + std::to_string(i) + " }", false);
            document.lines.push_back(message);
            document.lines.push_back(comment);
        }
        const QString source = m_dir.filePath(QStringLiteral("source.rtf"));
        ASSERT_TRUE(
            platform::writeFileAtomically(source.toStdString(), writeRtf(document, "Tahoma", 9)));
        FileDialogs::queueAnswer(source);
        m_window->openDocument();
        m_window->text()->moveCaretToEnd();
        m_window->text()->insertPlainText(QStringLiteral("\n{ changed }"));
        ASSERT_TRUE(m_window->text()->isModified());
        m_edited = m_window->text()->lines();
    }

    // Save As into `path` fails with a warning and leaves the window's document alone.
    void expectRefusedSave(const QString& path) {
        const std::size_t before = m_env.m_messages.size();
        FileDialogs::queueAnswer(path);
        EXPECT_FALSE(m_window->xsaveas());
        ASSERT_EQ(m_env.m_messages.size(), before + 1);
        EXPECT_EQ(m_env.m_messages.back().kind, FakeEnvironment::Message::Warning);
        EXPECT_FALSE(m_env.m_messages.back().text.isEmpty());
        EXPECT_EQ(m_window->text()->lines(), m_edited);
        EXPECT_TRUE(m_window->text()->isModified());
        EXPECT_EQ(m_window->fileName(), m_dir.filePath(QStringLiteral("source.rtf")));
    }

    QTemporaryDir m_dir;
    FakeEnvironment m_env;
    std::unique_ptr<TextEditorWindow> m_window;
    Lines m_edited;
};

TEST_F(FileFaultTest, SavingToAFullDeviceIsRefused) {
    editedDocument(20);
    const QString link = m_dir.filePath(QStringLiteral("full.rtf"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), link));
    expectRefusedSave(link);
    // The device is still the device, not a file put in its place.
    struct stat device {};
    ASSERT_EQ(stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(FileFaultTest, AFileSystemThatFillsUpKeepsThePreviousFile) {
    MountPoint small(m_dir.filePath(QStringLiteral("small")));
    if (!small.mountSmallFileSystem()) {
        GTEST_SKIP() << "mounting a small file system needs the superuser";
    }
    const QString previous = small.path() + QStringLiteral("/setup.rtf");
    ASSERT_TRUE(platform::writeFileAtomically(previous.toStdString(), "previous setup"));
    editedDocument(3000);  // about 150 KB of RTF
    expectRefusedSave(previous);
    EXPECT_EQ(platform::readFile(previous.toStdString()), "previous setup");
    EXPECT_EQ(QDir(small.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("setup.rtf")});
}

TEST_F(FileFaultTest, AReadOnlyFolderKeepsThePreviousFile) {
    MountPoint folder(m_dir.filePath(QStringLiteral("locked")));
    const QString previous = folder.path() + QStringLiteral("/setup.rtf");
    ASSERT_TRUE(platform::writeFileAtomically(previous.toStdString(), "previous setup"));
    if (geteuid() == 0) {
        if (!folder.mountReadOnly()) {
            GTEST_SKIP() << "the superuser writes into any folder but a read-only mount";
        }
    } else {
        ASSERT_EQ(chmod(folder.path().toLocal8Bit().constData(), 0555), 0);
    }
    editedDocument(20);
    expectRefusedSave(previous);
    expectRefusedSave(folder.path() + QStringLiteral("/new.rtf"));
    EXPECT_EQ(platform::readFile(previous.toStdString()), "previous setup");
    chmod(folder.path().toLocal8Bit().constData(), 0755);
}

TEST_F(FileFaultTest, AVanishedFolderIsReported) {
    editedDocument(20);
    const QString folder = m_dir.filePath(QStringLiteral("usb stick"));
    QDir().mkpath(folder);
    QDir(folder).removeRecursively();
    expectRefusedSave(folder + QStringLiteral("/setup.rtf"));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// 100,000 lines open as they are; a file far beyond any settings document is refused before
// it is read, and the document in the window stays.
TEST_F(FileFaultTest, AHugeDocumentOpensAndAnOversizedFileIsRefused) {
    editedDocument(50000);
    EXPECT_EQ(m_edited.size(), 100001u);
    EXPECT_EQ(m_edited[99998], "F0 00 00 50 04 02 4F 7F 00 F7");

    const QString oversized = m_dir.filePath(QStringLiteral("oversized.rtf"));
    QFile file(oversized);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(50ll * 1024 * 1024));
    file.close();
    FileDialogs::queueAnswer(oversized);
    m_window->openDocument();  // the document has changed: asks first
    m_window->mainjump(Answer::No);
    ASSERT_EQ(m_env.m_messages.size(), 2u);
    EXPECT_EQ(m_env.m_messages.back().text, "This file is too large to open.");
    EXPECT_EQ(m_window->text()->lines(), m_edited);
    EXPECT_EQ(m_window->fileName(), m_dir.filePath(QStringLiteral("source.rtf")));
}

// What is no file is no document: a device or a pipe chosen in the Open dialog is refused at
// once, as the import refuses it, instead of being read without end or waited on.
TEST_F(FileFaultTest, DevicesAndPipesAreNotOpened) {
    editedDocument(20);
    const QString pipe = m_dir.filePath(QStringLiteral("pipe.rtf"));
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    // Should the window open the pipe after all, a writer comes after a while and ends it, so
    // that the test fails instead of waiting for ever.
    std::atomic<bool> done = false;
    std::thread writer([&] {
        for (int i = 0; i < 500 && !done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const int fd = ::open(pipe.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
        }
    });
    for (const QString& path : {QStringLiteral("/dev/zero"), pipe}) {
        const std::size_t before = m_env.m_messages.size();
        FileDialogs::queueAnswer(path);
        m_window->openDocument();  // the document has changed: asks first
        m_window->mainjump(Answer::No);
        ASSERT_EQ(m_env.m_messages.size(), before + 2) << path.toStdString();
        EXPECT_EQ(m_env.m_messages.back().text, "File does not exist.");
        EXPECT_EQ(m_window->text()->lines(), m_edited);
        EXPECT_EQ(m_window->fileName(), m_dir.filePath(QStringLiteral("source.rtf")));
    }
    done = true;
    writer.join();
}

// Reading stops one byte past the limit whatever size the file claims: a device says 0 and
// never ends, a file of the system's own says 0 and holds more.
TEST_F(FileFaultTest, ReadingStopsPastTheLimitWhateverTheSizeSays) {
    std::string error;
    EXPECT_EQ(platform::readFile("/dev/zero", &error, 1000), std::nullopt);
    EXPECT_EQ(error, "File too large.");
    error.clear();
    EXPECT_EQ(platform::readFile("/proc/self/status", &error, 10), std::nullopt);
    EXPECT_EQ(error, "File too large.");
    const std::optional<std::string> status = platform::readFile("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Name:"), std::string::npos);
}

// Within the byte limit a file can still hold millions of lines, or a line longer than any
// setting, which the window would take ages and gigabytes to lay out: such a file is refused
// at once, and the document stays.
TEST_F(FileFaultTest, ADocumentOfTooManyLinesOrTooLongALineIsRefused) {
    editedDocument(20);
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"empty-lines.txt", std::string(4 * 1024 * 1024, '\n')},
        {"paragraphs.rtf", "{\\rtf1 " +
                               [] {
                                   std::string marks;
                                   for (int i = 0; i < 300000; ++i) {
                                       marks += "\\par ";
                                   }
                                   return marks;
                               }() +
                               "}"},
        {"one-line.txt", std::string(16 * 1024 * 1024 - 1, 'F')},
    };
    for (const auto& file : files) {
        const QString path = m_dir.filePath(QString::fromLatin1(file.name));
        ASSERT_TRUE(platform::writeFileAtomically(path.toStdString(), file.bytes));
        const std::size_t before = m_env.m_messages.size();
        QElapsedTimer clock;
        clock.start();
        FileDialogs::queueAnswer(path);
        m_window->openDocument();
        m_window->mainjump(Answer::No);
        ASSERT_EQ(m_env.m_messages.size(), before + 2) << file.name;
        EXPECT_EQ(m_env.m_messages.back().text, "This file is too large to open.");
        EXPECT_LT(clock.elapsed(), 5000) << file.name;
        EXPECT_EQ(m_window->text()->lines(), m_edited);
    }
}

// "Generate Standard MIDI File..." into a place that cannot take the file: the musician is
// told, nothing is left there, and the document is as it was.
TEST_F(FileFaultTest, ExportingIntoAFullOrVanishedPlaceIsReported) {
    editedDocument(20);
    const QString link = m_dir.filePath(QStringLiteral("full.mid"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), link));
    const QString folder = m_dir.filePath(QStringLiteral("usb stick"));
    QDir().mkpath(folder);
    QDir(folder).removeRecursively();
    for (const QString& target : {link, folder + QStringLiteral("/setup.mid")}) {
        const std::size_t before = m_env.m_messages.size();
        m_window->generateMidiFile();
        FileDialogs::queueAnswer(target);
        m_window->mainjump(Answer::Yes);
        ASSERT_TRUE(QTest::qWaitFor([] { return !FileDialogs::hasQueuedAnswers(); }, 3000));
        ASSERT_EQ(m_env.m_messages.size(), before + 2) << target.toStdString();
        EXPECT_EQ(m_env.m_messages.back().kind, FakeEnvironment::Message::Warning);
        EXPECT_EQ(m_window->text()->lines(), m_edited);
        EXPECT_TRUE(m_window->text()->isModified());
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// The export needs room for the whole file before it writes a byte of it.
TEST_F(FileFaultTest, ExportingWithoutRoomForTheFileWritesNothing) {
    editedDocument(20);
    const QString target = m_dir.filePath(QStringLiteral("setup.mid"));
    std::string asked;
    m_env.setFreeSpaceQuery([&](const std::string& path) {
        asked = path;
        return std::uint64_t{10};
    });
    const std::size_t before = m_env.m_messages.size();
    m_window->generateMidiFile();
    FileDialogs::queueAnswer(target);
    m_window->mainjump(Answer::Yes);
    ASSERT_TRUE(QTest::qWaitFor([] { return !FileDialogs::hasQueuedAnswers(); }, 3000));
    m_env.setFreeSpaceQuery(nullptr);
    ASSERT_EQ(m_env.m_messages.size(), before + 2);
    EXPECT_EQ(m_env.m_messages.back().kind, FakeEnvironment::Message::Warning);
    EXPECT_EQ(m_env.m_messages.back().text, QStringLiteral("Not enough disk space."));
    EXPECT_EQ(asked, target.toStdString());
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(m_window->text()->lines(), m_edited);
}

}  // namespace
}  // namespace corlinth::gui

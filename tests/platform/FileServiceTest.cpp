/*
 * Tests the platform file helpers inside a fresh temporary folder per test: whole-file atomic
 * writes, size-limited reads, the read-only flag, folder creation and free-space queries. Each
 * path comes from the fixture, so files land in a folder that QTemporaryDir removes when the test
 * ends. Failing writes must return a non-empty message and leave the old content, or nothing,
 * behind. The cases are a read-only target, a missing folder, and a path naming a device link, a
 * pipe or a folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/FileService.h"

namespace corlinth::platform {
namespace {

class FileServiceTest : public ::testing::Test {
  protected:
    std::string path(const char* name) const {
        // Joins the name under the temporary folder, so "a.rtf" becomes "<tmp>/a.rtf". Subfolders
        // in the name, as in "gone/sub/a.rtf", are not created here.
        return (m_dir.path() + QLatin1Char('/') + QLatin1String(name)).toStdString();
    }
    QTemporaryDir m_dir;
};

TEST_F(FileServiceTest, WritesAndReplacesWholeFiles) {
    const std::string file = path("a.rtf");
    ASSERT_TRUE(writeFileAtomically(file, "first"));
    ASSERT_TRUE(writeFileAtomically(file, "second, longer"));
    EXPECT_EQ(readFile(file), "second, longer");
    // 14 is the byte length of "second, longer", so the file holds the new content and nothing
    // more.
    EXPECT_EQ(fileSize(file), 14u);
}

TEST_F(FileServiceTest, ReadOnlyFileIsNeitherReplacedNorChanged) {
    const std::string file = path("locked.rtf");
    ASSERT_TRUE(writeFileAtomically(file, "keep me"));
    ASSERT_TRUE(setReadOnly(file, true));
    EXPECT_TRUE(isReadOnly(file));
    const FileResult result = writeFileAtomically(file, "lost");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    // The refused write must leave the earlier content in place, not an empty or partly written
    // file.
    EXPECT_EQ(readFile(file), "keep me");
    ASSERT_TRUE(setReadOnly(file, false));
    EXPECT_FALSE(isReadOnly(file));
    EXPECT_TRUE(writeFileAtomically(file, "now"));
}

TEST_F(FileServiceTest, VanishedFolderFailsWithAMessage) {
    const std::string file = path("gone/sub/a.rtf");
    const FileResult result = writeFileAtomically(file, "x");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    // A failed write must not create the missing folders or leave a file behind.
    EXPECT_FALSE(fileExists(file));
}

// A save whose path leads to something other than a file must neither put a file in its place
// nor wait on it.
TEST_F(FileServiceTest, WhatIsNoFileIsNeverReplaced) {
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), QString::fromStdString(path("full"))));
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0644), 0);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path("folder.rtf"))));
    for (const char* name : {"full", "pipe", "folder.rtf"}) {
        const FileResult result = writeFileAtomically(path(name), "settings");
        EXPECT_FALSE(result.ok) << name;
        EXPECT_NE(result.error.find("not a file"), std::string::npos) << result.error;
    }
    struct stat device {};
    ASSERT_EQ(stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
    struct stat pipe {};
    // lstat, unlike stat, looks at the pipe entry itself, so this proves the pipe was not replaced
    // by a regular file.
    ASSERT_EQ(lstat(path("pipe").c_str(), &pipe), 0);
    EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path("folder.rtf"))).isDir());
}

TEST_F(FileServiceTest, ReadRefusesLargeFilesAndMissingOnes) {
    const std::string file = path("big.dat");
    ASSERT_TRUE(writeFileAtomically(file, std::string(100, 'x')));
    std::string error;
    EXPECT_FALSE(readFile(file, &error, 99).has_value());
    // With a limit of 99 the 100-byte file is refused, and with 100 it is accepted, so a file
    // exactly at the limit can be read.
    EXPECT_TRUE(readFile(file, &error, 100).has_value());
    EXPECT_FALSE(readFile(path("missing"), &error).has_value());
    EXPECT_FALSE(error.empty());
}

TEST_F(FileServiceTest, FoldersAndFreeSpace) {
    const std::string folder = path("x/y/z");
    ASSERT_TRUE(makeFolders(folder));
    // The second call finds every folder present and must still succeed.
    ASSERT_TRUE(makeFolders(folder));  // already there is fine
    EXPECT_GT(freeSpace(folder), 0u);
    EXPECT_GT(freeSpace(path("not/yet/there.rtf")), 0u);  // asks the nearest existing parent
}

}  // namespace
}  // namespace corlinth::platform

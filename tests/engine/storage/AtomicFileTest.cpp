/*
 * Checks that a file is replaced whole or not at all, that its previous version is kept as a
 * backup, and that failures are reported by status, reason and trace. Each test has its own
 * temporary folder and an engine whose trace receives the error of a failed write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "tests/TempFolder.h"

using engine::AtomicFile;
using engine::FileStatus;

namespace {

struct AtomicFileTest : ::testing::Test {
    TempFolder dir;
    // Declared after dir because it is built from its path; it is also destroyed first.
    engine::Engine engine{TempFolder::Options(dir.Path())};
};

}  // namespace

TEST_F(AtomicFileTest, WriteMakesTheFolderAndKeepsThePreviousVersion) {
    AtomicFile file(dir / "a/b/data.json", "data.json");
    EXPECT_EQ(file.Read().status, FileStatus::Missing);
    EXPECT_FALSE(file.Exists());

    ASSERT_TRUE(file.Write("one"));
    ASSERT_TRUE(file.Write("two"));
    EXPECT_EQ(file.Read().bytes, "two");
    EXPECT_EQ(file.ReadBackup().bytes, "one");
    EXPECT_FALSE(std::filesystem::exists(file.TempPath()));

    // Remove takes the backup along, so the older version does not outlive the file.
    EXPECT_TRUE(file.Remove());
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(file.ReadBackup().status, FileStatus::Missing);
}

TEST_F(AtomicFileTest, ReadSaysWhatWentWrong) {
    std::filesystem::create_directories(dir / "folder");
    engine::FileRead read = AtomicFile(dir / "folder", "folder").Read();
    EXPECT_EQ(read.status, FileStatus::Unreadable);
    EXPECT_FALSE(read.reason.empty());
    EXPECT_EQ(AtomicFile(dir / "none", "none").Read().status, FileStatus::Missing);
}

TEST_F(AtomicFileTest, FailedWriteLeavesTheOldFileAsItWas) {
    AtomicFile file(dir / "data.json", "data.json");
    ASSERT_TRUE(file.Write("good"));
    // The temporary file's place is taken by a folder, so the new bytes cannot be written.
    std::filesystem::create_directories(file.TempPath() + "/x");
    EXPECT_FALSE(file.Write("new"));
    EXPECT_EQ(file.Read().bytes, "good");
    // The failed write did not get as far as making "good" the backup.
    EXPECT_EQ(file.ReadBackup().status, FileStatus::Missing);
    ASSERT_FALSE(engine.trace().Lines().empty());
    // Searching from position 0 tests the prefix only, leaving the system's own wording open.
    EXPECT_EQ(engine.trace().Lines().back().details.rfind("error data.json: cannot save: ", 0), 0u);
}

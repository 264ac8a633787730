// The stores against a disk that misbehaves: reads that fail or are interrupted, a folder that
// takes no writes or is another copy's, things that are no regular file in a store's place, files
// too large, and stores of very many keys. In every case what was saved before stays on disk.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileCalls.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/storage/SaveFile.h"
#include "tests/TempFolder.h"
#include "tests/engine/TestEngine.h"

using engine::DataFolder;
using engine::Engine;
using engine::FileCalls;
using engine::PreferencesStore;
using engine::SaveFile;

namespace {

const std::string GoodPrefs = R"({"version":1,"values":{"PlayerCoinValue":42}})"
                              "\n";
const std::string OlderPrefs = R"({"version":1,"values":{"PlayerCoinValue":7}})"
                               "\n";
const std::string GoodSave = R"({"version":1,"values":{"CheckOpening":true}})"
                             "\n";

struct StorageFaultsTest : ::testing::Test {
    TempFolder dir;
    std::optional<Engine> engine;

    void Open(std::size_t maxBytes = 8u << 20) {
        engine.reset();
        auto options = TempFolder::Options(dir.Path());
        options.maxStoreFileBytes = maxBytes;
        engine.emplace(options);
    }
    PreferencesStore& Prefs() { return engine->Global<PreferencesStore>(); }
    SaveFile& Save() { return engine->Global<SaveFile>(); }
    FileCalls& Calls() { return engine->Global<FileCalls>(); }
    std::vector<std::string> Notices() { return engine->Global<DataFolder>().TakeNotices(); }
    std::string Read(const std::string& name) { return TempFolder::ReadFile(dir / name); }
    // Takes the folder's lock as another running copy of the game would; its descriptor goes to `fd`.
    void LockAsAnotherGame(int& fd) {
        fd = ::open((dir / DataFolder::LockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    }
    bool LoggedError(const std::string& part) {
        for (const auto& d : TraceDetails(*engine, "log"))
            if (d.rfind("error ", 0) == 0 && d.find(part) != std::string::npos) return true;
        return false;
    }
    // Reads of files whose name ends so fail with `err`.
    void FailReadsOf(const std::string& suffix, int err) {
        auto failing = std::make_shared<std::vector<int>>();
        Calls().open = [suffix, failing](const char* path, int flags, mode_t mode) {
            int fd = ::open(path, flags, mode);
            std::erase(*failing, fd);  // a number freed by a close is reused by the next open
            if (fd >= 0 && std::string_view(path).ends_with(suffix)) failing->push_back(fd);
            return fd;
        };
        Calls().read = [failing, err](int fd, void* buffer, std::size_t count) -> ssize_t {
            for (int f : *failing)
                if (f == fd) {
                    errno = err;
                    return -1;
                }
            return ::read(fd, buffer, count);
        };
    }
};

}  // namespace

// A good file that cannot be read once is neither set aside nor written over: the run goes on with
// the older copy in memory, tells the player, and the next run reads the file again.
TEST_F(StorageFaultsTest, AReadErrorKeepsTheFileAndWritesNothingOverIt) {
    for (int err : {EIO, EMFILE}) {
        SCOPED_TRACE(std::strerror(err));
        dir.Write("prefs.json", GoodPrefs);
        dir.Write("prefs.json.bak", OlderPrefs);
        dir.Write("save.json", GoodSave);
        Open();
        FailReadsOf("/prefs.json", err);
        EXPECT_EQ(Prefs().GetInt("PlayerCoinValue"), 7);
        Prefs().SetInt("PlayerCoinValue", 8);
        EXPECT_FALSE(Prefs().Save());
        EXPECT_TRUE(LoggedError("prefs.json: cannot read the file"));
        EXPECT_EQ(Notices(), std::vector<std::string>{DataFolder::UnreadableNotice});
        // The save file read well and is written as ever.
        EXPECT_TRUE(Save().Save("StageId", 3));

        EXPECT_EQ(Read("prefs.json"), GoodPrefs);
        EXPECT_EQ(Read("prefs.json.bak"), OlderPrefs);
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.corrupt"));
        Open();
        EXPECT_EQ(Prefs().GetInt("PlayerCoinValue"), 42);
        EXPECT_EQ(Save().Load<int>("StageId"), 3);
        std::filesystem::remove(dir / "save.json.bak");
    }
}

TEST_F(StorageFaultsTest, AnInterruptedOpenOrReadIsRetried) {
    dir.Write("save.json", GoodSave);
    Open();
    auto interrupts = std::make_shared<int>(0);
    Calls().open = [interrupts](const char* path, int flags, mode_t mode) {
        if ((*interrupts)++ % 2 == 0) {
            errno = EINTR;
            return -1;
        }
        return ::open(path, flags, mode);
    };
    auto readInterrupted = std::make_shared<bool>(false);
    Calls().read = [readInterrupted](int fd, void* buffer, std::size_t count) -> ssize_t {
        if (!std::exchange(*readInterrupted, true)) {
            errno = EINTR;
            return -1;
        }
        return ::read(fd, buffer, count);
    };
    EXPECT_EQ(Save().Load<bool>("CheckOpening"), true);
    EXPECT_TRUE(Save().Save("StageId", 1));
    EXPECT_TRUE(Notices().empty());
}

// A read-only folder: what is there loads, nothing is written, and the player is told.
TEST_F(StorageFaultsTest, AReadOnlyFolderLoadsWhatIsThereAndSaysSo) {
    dir.Write("prefs.json", GoodPrefs);
    dir.Write("save.json", GoodSave);
    Open();
    // As root a folder's mode bits do not stop writes, so the folder refuses as a read-only mount would.
    Calls().open = [](const char* path, int flags, mode_t mode) {
        if (flags & (O_WRONLY | O_RDWR | O_CREAT)) {
            errno = EROFS;
            return -1;
        }
        return ::open(path, flags, mode);
    };
    EXPECT_EQ(Prefs().GetInt("PlayerCoinValue"), 42);
    EXPECT_EQ(Save().Load<bool>("CheckOpening"), true);
    Prefs().SetInt("PlayerCoinValue", 43);
    EXPECT_FALSE(Prefs().Save());
    EXPECT_FALSE(Save().Save("StageId", 2));
    EXPECT_EQ(Prefs().GetInt("PlayerCoinValue"), 43);  // the run goes on with it in memory
    EXPECT_EQ(Notices(), std::vector<std::string>{DataFolder::ReadOnlyNotice});
    EXPECT_EQ(Read("prefs.json"), GoodPrefs);
    EXPECT_EQ(Read("save.json"), GoodSave);
}

// A pipe or a device in a store's place would block the start or fill the memory; a file over the
// size limit likewise. Each is refused with its reason and left where it is.
TEST_F(StorageFaultsTest, NoRegularFileAndOversizedFilesAreRefused) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "not a regular file"},
        {"a link to /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "not a regular file"},
        {"a file over the limit",
         [](const std::string& p) { TempFolder::WriteFile(p, std::string(4096, ' ')); },
         "larger than the limit of 1024 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir / "prefs.json");
        c.make(dir / "prefs.json");
        dir.Write("prefs.json.bak", OlderPrefs);
        Open(1024);
        EXPECT_EQ(Prefs().GetInt("PlayerCoinValue"), 7);
        EXPECT_TRUE(LoggedError(c.reason));
        EXPECT_FALSE(Prefs().Save());
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir / "prefs.json")));
        EXPECT_EQ(Read("prefs.json.bak"), OlderPrefs);
    }
}

// A dangling link where the file was does not become the kept copy: the good copy stays.
TEST_F(StorageFaultsTest, ADanglingLinkDoesNotReplaceTheKeptCopy) {
    std::filesystem::create_symlink(dir / "nowhere", dir / "save.json");
    dir.Write("save.json.bak", GoodSave);
    Open();
    EXPECT_EQ(Save().Load<bool>("CheckOpening"), true);
    EXPECT_TRUE(Save().Save("StageId", 4));
    EXPECT_EQ(Read("save.json.bak"), GoodSave);
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "save.json"));
    Open();
    EXPECT_EQ(Save().Load<int>("StageId"), 4);
    EXPECT_EQ(Save().Load<bool>("CheckOpening"), true);
}

// A second copy of the game on the same folder reads it but writes nothing, and says why.
TEST_F(StorageFaultsTest, ASecondGameOnTheFolderWritesNothing) {
    dir.Write("prefs.json", GoodPrefs);
    int other = -1;
    ASSERT_NO_FATAL_FAILURE(LockAsAnotherGame(other));
    Open();
    EXPECT_EQ(Prefs().GetInt("PlayerCoinValue"), 42);
    Prefs().SetInt("PlayerCoinValue", 1);
    EXPECT_FALSE(Prefs().Save());
    EXPECT_FALSE(Save().Save("StageId", 5));
    EXPECT_EQ(Notices(), std::vector<std::string>{DataFolder::InUseNotice});
    EXPECT_EQ(Read("prefs.json"), GoodPrefs);
    EXPECT_FALSE(std::filesystem::exists(dir / "save.json"));

    ::close(other);  // the first game quits
    Open();
    Prefs().SetInt("PlayerCoinValue", 2);
    EXPECT_TRUE(Prefs().Save());
}

// Nor does it call saved a value the file already holds: the folder is not this run's to vouch for.
TEST_F(StorageFaultsTest, ASecondGameSavingWhatTheFileHoldsIsRefusedToo) {
    dir.Write("save.json", GoodSave);
    int other = -1;
    ASSERT_NO_FATAL_FAILURE(LockAsAnotherGame(other));
    Open();
    EXPECT_FALSE(Save().Save("CheckOpening", true));
    ::close(other);
}

// Bad files set aside in two runs are both kept.
TEST_F(StorageFaultsTest, ASetAsideFileNeverReplacesAnEarlierOne) {
    for (const char* bad : {"{first", "{second"}) {
        dir.Write("save.json", bad);
        Open();
        EXPECT_FALSE(Save().Exists("CheckOpening"));
    }
    EXPECT_EQ(Read("save.json.corrupt"), "{first");
    EXPECT_EQ(Read("save.json.corrupt.2"), "{second");
}

// A failed save is told once, and the next save point tries again.
TEST_F(StorageFaultsTest, AFailedSaveIsToldOnceAndRetried) {
    Open();
    Prefs().SetInt("PlayerCoinValue", 11);
    std::filesystem::create_directory(dir / "prefs.json.tmp");  // the temporary file cannot be made
    EXPECT_FALSE(Prefs().Save());
    EXPECT_FALSE(Prefs().Save());
    EXPECT_EQ(Notices(), std::vector<std::string>{DataFolder::SaveFailedNotice});
    std::filesystem::remove(dir / "prefs.json.tmp");
    EXPECT_TRUE(Prefs().Save());
    Open();
    EXPECT_EQ(Prefs().GetInt("PlayerCoinValue"), 11);
}

// Loading is linear in the number of keys; the bound is generous for the sanitizers, the speed
// itself is the benchmark's.
TEST_F(StorageFaultsTest, AHundredThousandKeysLoadQuicklyInOrder) {
    std::string save = R"({"version":1,"values":{)", prefs = save;
    for (int i = 0; i < 100000; ++i) {
        std::string sep = i ? "," : "";
        save += sep + "\"K" + std::to_string(99999 - i) + "\":" + std::to_string(i);
        prefs += sep + "\"K" + std::to_string(i) + "\":" + std::to_string(i);
    }
    save += "}}\n";
    prefs += "}}\n";
    dir.Write("save.json", save);
    dir.Write("prefs.json", prefs);
    Open();
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Save().Load<int>("K0"), 99999);
    EXPECT_EQ(Prefs().GetInt("K99999"), 99999);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // Kept in the order they were saved.
    EXPECT_EQ(SaveFile::Serialize(*SaveFile::Parse(save, nullptr)), save);
    EXPECT_TRUE(Save().Save("K5", -1));
    Open();
    EXPECT_EQ(Save().Load<int>("K5"), -1);
    EXPECT_EQ(Read("save.json").size(), save.size() - 3);  // "99994" became "-1"
}

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/storage/SaveFile.h"
#include "tests/TempFolder.h"

extern char** environ;

namespace {

// veru-crash-writer on a data folder, its output read through a pipe.
class Writer {
public:
    explicit Writer(const std::string& dataDir) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::string program = VERU_CRASH_WRITER;
        char* args[] = {program.data(), const_cast<char*>(dataDir.c_str()), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, args, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~Writer() {
        if (pid_ > 0 && !reaped_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
    }

    bool Started() const { return pid_ > 0 && out_ >= 0; }

    // Reads until the writer has printed that many lines (the first, "ready N", says it has loaded
    // its files); false after the timeout or when it has ended.
    bool WaitLines(int lines, std::chrono::milliseconds timeout) {
        auto until = std::chrono::steady_clock::now() + timeout;
        while (std::count(text_.begin(), text_.end(), '\n') < lines) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            pollfd p{out_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            if (!ReadSome()) return false;
        }
        return text_.rfind("ready ", 0) == 0;
    }

    // Kills it and reads what it printed to the end. True when SIGKILL ended it (not an exit of its own).
    bool Kill() {
        ::kill(pid_, SIGKILL);
        while (ReadSome()) {
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        reaped_ = true;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // The counter it found on disk ("ready N"), and the counter it printed last, which both files
    // hold (none when it printed none).
    int ReadyCounter() const { return std::stoi(text_.substr(6)); }
    std::optional<int> LastFlushed() const {
        std::istringstream in(text_);
        std::string line;
        std::getline(in, line);
        std::optional<int> last;
        while (std::getline(in, line))
            if (!in.eof() && !line.empty()) last = std::stoi(line);
        return last;
    }

private:
    bool ReadSome() {
        char buffer[4096];
        ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n <= 0) return false;
        text_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    bool reaped_ = false;
    std::string text_;
};

struct Loaded {
    int prefsCounter = -1, coins = -1;
    std::string padding;
    std::optional<int> saveCounter, stage;
    std::vector<std::string> unrecovered;  // error lines about a file its kept copy did not make good
};

// What a new run of the game finds in the folder.
Loaded LoadAfterKill(const std::string& dataDir) {
    engine::Engine engine(TempFolder::Options(dataDir));
    Loaded l;
    auto& prefs = engine.Global<engine::PreferencesStore>();
    l.prefsCounter = prefs.GetInt("counter", -1);
    l.coins = prefs.GetInt("coins", -1);
    l.padding = prefs.GetString("padding");
    auto& save = engine.Global<engine::SaveFile>();
    l.saveCounter = save.Load<int>("counter");
    l.stage = save.Load<int>("stage");
    const auto& lines = engine.trace().Lines();
    for (const auto& e : lines) {
        if (e.kind != "log" || e.details.rfind("error ", 0) != 0) continue;
        std::string file = e.details.substr(6, e.details.find(':') - 6);
        bool recovered = false;
        for (const auto& w : lines)
            recovered = recovered || (w.details.rfind("warning " + file + ": ", 0) == 0 &&
                                      w.details.find("using the previous copy") != std::string::npos);
        if (!recovered) l.unrecovered.push_back(e.details);
    }
    return l;
}

}  // namespace

// The game is killed at random moments while it writes its preferences and its save file. Each
// time, a new run must load both files, and find at least the progress the killed one had reported
// as written, each store whole (its keys from one and the same round).
TEST(CrashSafetyTest, AKillAtAnyMomentLosesNoProgressThatWasSaved) {
    TempFolder dir;
    {
        // A profile saved once: before that there is nothing to lose.
        Writer first(dir.Path());
        ASSERT_TRUE(first.Started());
        ASSERT_TRUE(first.WaitLines(2, std::chrono::seconds(20)));
    }
    std::mt19937 rng(20260105);
    constexpr int Kills = 40;
    int lastFlushed = 1;
    // A slow or loaded machine writes fewer rounds between kills; it is killed more often then,
    // until enough rounds were written for the kills to mean something.
    for (int k = 0; k < Kills || (lastFlushed < Kills / 4 && k < Kills * 5); ++k) {
        int delayMs = std::uniform_int_distribution<int>(0, 50)(rng);
        SCOPED_TRACE("kill " + std::to_string(k + 1) + " after " + std::to_string(delayMs) + " ms");
        Writer writer(dir.Path());
        ASSERT_TRUE(writer.Started());
        ASSERT_TRUE(writer.WaitLines(1, std::chrono::seconds(20)));
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ASSERT_TRUE(writer.Kill()) << "the writer ended by itself";
        ASSERT_GE(writer.ReadyCounter(), lastFlushed) << "the writer started from less than was saved";
        int flushed = writer.LastFlushed().value_or(lastFlushed);
        lastFlushed = flushed;

        Loaded l = LoadAfterKill(dir.Path());
        EXPECT_TRUE(l.unrecovered.empty()) << l.unrecovered.front();
        // Preferences: one Save writes every key, so they agree; at most the round after the
        // last report made it to disk.
        EXPECT_GE(l.prefsCounter, flushed);
        EXPECT_LE(l.prefsCounter, std::max(flushed, writer.ReadyCounter()) + 1);
        EXPECT_EQ(l.coins, l.prefsCounter * 3);
        EXPECT_EQ(l.padding.size(), 2048u + l.prefsCounter % 1024);
        // The save file is written key by key after the preferences: the counter first, then the
        // stage of that round, so the stage may lag the counter but never the last report.
        ASSERT_TRUE(l.saveCounter && l.stage);
        EXPECT_GE(*l.saveCounter, flushed);
        EXPECT_LE(*l.saveCounter, l.prefsCounter);
        EXPECT_EQ(*l.stage % 7, 0);
        EXPECT_GE(*l.stage, flushed * 7);
        EXPECT_LE(*l.stage, *l.saveCounter * 7);
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GE(lastFlushed, Kills / 4) << "too few rounds were written for the kills to mean much";
}

#pragma once

#include <set>
#include <string>
#include <vector>

namespace engine {

// The data folder of one run, as the stores see it. The first store to write takes the folder for
// this copy of the game through a lock file, so that a second copy started on the same folder
// reads what is there but writes nothing over the first. It also collects what the player must be
// told about their progress (it cannot be kept, a save failed), which the game shows on screen.
// Reached as Engine::Current().Global<DataFolder>().
class DataFolder {
public:
    static constexpr const char* LockFileName = ".lock";

    DataFolder() = default;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    // Whether the stores may write: the folder exists or can be made, takes writes and is not in use
    // by another copy of the game. Settled at the first call; a refusal is logged and told once.
    bool Writable();

    // A line for the player, shown once however often it is told in a run.
    void Tell(const std::string& text);
    // What was told since the last call, oldest first.
    std::vector<std::string> TakeNotices();

    // The texts the player sees.
    static constexpr const char* ReadOnlyNotice = "Progress cannot be saved: the data folder is read-only.";
    static constexpr const char* InUseNotice = "Progress cannot be saved: the game is open twice.";
    static constexpr const char* UnreadableNotice =
        "Progress cannot be saved: a saved file could not be read.";
    static constexpr const char* SaveFailedNotice = "Progress could not be saved; it is tried again later.";

private:
    bool settled_ = false;
    bool writable_ = false;
    int lockFd_ = -1;
    std::set<std::string> told_;
    std::vector<std::string> pending_;
};

}  // namespace engine

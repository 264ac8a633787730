/*
 * Decides once per run whether the stores may write to the data folder, and queues the lines the
 * player has to see. Writable creates the folder, opens the lock file and takes an exclusive flock
 * on it. That descriptor stays open in lockFd_ until the destructor, which is how the folder stays
 * claimed. Refusals go to the log and through Tell, and TakeNotices hands the queue over.
 */
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/FileCalls.h"

namespace engine {

DataFolder::~DataFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);  // closing the file releases the lock
}

bool DataFolder::Writable() {
    if (settled_) return writable_;
    // Set before the attempt, so a refusal is final too: later calls return false without trying
    // or logging again.
    settled_ = true;
    const std::string lockPath = Engine::Current().DataPath(LockFileName);
    const std::string folder = std::filesystem::path(lockPath).parent_path().string();
    std::error_code ec;
    // The error is not looked at here: if the folder could not be made, the open below fails and
    // reports why.
    std::filesystem::create_directories(folder, ec);
    int fd = -1;
    do {
        fd = Engine::Current().Global<FileCalls>().open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        Log::Error("Data folder " + folder + ": cannot write there (" + std::strerror(errno) +
                   "); progress is not saved in this run");
        Tell(ReadOnlyNotice);
        return false;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Kept before close, which may change errno.
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            Log::Error("Data folder " + folder +
                       ": in use by another copy of the game; progress is not saved in this run");
            Tell(InUseNotice);
        } else {
            Log::Error("Data folder " + folder + ": cannot lock " + LockFileName + " (" + std::strerror(err) +
                       "); progress is not saved in this run");
            Tell(ReadOnlyNotice);
        }
        return false;
    }
    lockFd_ = fd;
    writable_ = true;
    return true;
}

void DataFolder::Tell(const std::string& text) {
    // TakeNotices empties pending_ but not told_, so a line already shown is not queued again.
    if (told_.insert(text).second) pending_.push_back(text);
}

std::vector<std::string> DataFolder::TakeNotices() {
    return std::exchange(pending_, {});
}

}  // namespace engine

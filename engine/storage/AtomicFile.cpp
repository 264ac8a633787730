#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileCalls.h"

namespace engine {

namespace {

std::string ErrnoText(int err) {
    return std::strerror(err);
}

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the renames in the folder durable; a folder that cannot be synced is not worth failing a
// save for, since the renames themselves have already happened.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool PathExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The path itself (not what a link there points to) is a regular file.
bool IsRegularFile(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

AtomicFile::AtomicFile(std::string path, std::string label)
    : path_(std::move(path)), label_(std::move(label)) {}

FileRead AtomicFile::ReadPath(const std::string& path) const {
    FileRead result;
    auto unreadable = [&result](std::string why) {
        result.status = FileStatus::Unreadable;
        result.reason = std::move(why);
        result.bytes.clear();
        return result;
    };
    Engine& engine = Engine::Current();
    const FileCalls& calls = engine.Global<FileCalls>();
    const std::size_t limit = engine.options().maxStoreFileBytes;
    // Non-blocking, so that a pipe put in the file's place cannot hold up the start.
    int fd;
    do {
        fd = calls.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        int err = errno;
        // A folder on the way that is missing or is not a folder means there is no file.
        if (err == ENOENT || err == ENOTDIR) {
            result.status = FileStatus::Missing;
            result.reason = ErrnoText(err);
            return result;
        }
        return unreadable(ErrnoText(err));
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return unreadable(ErrnoText(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return unreadable("not a regular file");
    }
    auto tooLarge = [&] {
        return unreadable("larger than the limit of " + std::to_string(limit) + " bytes");
    };
    if (static_cast<std::uint64_t>(st.st_size) > limit) {
        ::close(fd);
        return tooLarge();
    }
    char buffer[8192];
    for (;;) {
        ssize_t n = calls.read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return unreadable(ErrnoText(err));
        }
        if (n == 0) break;
        result.bytes.append(buffer, static_cast<std::size_t>(n));
        if (result.bytes.size() > limit) {  // grew while being read
            ::close(fd);
            return tooLarge();
        }
    }
    ::close(fd);
    result.status = FileStatus::Ok;
    return result;
}

FileRead AtomicFile::Read() const {
    return ReadPath(path_);
}

FileRead AtomicFile::ReadBackup() const {
    return ReadPath(BackupPath());
}

bool AtomicFile::Exists() const {
    return PathExists(path_) || PathExists(BackupPath());
}

bool AtomicFile::Write(std::string_view bytes) {
    DataFolder& dataFolder = Engine::Current().Global<DataFolder>();
    if (!dataFolder.Writable()) return false;  // said once, when the folder was refused
    auto fail = [this, &dataFolder](const std::string& what, int err) {
        Log::Error(label_ + ": cannot save: " + what + ": " + ErrnoText(err));
        dataFolder.Tell(DataFolder::SaveFailedNotice);
        return false;
    };
    std::filesystem::path folderPath = std::filesystem::path(path_).parent_path();
    std::string folder = folderPath.empty() ? std::string(".") : folderPath.string();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error(label_ + ": cannot save: cannot create the folder " + folder + ": " + ec.message());
        dataFolder.Tell(DataFolder::SaveFailedNotice);
        return false;
    }

    std::string temp = TempPath();
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + FileName(temp), errno);
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail("cannot write " + FileName(temp), err);
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return fail("cannot write " + FileName(temp), err);
    }

    // The current file becomes the kept copy. Between the two renames only the copy exists, and
    // loading falls back to it. Anything else in the file's place (a dangling link) is no copy
    // worth keeping and must not replace the good one: the new file simply takes its place.
    std::string backup = BackupPath();
    bool hadMain = IsRegularFile(path_);
    if (hadMain && ::rename(path_.c_str(), backup.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return fail("cannot keep the previous copy as " + FileName(backup), err);
    }
    if (::rename(temp.c_str(), path_.c_str()) != 0) {
        int err = errno;
        if (hadMain) ::rename(backup.c_str(), path_.c_str());
        ::unlink(temp.c_str());
        return fail("cannot replace the file", err);
    }
    SyncFolder(folder);
    return true;
}

void AtomicFile::SetAside(const std::string& why) {
    // A bad file is evidence; an earlier one set aside is never replaced by a later one.
    std::string aside;
    for (int n = 1; n < 1000; ++n) {
        std::string candidate = CorruptPath() + (n == 1 ? std::string() : "." + std::to_string(n));
        if (!PathExists(candidate)) {
            aside = std::move(candidate);
            break;
        }
    }
    if (aside.empty() || ::rename(path_.c_str(), aside.c_str()) != 0) {
        int err = aside.empty() ? EEXIST : errno;
        Log::Error(label_ + ": " + why + "; cannot set the bad file aside as " +
                   FileName(aside.empty() ? CorruptPath() : aside) + ": " + ErrnoText(err));
        // A bad file left in place would become the kept copy at the next save.
        if (::unlink(path_.c_str()) != 0 && errno != ENOENT)
            Log::Error(label_ + ": cannot remove the bad file: " + ErrnoText(errno));
        return;
    }
    Log::Error(label_ + ": " + why + "; set aside as " + FileName(aside));
}

LoadResult AtomicFile::Load(const Acceptor& accept) {
    LoadResult result;
    DataFolder& dataFolder = Engine::Current().Global<DataFolder>();
    // The folder is taken (or found unusable, and the player told) as the first store loads, so
    // that a second copy of the game says so at its start rather than at its first save.
    dataFolder.Writable();
    auto keep = [&](const std::string& which, const std::string& why) {
        Log::Error(label_ + ": cannot read " + which + ": " + why +
                   "; it is kept as it is and nothing is saved over it in this run");
        dataFolder.Tell(DataFolder::UnreadableNotice);
        result.fileKept = true;
    };
    FileRead main = Read();
    std::string reason;
    if (main.status == FileStatus::Ok) {
        if (accept(main.bytes, &reason)) {
            result.source = LoadSource::Main;
            return result;
        }
        // Another copy of the game owns a folder this run may not write; its files stay as they are.
        if (dataFolder.Writable())
            SetAside(reason);
        else
            Log::Error(label_ + ": " + reason + "; left in place");
    } else if (main.status == FileStatus::Unreadable) {
        keep("the file", main.reason);
    }

    FileRead backup = ReadBackup();
    std::string backupName = FileName(BackupPath());
    if (backup.status == FileStatus::Missing) {
        result.source = main.status == FileStatus::Missing ? LoadSource::Nothing : LoadSource::Defaults;
        return result;
    }
    if (backup.status == FileStatus::Unreadable) {
        keep("the previous copy " + backupName, backup.reason);
        result.source = LoadSource::Defaults;
        return result;
    }
    reason.clear();
    if (!accept(backup.bytes, &reason)) {
        Log::Error(label_ + ": the previous copy " + backupName + " is bad too: " + reason +
                   "; using defaults");
        result.source = LoadSource::Defaults;
        return result;
    }
    if (main.status == FileStatus::Missing)
        Log::Warning(label_ + ": missing; using the previous copy " + backupName);
    else
        Log::Warning(label_ + ": using the previous copy " + backupName);
    result.source = LoadSource::Backup;
    return result;
}

bool AtomicFile::Remove() {
    if (!Engine::Current().Global<DataFolder>().Writable()) return false;
    bool ok = true;
    for (const std::string& p : {path_, BackupPath(), TempPath()}) {
        if (::unlink(p.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) {
            Log::Error(label_ + ": cannot remove " + FileName(p) + ": " + ErrnoText(errno));
            ok = false;
        }
    }
    if (ok) SyncFolder(std::filesystem::path(path_).parent_path().string());
    return ok;
}

}  // namespace engine

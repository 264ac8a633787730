#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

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

}  // namespace

AtomicFile::AtomicFile(std::string path, std::string label)
    : path_(std::move(path)), label_(std::move(label)) {}

FileRead AtomicFile::ReadPath(const std::string& path) {
    FileRead result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        // A folder on the way that is missing or is not a folder means there is no file.
        result.status = err == ENOENT || err == ENOTDIR ? FileStatus::Missing : FileStatus::Unreadable;
        result.reason = ErrnoText(err);
        return result;
    }
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            result.status = FileStatus::Unreadable;
            result.reason = ErrnoText(err);
            result.bytes.clear();
            return result;
        }
        if (n == 0) break;
        result.bytes.append(buffer, static_cast<std::size_t>(n));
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
    auto fail = [this](const std::string& what, int err) {
        Log::Error(label_ + ": cannot save: " + what + ": " + ErrnoText(err));
        return false;
    };
    std::filesystem::path folderPath = std::filesystem::path(path_).parent_path();
    std::string folder = folderPath.empty() ? std::string(".") : folderPath.string();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error(label_ + ": cannot save: cannot create the folder " + folder + ": " + ec.message());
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
    // loading falls back to it.
    std::string backup = BackupPath();
    bool hadMain = PathExists(path_);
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

void AtomicFile::SetAside() {
    std::string aside = CorruptPath();
    if (::rename(path_.c_str(), aside.c_str()) != 0) {
        int err = errno;
        Log::Error(label_ + ": cannot set the bad file aside as " + FileName(aside) + ": " + ErrnoText(err));
        // A bad file left in place would become the kept copy at the next save.
        if (::unlink(path_.c_str()) != 0 && errno != ENOENT)
            Log::Error(label_ + ": cannot remove the bad file: " + ErrnoText(errno));
    }
}

LoadSource AtomicFile::Load(const Acceptor& accept) {
    FileRead main = Read();
    std::string reason;
    if (main.status == FileStatus::Ok) {
        if (accept(main.bytes, &reason)) return LoadSource::Main;
        Log::Error(label_ + ": " + reason + "; set aside as " + FileName(CorruptPath()));
        SetAside();
    } else if (main.status == FileStatus::Unreadable) {
        Log::Error(label_ + ": cannot read: " + main.reason + "; set aside as " + FileName(CorruptPath()));
        SetAside();
    }

    FileRead backup = ReadBackup();
    if (backup.status == FileStatus::Missing)
        return main.status == FileStatus::Missing ? LoadSource::Nothing : LoadSource::Defaults;
    std::string backupName = FileName(BackupPath());
    if (backup.status == FileStatus::Unreadable) {
        Log::Error(label_ + ": cannot read the previous copy " + backupName + ": " + backup.reason +
                   "; using defaults");
        return LoadSource::Defaults;
    }
    reason.clear();
    if (!accept(backup.bytes, &reason)) {
        Log::Error(label_ + ": the previous copy " + backupName + " is bad too: " + reason +
                   "; using defaults");
        return LoadSource::Defaults;
    }
    if (main.status == FileStatus::Missing)
        Log::Warning(label_ + ": missing; using the previous copy " + backupName);
    else
        Log::Warning(label_ + ": using the previous copy " + backupName);
    return LoadSource::Backup;
}

bool AtomicFile::Remove() {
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

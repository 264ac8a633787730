#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class FileStatus { Ok, Missing, Unreadable };

struct FileRead {
    FileStatus status = FileStatus::Missing;
    std::string bytes;
    std::string reason;  // why it could not be read; empty when it was
};

// Where the state of a store came from when it was loaded.
enum class LoadSource {
    Nothing,   // no file on disk: a fresh profile
    Main,      // the file itself
    Backup,    // the copy kept beside it, the file being absent or bad
    Defaults,  // neither the file nor its copy could be used
};

struct LoadResult {
    LoadSource source = LoadSource::Nothing;
    // The file or its copy is on disk but could not be read (a read error, not a regular file, too
    // large): it is left as it is, and the store writes nothing over it in this run.
    bool fileKept = false;
};

// A small file replaced as a whole and never left half-written: the bytes go to "<name>.tmp",
// are synced, and the temporary file is renamed over the target. The previous version is kept as
// "<name>.bak", so a kill at any moment leaves at least one good copy. Nothing is written unless
// the data folder is this run's (DataFolder); a failed write is told to the player.
class AtomicFile {
public:
    // `label` names the file in log lines (the path relative to the data folder).
    AtomicFile(std::string path, std::string label);

    const std::string& Path() const { return path_; }
    std::string BackupPath() const { return path_ + ".bak"; }
    std::string TempPath() const { return path_ + ".tmp"; }
    std::string CorruptPath() const { return path_ + ".corrupt"; }

    FileRead Read() const;
    FileRead ReadBackup() const;
    // Whether the file or its kept copy is on disk.
    bool Exists() const;

    // Creates the folder when missing. On failure the reason is logged, nothing on disk changes
    // and false is returned.
    bool Write(std::string_view bytes);

    // Loads the file through `accept`, which parses the bytes and takes them when they are good
    // (else fills its reason). A file that was read but is bad is logged and set aside as
    // "<name>.corrupt" (".corrupt.2" and on when that is taken), and the kept copy is tried next.
    // One that could not be read is logged, left in place and reported as kept.
    using Acceptor = std::function<bool(std::string_view bytes, std::string* reason)>;
    LoadResult Load(const Acceptor& accept);

    // Removes the file, its copy and any temporary file; false (and logged) when one stays.
    bool Remove();

private:
    FileRead ReadPath(const std::string& path) const;
    // Logs why the file is bad and renames it to a free "<name>.corrupt[.N]".
    void SetAside(const std::string& why);

    std::string path_;
    std::string label_;
};

}  // namespace engine

#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace veru {

// A fresh writable folder for one run of the game, removed with everything in it afterwards.
// `dir` stays empty when the folder could not be made.
struct TempProfile {
    std::filesystem::path dir;
    TempProfile() {
        std::string pattern = (Base() / "veru-play-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) dir = made;
    }
    ~TempProfile() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    TempProfile(const TempProfile&) = delete;
    TempProfile& operator=(const TempProfile&) = delete;

    // The game syncs every save to disk, which on a disk costs about a millisecond a write and is
    // worth nothing for a profile thrown away after the run: profiles live in memory (/dev/shm)
    // where there is such a folder, unless TMPDIR names another place.
    static std::filesystem::path Base() {
        if (!getenv("TMPDIR") && access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
        return std::filesystem::temp_directory_path();
    }
};

}  // namespace veru

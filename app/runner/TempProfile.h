#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace veru {

// A fresh writable folder for one run of the game, removed with everything in it afterwards.
// `dir` stays empty when the folder could not be made.
struct TempProfile {
    std::filesystem::path dir;
    TempProfile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "veru-play-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) dir = made;
    }
    ~TempProfile() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    TempProfile(const TempProfile&) = delete;
    TempProfile& operator=(const TempProfile&) = delete;
};

}  // namespace veru

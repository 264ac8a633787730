/*
 * Reads the command line into options and settles which folders the game uses. Parse records what
 * was given without looking at the disk; the two Resolve methods do that later, going from the
 * explicit choice to the defaults. They differ on failure: a named asset folder that is missing is
 * an error, while an unusable data folder gives way to a temporary one with a message on stderr.
 */
#include "app/window/WindowOptions.h"

#include <SDL.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace veru::window {

namespace {

namespace fs = std::filesystem;

// The overload with an error code does not throw for a path that is missing or cannot be read; the
// answer is then false.
bool IsDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// Whether a file can be made in the folder (making the folder first).
bool Writable(const fs::path& dir, std::string& reason) {
    std::error_code ec;
    // The outcome is judged by whether the folder is there, since it may well have existed before;
    // ec only supplies the reason.
    fs::create_directories(dir, ec);
    if (!IsDir(dir)) {
        reason = ec ? ec.message() : "not a folder";
        return false;
    }
    // Writing a real file also catches what permissions alone do not show, such as a read-only
    // disk.
    fs::path probe = dir / ".veru-write-test";
    {
        std::ofstream out(probe);
        if (!(out << "ok")) {
            reason = "cannot write files there";
            return false;
        }
    }
    // The stream's scope has ended, so the file is closed before it is removed. A failed removal
    // does not change the answer.
    fs::remove(probe, ec);
    return true;
}

std::string ProgramDir() {
    // SDL allocates this string and the caller must free it, hence the copy. An empty result means
    // SDL could not tell the folder.
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string dir = base;
    SDL_free(base);
    return dir;
}

}  // namespace

const char* WindowOptions::Usage() {
    return "usage: veru [--data DIR] [--assets DIR] [--stage ID] [--trace FILE]\n"
           "            [--screenshot FILE [--after SECONDS]] [--script FILE] [--stats]\n"
           "Opens the game window at the title.\n"
           "  --data DIR         folder for the preferences and the save file ($VERU_DATA_DIR)\n"
           "  --assets DIR       the game data (default: found beside the program)\n"
           "  --stage ID         go to that stage after the title starts\n"
           "  --trace FILE       write the event trace there\n"
           "  --screenshot FILE  no window: play SECONDS of game time, write a PNG of the screen, exit\n"
           "  --stats            at exit, print the time to the first frame, frame and draw times (the "
           "worst\n"
           "                     frame of a scene switch, and of each switch by the scene it loaded), the "
           "CPU\n"
           "                     share and peak memory\n"
           "  --script FILE      timed input, one \"SECONDS press|move|release|click X Y\", \"SECONDS size W "
           "H\"\n"
           "                     (window pixels), \"SECONDS back|blur|focus|close\" a line\n";
}

std::optional<WindowOptions> WindowOptions::Parse(int argc, char** argv, std::string& error) {
    WindowOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. On the last argument it sets the error instead.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--data") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetDir)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--trace") {
            if (!value(o.trace)) return std::nullopt;
        } else if (a == "--after" || a == "--stage") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            if (a == "--after") {
                o.after = std::strtod(v.c_str(), &end);
                // The parser stops at the first character that is not part of a number, so "5s"
                // leaves end at the "s" and is refused. Empty text leaves end at the terminator
                // and needs its own test.
                if (v.empty() || *end || o.after < 0)
                    error = "--after needs a number of seconds, not \"" + v + "\"";
            } else {
                long id = std::strtol(v.c_str(), &end, 10);
                if (v.empty() || *end) error = "--stage needs a stage id, not \"" + v + "\"";
                o.stage = static_cast<int>(id);
            }
            // The branches above only fill in the error, and this turns it into a failure. It
            // relies on the caller passing an empty error.
            if (!error.empty()) return std::nullopt;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

std::optional<std::string> WindowOptions::ResolveAssetDir(std::string& error) const {
    // A named folder is final: when it is missing, the defaults are not tried in its place.
    if (!assetDir.empty()) {
        if (IsDir(assetDir)) return fs::absolute(assetDir).lexically_normal().string();
        error = "the asset folder " + assetDir + " does not exist";
        return std::nullopt;
    }
    std::string program = ProgramDir();
    if (!program.empty()) {
        // The build tree (build/<preset>/app/veru), then an installed share/veru.
        for (const char* relative : {"../../../assets", "../share/veru/assets"}) {
            // From /src/build/dev/app/ the first candidate normalises to /src/assets; from
            // /usr/bin/ the second gives /usr/share/veru/assets.
            fs::path p = fs::path(program) / relative;
            if (IsDir(p)) return p.lexically_normal().string();
        }
    }
    // Falls back to the path compiled into the program, without checking that it exists.
    return std::string(VERU_ASSET_DIR);
}

std::string WindowOptions::ResolveDataDir() const {
    std::string dir = dataDir;
    // The option wins over the environment variable, and that over SDL's per-user folder. A
    // variable set to nothing counts as unset.
    if (dir.empty())
        if (const char* env = std::getenv("VERU_DATA_DIR"); env && *env) dir = env;
    if (dir.empty()) {
        if (char* pref = SDL_GetPrefPath("veru", "veru")) {
            dir = pref;
            SDL_free(pref);
        }
    }
    // This text is kept only when no folder was found at all; otherwise Writable replaces it with
    // its own reason on failure.
    std::string reason = "no folder for the user's data is known";
    if (!dir.empty() && Writable(dir, reason)) return dir;
    // A folder that is there but takes no writes still holds the player's progress: it is played
    // from as it is, and the game says on screen that nothing can be saved.
    if (!dir.empty() && IsDir(dir)) {
        std::fprintf(stderr, "veru: the data folder %s %s; progress is loaded but not saved\n", dir.c_str(),
                     reason.c_str());
        return dir;
    }

    std::string pattern = (fs::temp_directory_path() / "veru-data-XXXXXX").string();
    // mkdtemp makes the folder and writes its name over the X's in pattern, so each run gets its
    // own. If that fails, the temporary folder itself is used.
    std::string fallback = mkdtemp(pattern.data()) ? pattern : fs::temp_directory_path().string();
    std::fprintf(stderr, "veru: cannot use the data folder %s (%s); progress goes to %s for this run only\n",
                 dir.empty() ? "(none)" : dir.c_str(), reason.c_str(), fallback.c_str());
    return fallback;
}

}  // namespace veru::window

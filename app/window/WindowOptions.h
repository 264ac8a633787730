#pragma once

#include <optional>
#include <string>

namespace veru::window {

// The command line of the game program.
struct WindowOptions {
    std::string dataDir;     // empty: $VERU_DATA_DIR, else the platform's folder for the user's data
    std::string assetDir;    // empty: found beside the program
    std::string screenshot;  // non-empty: draw offscreen after `after` seconds, write this PNG, exit
    double after = 0;
    std::optional<int> stage;
    std::string script;  // timed input for tests
    std::string trace;   // where to write the event trace
    bool stats = false;  // print start-up time, frame draw times and peak memory at exit
    bool help = false;

    // None, with the reason in error, when the command line is wrong.
    static std::optional<WindowOptions> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();

    // The folders to run with. The data folder falls back to a temporary one, with a warning,
    // when it cannot be written; an asset folder given that does not exist is an error.
    std::optional<std::string> ResolveAssetDir(std::string& error) const;
    std::string ResolveDataDir() const;
};

}  // namespace veru::window

#pragma once

#include <string>

namespace engine::render {

// Where the game's font is: a file and the face inside it (font collections hold several).
struct FontFile {
    std::string path;
    int face = 0;

    bool Found() const { return !path.empty(); }
    // The first that exists of: $VERU_FONT; fonts/veru-cjk.otf beside the program's folder (build
    // tree) or in share/veru (installed) or in the asset folder (packaged); the build's own copy; the
    // CJK font it was cut from. Logs a warning when only that last one is left, an error when none is.
    static FontFile Find();
};

}  // namespace engine::render

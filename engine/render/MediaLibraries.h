#pragma once

#include <string>

namespace engine::render {

// SDL_image and SDL_ttf, started once per process on first use and left running until exit.
class MediaLibraries {
public:
    // False, with the reason, when one of them cannot start.
    static bool Ensure(std::string& error);
};

}  // namespace engine::render

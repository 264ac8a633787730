/*
 * Starts SDL_image and SDL_ttf together and reports whether both are usable.
 */
#include "engine/render/MediaLibraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine::render {

bool MediaLibraries::Ensure(std::string& error) {
    // Runs once per process; a failure is kept too, so later calls repeat its message without
    // retrying.
    static const std::string failure = [] {
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
            return "SDL_image cannot read PNG: " + std::string(IMG_GetError());
        if (TTF_Init() != 0) return "SDL_ttf cannot start: " + std::string(TTF_GetError());
        return std::string();
    }();
    error = failure;
    return failure.empty();
}

}  // namespace engine::render

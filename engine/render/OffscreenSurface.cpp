/*
 * Draws scenes into a memory surface and saves it as a PNG. The constructor builds the surface, a
 * software renderer on it and the engine's Renderer in that order, stopping at the first failure
 * with the reason in error_. RenderToPng runs the whole path: construct, check Ok, draw, save.
 */
#include "engine/render/OffscreenSurface.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Engine.h"
#include "engine/render/MediaLibraries.h"

namespace engine::render {

OffscreenSurface::OffscreenSurface(int width, int height, const RenderHooks& hooks) {
    if (width <= 0 || height <= 0) {
        error_ = "the picture size " + std::to_string(width) + " x " + std::to_string(height) + " is empty";
        return;
    }
    if (!MediaLibraries::Ensure(error_)) return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("cannot make a picture in memory: ") + SDL_GetError();
        return;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        error_ = std::string("cannot start the software renderer: ") + SDL_GetError();
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdl_, hooks);
}

OffscreenSurface::~OffscreenSurface() {
    // Teardown runs opposite to construction: the SDL renderer draws into the surface, so the
    // surface goes last.
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenSurface::DrawScenes() {
    Engine* engine = Engine::CurrentOrNull();
    if (!renderer_ || !engine) return;
    renderer_->DrawScenes(engine->scenes(), Viewport(surface_->w, surface_->h));
    // SDL may queue draw commands, so the surface holds the finished picture only after this
    // flush.
    SDL_RenderFlush(sdl_);
}

bool OffscreenSurface::SavePng(const std::string& path, std::string& error) const {
    if (!surface_) {
        error = error_;
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool RenderToPng(const std::string& path, int width, int height, std::string& error) {
    // Checked first because DrawScenes silently does nothing without an engine, and a picture with
    // no scenes drawn would be saved as a success.
    if (!Engine::CurrentOrNull()) {
        error = "no engine is running, so there is nothing to draw";
        return false;
    }
    OffscreenSurface offscreen(width, height);
    if (!offscreen.Ok()) {
        error = offscreen.Error();
        return false;
    }
    offscreen.DrawScenes();
    return offscreen.SavePng(path, error);
}

}  // namespace engine::render

#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine::render {

// A renderer drawing into memory through SDL's software renderer: no window, no display.
class OffscreenSurface {
public:
    // Check Ok() afterwards; Error() says what failed.
    OffscreenSurface(int width, int height, const RenderHooks& hooks = DefaultRenderHooks());
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    bool Ok() const { return renderer_ != nullptr; }
    const std::string& Error() const { return error_; }
    // Draws the current engine's loaded scenes and waits for the pixels.
    void DrawScenes();
    SDL_Surface* Surface() const { return surface_; }
    Renderer& renderer() { return *renderer_; }
    bool SavePng(const std::string& path, std::string& error) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string error_;
};

// Draws the current engine's loaded scenes at that size and writes them as a PNG file.
bool RenderToPng(const std::string& path, int width, int height, std::string& error);

}  // namespace engine::render

#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/RenderHooks.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine::render {

// Picture textures by sprite address, loaded once (PNG through SDL_image) and kept. The "grey"
// material gets its own desaturated copy, so drawing it costs the same as drawing the picture.
class SpriteCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;  // none: no picture exists, draw a placeholder
        int width = 0;
        int height = 0;
    };

    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    const Picture& Get(const std::string& address, bool grey, const RenderHooks& hooks);

    // Desaturates a 32-bit surface in place, keeping alpha.
    static void Desaturate(SDL_Surface& surface);

private:
    Picture Load(const std::string& address, bool grey, const RenderHooks& hooks);
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Picture> pictures_;
};

}  // namespace engine::render

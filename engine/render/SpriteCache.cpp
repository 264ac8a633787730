/*
 * Turns a sprite address into an SDL texture at the first request and answers later ones from the
 * map. Loading goes from the hook's file path through a decoded surface, a 32-bit conversion and
 * the optional greying to the texture. The cache owns the textures, so it must be destroyed before
 * the renderer, which frees its textures too.
 */
#include "engine/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine::render {

SpriteCache::~SpriteCache() {
    for (auto& [key, picture] : pictures_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
}

const SpriteCache::Picture& SpriteCache::Get(const std::string& address, bool grey,
                                             const RenderHooks& hooks) {
    std::string key = grey ? "grey:" + address : address;
    auto it = pictures_.find(key);
    // A failed load is stored as an empty Picture too, so a missing or broken file is tried once
    // per key, and a file added later is not picked up.
    if (it == pictures_.end()) it = pictures_.emplace(std::move(key), Load(address, grey, hooks)).first;
    return it->second;
}

SpriteCache::Picture SpriteCache::Load(const std::string& address, bool grey, const RenderHooks& hooks) {
    std::string path = hooks.spriteFile ? hooks.spriteFile(address) : std::string();
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return {};
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Cannot read the picture " + path + ": " + IMG_GetError() + "; a placeholder is drawn");
        return {};
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!surface) {
        Log::Error("Cannot convert the picture " + path + ": " + SDL_GetError());
        return {};
    }
    // Has to follow the conversion, as Desaturate leaves a surface without four bytes per pixel
    // unchanged.
    if (grey) Desaturate(*surface);
    Picture picture{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!picture.texture) {
        Log::Error("Cannot make a texture of " + path + ": " + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    return picture;
}

void SpriteCache::Desaturate(SDL_Surface& surface) {
    if (surface.format->BytesPerPixel != 4) return;
    SDL_LockSurface(&surface);
    const SDL_PixelFormat* f = surface.format;
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], f, &r, &g, &b, &a);
            // Rec. 601 luma in fixed point.
            auto l = static_cast<Uint8>((r * 299 + g * 587 + b * 114 + 500) / 1000);
            // The weights add up to 1000 and the 500 rounds: pure red gives (76245 + 500) / 1000 =
            // 76, and white stays 255.
            row[x] = SDL_MapRGBA(f, l, l, l, a);
        }
    }
    SDL_UnlockSurface(&surface);
}

}  // namespace engine::render

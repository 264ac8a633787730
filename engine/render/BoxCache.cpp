#include "engine/render/BoxCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {
// The border's brightness against the white inside.
constexpr float BorderShade = 0.6f;
}  // namespace

BoxCache::~BoxCache() {
    for (auto& [key, entry] : boxes_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

namespace {

// Pixels this far from every edge lie past the corners and the border: plain white, opaque.
int Rim(int radius, int border) {
    return std::max(radius, border) + 2;
}

// The texture a box is made as, by its key: its corners around a white middle of Side pixels, or
// the box's own size if it is too small to hold its rim; `edge` says which (see BoxCache::Box). The
// sizes are made the texture's.
std::uint64_t TextureKey(int& width, int& height, int& radius, int& border, int& edge) {
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    border = std::clamp(border, 0, std::min(width, height) / 2);
    edge = 0;
    int rim = Rim(radius, border);
    if (width > 2 * rim && height > 2 * rim) {
        edge = rim;
        width = height = 2 * rim + BoxCache::Side;
    }
    width = std::min(width, 4096), height = std::min(height, 4096);
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    border = std::clamp(border, 0, std::min(width, height) / 2);
    return static_cast<std::uint64_t>(width) << 40 | static_cast<std::uint64_t>(height) << 16 |
           static_cast<std::uint64_t>(radius) << 8 | static_cast<std::uint64_t>(border);
}

}  // namespace

BoxCache::Box BoxCache::Get(int width, int height, int radius, int border) {
    if (width <= 0 || height <= 0) return {};
    int edge = 0;
    std::uint64_t key = TextureKey(width, height, radius, border, edge);
    auto it = boxes_.find(key);
    if (it == boxes_.end()) it = boxes_.emplace(key, Entry{Make(width, height, radius, border), 0}).first;
    it->second.lastUsed = frame_;
    return {it->second.texture, edge};
}

bool BoxCache::Contains(int width, int height, int radius, int border) const {
    if (width <= 0 || height <= 0) return true;
    int edge = 0;
    return boxes_.count(TextureKey(width, height, radius, border, edge)) > 0;
}

SDL_Texture* BoxCache::Make(int width, int height, int radius, int border) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const float r = static_cast<float>(radius);
    const float inner = std::max(r - border, 0.0f);
    // Distance outside a rounded rectangle inset by d from the edges, with corner radius rr.
    auto outside = [&](float px, float py, float d, float rr) {
        float hw = width / 2.0f - d, hh = height / 2.0f - d;
        float qx = std::fabs(px - width / 2.0f) - (hw - rr), qy = std::fabs(py - height / 2.0f) - (hh - rr);
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - rr;
    };
    // Rounds half away from zero as lround does: a float plus 0.5 is exact in a double.
    auto byte = [](float v) { return static_cast<Uint8>(static_cast<double>(v) + 0.5); };
    // Only the rim is worked out pixel by pixel, so a large box costs its outline, not its area.
    const int rim = Rim(radius, border);
    const Uint32 white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
    SDL_LockSurface(s);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        bool middleRow = y >= rim && y < height - rim;
        for (int x = 0; x < width; ++x) {
            if (middleRow && x == rim && width - rim > rim) {
                std::fill(row + rim, row + width - rim, white);
                x = width - rim - 1;
                continue;
            }
            float px = x + 0.5f, py = y + 0.5f;
            float alpha = std::clamp(0.5f - outside(px, py, 0, r), 0.0f, 1.0f);
            float inside = std::clamp(0.5f - outside(px, py, static_cast<float>(border), inner), 0.0f, 1.0f);
            float shade = BorderShade + (1 - BorderShade) * inside;
            Uint8 v = byte(shade * 255);
            row[x] = SDL_MapRGBA(s->format, v, v, v, byte(alpha * 255));
        }
    }
    SDL_UnlockSurface(s);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

void BoxCache::EndFrame() {
    ++frame_;
    constexpr long long keepFrames = 180;
    if (frame_ % 60 != 0) return;
    for (auto it = boxes_.begin(); it != boxes_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = boxes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::render

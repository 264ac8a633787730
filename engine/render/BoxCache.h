#pragma once

#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

// Rounded boxes for placeholders: white with a darker border and smooth corners, tinted when
// drawn. One small texture serves every box of a corner radius and border: its four corners around
// a white middle of Side pixels, drawn in nine pieces: corners and sides at one texture pixel a
// screen pixel (the sides in Side-long runs), the middle a plain fill. So a box of any size costs
// only its rim to make, and in the software renderer a fill for its area; its pixels are those of
// a texture of its own size drawn whole. Boxes too small to hold that rim (a few pixels) keep a
// texture of their own size. Textures unused for a few seconds are dropped.
class BoxCache {
public:
    static constexpr int Side = 128;

    struct Box {
        SDL_Texture* texture = nullptr;  // none: the size is empty or the texture cannot be made
        // 0: the texture is the whole box. Else it is 2 * edge + Side pixels square: corners of
        // `edge` pixels around a white middle, to be drawn in nine pieces.
        int edge = 0;
    };

    explicit BoxCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~BoxCache();
    BoxCache(const BoxCache&) = delete;
    BoxCache& operator=(const BoxCache&) = delete;

    Box Get(int width, int height, int radius, int border);
    // Whether Get would answer from the cache, making nothing.
    bool Contains(int width, int height, int radius, int border) const;
    void EndFrame();

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        long long lastUsed = 0;
    };
    SDL_Texture* Make(int width, int height, int radius, int border);
    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> boxes_;
    long long frame_ = 0;
};

}  // namespace engine::render

#pragma once

#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

// Rounded boxes for placeholders, one white texture per pixel size with a darker border and
// smooth corners, tinted when drawn. A box drawn as one picture costs what a picture costs, also
// in the software renderer. Sizes unused for a few seconds are dropped.
//
// A box of more than LargePixels (a room's backdrop, an overlay several screens wide) would stall
// the frame that makes its texture, which no frame budget can split: it is drawn instead in nine
// pieces of the smallest box with its corners and border, whose middle row and column are stretched.
// Its rim is the same pixel for pixel; only its texture is small.
class BoxCache {
public:
    static constexpr int LargePixels = 1 << 20;

    struct Box {
        SDL_Texture* texture = nullptr;  // none: the size is empty or the texture cannot be made
        // 0: the texture is the whole box. Else it is 2 * edge + 1 pixels square: corners and sides
        // of `edge` pixels around one middle pixel, to be drawn in nine pieces.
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

#pragma once

#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

// Rounded boxes for placeholders, one white texture per pixel size with a darker border and
// smooth corners, tinted when drawn. A box drawn as one picture costs what a picture costs, also
// in the software renderer. Sizes unused for a few seconds are dropped.
class BoxCache {
public:
    explicit BoxCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~BoxCache();
    BoxCache(const BoxCache&) = delete;
    BoxCache& operator=(const BoxCache&) = delete;

    // None when the size is empty or the texture cannot be made.
    SDL_Texture* Get(int width, int height, int radius, int border);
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

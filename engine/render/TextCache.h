#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/FontFile.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::render {

// Text set in the game font, one white texture per distinct (text, pixel size, wrap width,
// alignment), tinted when drawn: a frame re-renders only text that changed, and an alpha or colour
// tween re-renders nothing. Entries unused for a few seconds are dropped.
class TextCache {
public:
    enum class Align { Left, Center, Right };
    struct Block {
        SDL_Texture* texture = nullptr;  // none for empty text or without a font
        int width = 0;
        int height = 0;
        long long lastUsed = 0;
    };

    TextCache(SDL_Renderer* renderer, FontFile font);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool HasFont() const { return font_.Found(); }
    // Lines break at "\n" and where a line would be wider than wrapWidth pixels (0: no limit);
    // each line is aligned within the block.
    const Block& Get(std::string_view text, int pixelSize, int wrapWidth, Align align);
    // Whether Get would answer from the cache, rendering nothing.
    bool Contains(std::string_view text, int pixelSize, int wrapWidth, Align align);
    std::vector<std::string> Lines(std::string_view text, int pixelSize, int wrapWidth);
    // Whether the font has a glyph for every character of the text (layout characters aside).
    bool Covers(std::string_view text, std::string* missing = nullptr);
    void EndFrame();

    std::size_t CachedBlocks() const { return blocks_.size(); }
    long long RenderedBlocks() const { return rendered_; }

private:
    TTF_Font* Font(int pixelSize);
    void MakeKey(std::string_view text, int pixelSize, int wrapWidth, Align align);
    Block Render(std::string_view text, int pixelSize, int wrapWidth, Align align);
    static void Wrap(const std::string& paragraph, TTF_Font* font, int wrapWidth,
                     std::vector<std::string>& lines);
    // The font file mapped into memory once: FreeType reads it in thousands of small pieces, each a
    // seek and a read through a file, for every size opened.
    bool MapFontFile();
    SDL_Renderer* renderer_;
    FontFile font_;
    void* fontBytes_ = nullptr;
    std::size_t fontSize_ = 0;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Block> blocks_;
    std::string key_;
    long long frame_ = 0;
    long long rendered_ = 0;
};

}  // namespace engine::render

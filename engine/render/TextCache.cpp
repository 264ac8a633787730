/*
 * Sets text into textures with SDL_ttf and keeps them by text, size, wrap width and alignment. Get
 * looks up the key and on a miss runs Render, which splits the text with Lines and Wrap and paints
 * the lines onto one canvas. Fonts are opened at first use, one per pixel size, over one shared
 * mapping of the font file. EndFrame has to be called once per frame: it moves the counter that
 * Get stamps on blocks and drops those long unused.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <linebreak.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::render {

namespace {

// Byte offsets where each UTF-8 character starts, plus the end.
std::vector<std::size_t> CharStarts(std::string_view s) {
    std::vector<std::size_t> starts;
    // Continuation bytes look like 10xxxxxx and are skipped. "aé" (61 C3 A9) gives {0, 1, 3}, so
    // starts[n] is also the byte length of the first n characters.
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(s.size());
    return starts;
}

char32_t Decode(std::string_view s, std::size_t at, std::size_t end) {
    auto b = static_cast<unsigned char>(s[at]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // The mask keeps the payload bits of the lead byte. For "é", C3 gives 3, and A9 then makes (3
    // << 6) | 0x29 = 0xE9.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (std::size_t i = at + 1; i < end && i <= at + extra; ++i) c = (c << 6) | (s[i] & 0x3F);
    return c;
}

int Width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontFile font) : renderer_(renderer), font_(std::move(font)) {}

TextCache::~TextCache() {
    for (auto& [key, block] : blocks_)
        if (block.texture) SDL_DestroyTexture(block.texture);
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    // Unmapped last, because the open fonts read their glyphs from these bytes.
    if (fontBytes_) munmap(fontBytes_, fontSize_);
}

bool TextCache::MapFontFile() {
    if (fontBytes_) return true;
    int fd = ::open(font_.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
        void* bytes = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        // The mapping outlives the descriptor, which can therefore be closed at once.
        if (bytes != MAP_FAILED) fontBytes_ = bytes, fontSize_ = static_cast<std::size_t>(st.st_size);
    }
    ::close(fd);
    return fontBytes_ != nullptr;
}

TTF_Font* TextCache::Font(int pixelSize) {
    if (!font_.Found()) return nullptr;
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    // Opened from the file as before when it cannot be mapped, so that the error names the cause.
    TTF_Font* font = MapFontFile() ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(fontBytes_, static_cast<int>(fontSize_)),
                                                         1, pixelSize, font_.face)
                                   : TTF_OpenFontIndex(font_.path.c_str(), pixelSize, font_.face);
    if (!font) {
        Log::Error("Cannot open the font " + font_.path + ": " + TTF_GetError() + "; texts are not drawn");
        // Reset only after the log line, which still needs the path. The null stored below keeps
        // this size from being opened again.
        font_ = {};
    }
    fonts_.emplace(pixelSize, font);
    return font;
}

// Each paragraph gives at least one line, so "a\n\nb" makes three and an empty text makes one
// empty line. Without a font or a positive wrap width the paragraphs stay whole.
std::vector<std::string> TextCache::Lines(std::string_view text, int pixelSize, int wrapWidth) {
    std::vector<std::string> lines;
    TTF_Font* font = Font(pixelSize);
    std::size_t from = 0;
    while (true) {
        std::size_t nl = text.find('\n', from);
        std::string_view paragraph = text.substr(from, nl == std::string_view::npos ? text.npos : nl - from);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (font && wrapWidth > 0) {
            Wrap(std::string(paragraph), font, wrapWidth, lines);
        } else {
            lines.emplace_back(paragraph);
        }
        if (nl == std::string_view::npos) break;
        from = nl + 1;
    }
    return lines;
}

// Breaks where the Unicode line-breaking rules allow (libunibreak): Latin words stay whole and a
// closing mark ("。", "，", "！") never starts a line. A run with no break inside is cut where it
// leaves the width.
void TextCache::Wrap(const std::string& paragraph, TTF_Font* font, int wrapWidth,
                     std::vector<std::string>& lines) {
    static const bool ready = [] {
        init_linebreak();
        return true;
    }();
    (void)ready;
    // Worked out once for the whole paragraph, so its indices count from the paragraph's start and
    // not from the current line's.
    std::vector<char> breaks(paragraph.size(), LINEBREAK_NOBREAK);
    if (!paragraph.empty())
        set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(paragraph.data()), paragraph.size(), "zh",
                            breaks.data());
    std::size_t start = 0;
    while (start < paragraph.size() && Width(font, paragraph.substr(start)) > wrapWidth) {
        // The longest run of characters that fits, at least one.
        auto starts = CharStarts(std::string_view(paragraph).substr(start));
        // Binary search over character counts. Starting at one guarantees progress even when a
        // single character is too wide, and rounding mid up lets lo = mid end the loop. With 5
        // characters of which 3 fit: mid 3 fits, mid 4 does not, lo stays 3.
        std::size_t lo = 1, hi = starts.size() - 1;
        while (lo < hi) {
            std::size_t mid = (lo + hi + 1) / 2;
            if (Width(font, paragraph.substr(start, starts[mid])) <= wrapWidth) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        std::size_t cut = start + starts[lo];
        // Spaces after the run may hang past the width: they are trimmed from the line.
        while (cut < paragraph.size() && paragraph[cut] == ' ') ++cut;
        // breaks[i] says whether a line may end after byte i.
        for (std::size_t b = cut; b > start + starts[1] - 1; --b) {
            // Looks backwards for the last allowed break, keeping at least one character. If "aaa
            // b" of "aaa bbb" fits, cut goes from 5 back to 4, the line becomes "aaa" and the next
            // starts at "bbb". With no break found, cut stays at the width limit.
            if (breaks[b - 1] == LINEBREAK_ALLOWBREAK) {
                cut = b;
                break;
            }
        }
        std::string line = paragraph.substr(start, cut - start);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(std::move(line));
        start = paragraph.find_first_not_of(' ', cut);
        // Nothing but spaces was left, so no blank line is added.
        if (start == std::string::npos) return;
    }
    lines.push_back(paragraph.substr(start));
}

// Goes on after the first gap so that missing collects each uncovered character in text order,
// repeats included. It is appended to, not cleared, and stays untouched when there is no font.
bool TextCache::Covers(std::string_view text, std::string* missing) {
    TTF_Font* font = Font(16);
    if (!font) return false;
    auto starts = CharStarts(text);
    bool all = true;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        char32_t c = Decode(text, starts[i], starts[i + 1]);
        if (c == '\n' || c == '\r' || c == '\t') continue;
        if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) {
            all = false;
            if (missing) missing->append(text.substr(starts[i], starts[i + 1] - starts[i]));
        }
    }
    return all;
}

// The text goes last, so commas inside it cannot be mistaken for the separators, as in
// "24,300,0,Hi". The key is built in a member that each call overwrites.
void TextCache::MakeKey(std::string_view text, int pixelSize, int wrapWidth, Align align) {
    key_.clear();
    key_ += std::to_string(pixelSize);
    key_ += ',';
    key_ += std::to_string(wrapWidth);
    key_ += ',';
    key_ += static_cast<char>('0' + static_cast<int>(align));
    key_ += ',';
    key_ += text;
}

bool TextCache::Contains(std::string_view text, int pixelSize, int wrapWidth, Align align) {
    // Get would make no texture for these, so nothing counts as outstanding.
    if (text.empty() || !font_.Found()) return true;
    MakeKey(text, pixelSize, wrapWidth, align);
    return blocks_.count(key_) > 0;
}

const TextCache::Block& TextCache::Get(std::string_view text, int pixelSize, int wrapWidth, Align align) {
    MakeKey(text, pixelSize, wrapWidth, align);
    auto it = blocks_.find(key_);
    if (it == blocks_.end()) it = blocks_.emplace(key_, Render(text, pixelSize, wrapWidth, align)).first;
    // The stamp keeps the block through EndFrame's sweeps; Contains does not renew it.
    it->second.lastUsed = frame_;
    return it->second;
}

TextCache::Block TextCache::Render(std::string_view text, int pixelSize, int wrapWidth, Align align) {
    Block block;
    TTF_Font* font = Font(pixelSize);
    if (!font || text.empty()) return block;
    ++rendered_;
    auto lines = Lines(text, pixelSize, wrapWidth);
    // The key holds no colour, so one texture has to serve all of them: white multiplied by a tint
    // gives that tint.
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Surface*> surfaces;
    int skip = TTF_FontLineSkip(font);
    for (const auto& line : lines) {
        SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), white);
        if (s) block.width = std::max(block.width, s->w);
        // Null entries are kept so that the index stays the line number and blank lines keep their
        // height.
        surfaces.push_back(s);
    }
    block.height = skip * static_cast<int>(lines.size());
    if (block.width > 0 && block.height > 0) {
        SDL_Surface* canvas =
            SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (canvas) {
            // Transparent but white, since linear scaling mixes neighbouring pixels and black ones
            // would darken the glyph edges.
            SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
            for (std::size_t i = 0; i < surfaces.size(); ++i) {
                SDL_Surface* s = surfaces[i];
                if (!s) continue;
                // In a block 100 wide, a line of 60 starts at 0, 40 or 20 for left, right or
                // centred.
                int x = align == Align::Left    ? 0
                        : align == Align::Right ? block.width - s->w
                                                : (block.width - s->w) / 2;
                SDL_Rect to{x, static_cast<int>(i) * skip, s->w, s->h};
                // Copies colour and alpha as they are instead of blending them with the canvas.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(s, nullptr, canvas, &to);
            }
            block.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
            if (block.texture) {
                SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(block.texture, SDL_ScaleModeLinear);
            }
            SDL_FreeSurface(canvas);
        }
    }
    for (SDL_Surface* s : surfaces)
        if (s) SDL_FreeSurface(s);
    return block;
}

void TextCache::EndFrame() {
    ++frame_;
    constexpr long long keepFrames = 180;
    // Sweeping every 60th frame means a block goes 181 to 240 frames after its last use: one
    // stamped 60 survives frame 240 (180 is not more than 180) and goes at 300.
    if (frame_ % 60 != 0) return;
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::render

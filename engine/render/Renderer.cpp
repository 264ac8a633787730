#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/MediaLibraries.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::render {

namespace {

constexpr SDL_Color Letterbox{0, 0, 0, 255};
constexpr SDL_Color Background{36, 36, 40, 255};

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

float Luma(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

Color Desaturated(Color c) {
    float l = Luma(c);
    return {l, l, l, c.a};
}

// Pixels per local unit of a (roughly uniform) local-to-pixel map.
float UnitScale(const Affine2D& m) {
    return std::sqrt(std::fabs(m.Determinant()));
}

// The libraries start before the font is looked for, since finding one may open fonts.
FontFile PreparedFont(std::optional<FontFile> font) {
    std::string error;
    if (!MediaLibraries::Ensure(error)) {
        Log::Error(error + "; pictures and texts are not drawn");
        return {};
    }
    return font ? *font : FontFile::Find();
}

// An opaque fill is written without blending: the same pixels, and the software renderer blends
// a fill pixel by pixel, which for a screen-sized box costs more than the rest of the frame.
void Fill(SDL_Renderer* target, const SDL_Rect& rect, SDL_Color color) {
    if (color.a == 255) SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(target, &rect);
    if (color.a == 255) SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, const RenderHooks& hooks, std::optional<FontFile> font)
    : target_(target),
      hooks_(hooks),
      sprites_(target),
      texts_(target, PreparedFont(std::move(font))),
      boxes_(target) {}

Color Renderer::PlaceholderColor(const std::string& key) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    float hue = static_cast<float>(h % 360u) / 60.0f;
    float s = 0.40f + static_cast<float>((h >> 9) % 25u) / 100.0f;
    float v = 0.72f + static_cast<float>((h >> 17) % 18u) / 100.0f;
    float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}

void Renderer::DrawScenes(const SceneManager& scenes, const Viewport& viewport) {
    list_.Build(scenes, hooks_);
    Draw(list_, viewport);
}

namespace {

// FNV-1a over the bytes of values and texts.
struct Digest {
    std::uint64_t h = 14695981039346656037ull;
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Textual(const std::string& s) {
        Value(s.size());
        Bytes(s.data(), s.size());
    }
};

}  // namespace

std::uint64_t Renderer::Prepare(const SceneManager& scenes, const Viewport& viewport) {
    list_.Build(scenes, hooks_);
    Digest d;
    d.Value(viewport.PixelWidth());
    d.Value(viewport.PixelHeight());
    for (const auto& item : list_.Items()) {
        const Graphic& g = *item.graphic;
        const Transform& t = g.gameObject().transform;
        d.Value(item.kind);
        d.Value(&g);
        d.Value(item.world);
        d.Value(t.size);
        d.Value(t.pivot);
        d.Value(g.color);
        if (item.kind == DrawItem::Kind::Image) {
            const auto& image = static_cast<const Image&>(g);
            d.Textual(image.sprite);
            d.Textual(image.material);
            if (hooks_.stateName) d.Textual(hooks_.stateName(g.gameObject()));
        } else {
            const auto& text = static_cast<const Text&>(g);
            d.Textual(text.text);
            d.Value(text.fontSize);
            d.Textual(text.alignment);
        }
    }
    return d.h;
}

void Renderer::Draw(const DrawList& list, const Viewport& viewport) {
    drawStart_ = std::chrono::steady_clock::now();
    made_ = 0;
    incomplete_ = false;
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, Letterbox.r, Letterbox.g, Letterbox.b, Letterbox.a);
    SDL_RenderClear(target_);
    SDL_Rect design{
        static_cast<int>(std::lround(viewport.Left())), static_cast<int>(std::lround(viewport.Top())),
        static_cast<int>(std::lround(viewport.Width())), static_cast<int>(std::lround(viewport.Height()))};
    SDL_RenderSetClipRect(target_, &design);
    Fill(target_, design, Background);
    FindTextBoxes(list, viewport);
    const auto& items = list.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        Affine2D toPixel = viewport.DesignToPixel() * item.world;
        if (item.kind == DrawItem::Kind::Image) {
            DrawImage(static_cast<const Image&>(*item.graphic), toPixel, i);
        } else {
            DrawText(static_cast<const Text&>(*item.graphic), toPixel);
        }
    }
    SDL_RenderSetClipRect(target_, nullptr);
    texts_.EndFrame();
    boxes_.EndFrame();
}

namespace {

// The pixel bounds of a local rectangle.
template <class Box>
Box Bounds(const Affine2D& toPixel, float x0, float y0, float x1, float y1) {
    Vector2 corners[4] = {toPixel.Apply({x0, y0}), toPixel.Apply({x1, y0}), toPixel.Apply({x1, y1}),
                          toPixel.Apply({x0, y1})};
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners) {
        box.left = std::min(box.left, c.x), box.right = std::max(box.right, c.x);
        box.top = std::min(box.top, c.y), box.bottom = std::max(box.bottom, c.y);
    }
    return box;
}

// What a label says: the game's name for the address, else its last part ("Select/CloseBtn":
// "CloseBtn"), else the object's name.
std::string LabelText(const Image& image, const RenderHooks& hooks) {
    if (image.sprite.empty()) return image.gameObject().name;
    if (hooks.placeholderName)
        if (std::string name = hooks.placeholderName(image.sprite); !name.empty()) return name;
    std::size_t slash = image.sprite.rfind('/');
    return slash == std::string::npos ? image.sprite : image.sprite.substr(slash + 1);
}

bool DrawsOwnText(const GameObject& object) {
    for (const auto* text : object.GetComponents<Text>())
        if (text->enabled() && !text->text.empty()) return true;
    return false;
}

}  // namespace

bool Renderer::MayMake() {
    if (budget_ <= 0) return true;
    double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - drawStart_).count();
    if (made_ > 0 && spent > budget_) {
        incomplete_ = true;
        return false;
    }
    ++made_;
    return true;
}

void Renderer::FindTextBoxes(const DrawList& list, const Viewport& viewport) {
    textBoxes_.clear();
    const auto& items = list.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind != DrawItem::Kind::Text) continue;
        const auto& text = static_cast<const Text&>(*items[i].graphic);
        if (text.color.a <= 0 || text.text.empty()) continue;
        const Transform& t = text.gameObject().transform;
        // A text without a size is set on one line around its pivot; its width is a guess.
        float w = t.size.x > 0 ? t.size.x : text.fontSize * static_cast<float>(text.text.size()) / 2;
        float h = t.size.y > 0 ? t.size.y : text.fontSize * 1.3f;
        float x0 = -t.pivot.x * w, y0 = -t.pivot.y * h;
        textBoxes_.emplace_back(
            i, Bounds<PixelBox>(viewport.DesignToPixel() * items[i].world, x0, y0, x0 + w, y0 + h));
    }
}

void Renderer::DrawImage(const Image& image, const Affine2D& toPixel, std::size_t index) {
    const Transform& t = image.gameObject().transform;
    if (image.color.a <= 0 || t.size.x == 0 || t.size.y == 0) return;
    float x0 = -t.pivot.x * t.size.x, y0 = -t.pivot.y * t.size.y;
    float x1 = x0 + t.size.x, y1 = y0 + t.size.y;
    bool grey = image.material == "grey";
    const auto& picture = sprites_.Get(image.sprite, grey, hooks_);
    if (picture.texture) {
        Quad(picture.texture, toPixel, x0, y0, x1, y1, image.color);
    } else {
        DrawPlaceholder(image, toPixel, x0, y0, x1, y1, index);
    }
}

void Renderer::DrawPlaceholder(const Image& image, const Affine2D& toPixel, float x0, float y0, float x1,
                               float y1, std::size_t index) {
    const GameObject& object = image.gameObject();
    const std::string& key = image.sprite.empty() ? object.name : image.sprite;
    Color fill = Multiply(PlaceholderColor(key), image.color);
    if (image.material == "grey") fill = Desaturated(fill);
    float w = std::fabs(x1 - x0), h = std::fabs(y1 - y0);
    float radius = std::min(14.0f, 0.2f * std::min(w, h));
    float inset = std::min(3.0f, 0.1f * std::min(w, h));
    float sx = std::hypot(toPixel.a, toPixel.b), sy = std::hypot(toPixel.c, toPixel.d), s = std::min(sx, sy);
    int bw = static_cast<int>(std::lround(w * sx)), bh = static_cast<int>(std::lround(h * sy));
    int br = static_cast<int>(std::lround(radius * s)),
        bb = std::max(1, static_cast<int>(std::lround(inset * s)));
    if (!boxes_.Contains(bw, bh, br, bb) && !MayMake()) return;
    BoxCache::Box box = boxes_.Get(bw, bh, br, bb);
    if (box.texture && box.edge == 0) Quad(box.texture, toPixel, x0, y0, x1, y1, fill);
    if (box.texture && box.edge > 0 && !PixelNinePieces(box, toPixel, x0, y0, x1, y1, fill))
        NinePieces(box, toPixel, x0, y0, x1, y1, sx, sy, fill);

    // A box that writes its own text needs no name over it.
    if (fill.a < 0.05f || DrawsOwnText(object)) return;
    std::string label = LabelText(image, hooks_);
    std::string state = hooks_.stateName ? hooks_.stateName(object) : std::string();
    if (!state.empty()) label += " · " + state;
    DrawCornerLabel(label, Bounds<PixelBox>(toPixel, x0, y0, x1, y1), index, UnitScale(toPixel));
}

// The name of a placeholder: small, in its top left corner, on a dark strip so it reads on any
// colour, never smaller than a phone can show, and left out where a text of the frame lands on it.
void Renderer::DrawCornerLabel(const std::string& text, const PixelBox& box, std::size_t index,
                               float pixelsPerUnit) {
    constexpr int MinPixels = 11;
    if (text.empty() || !texts_.HasFont()) return;
    float boxW = box.right - box.left, boxH = box.bottom - box.top;
    if (boxW < 8 || boxH < 8) return;
    int pixels =
        std::max(MinPixels, static_cast<int>(std::lround(std::min(15.0f * pixelsPerUnit, 0.3f * boxH))));
    if (!texts_.Contains(text, pixels, 0, TextCache::Align::Left) && !MayMake()) return;
    const auto& block = texts_.Get(text, pixels, 0, TextCache::Align::Left);
    if (!block.texture) return;
    float pad = std::max(2.0f, 0.15f * static_cast<float>(pixels));
    float bw = static_cast<float>(block.width), bh = static_cast<float>(block.height);
    // Shrunk to the box's width, down to the smallest readable size; beyond that it overhangs.
    float room = boxW - 2 * pad;
    if (bw > room) {
        float shrink = std::max(room / bw, static_cast<float>(MinPixels) / static_cast<float>(pixels));
        bw *= shrink, bh *= shrink;
    }
    PixelBox label{box.left + pad, box.top + pad, box.left + 2 * pad + bw, box.top + pad + bh};
    for (const auto& [at, covered] : textBoxes_)
        if (at > index && covered.Overlaps(label)) return;
    // Pixel space, y down: local (x, -y).
    const Affine2D pixel{1, 0, 0, -1, 0, 0};
    Quad(nullptr, pixel, label.left - pad / 2, -label.bottom, label.right, -label.top, {0, 0, 0, 0.55f});
    Quad(block.texture, pixel, label.left, -label.bottom, label.left + bw, -label.top, {1, 1, 1, 1});
}

void Renderer::DrawLabel(const std::string& text, const Affine2D& toPixel, float centreX, float centreY,
                         float maxWidth, float unitsHigh, Color color) {
    float ppu = UnitScale(toPixel);
    int pixels = static_cast<int>(std::lround(unitsHigh * ppu));
    if (pixels < 6 || text.empty()) return;
    const auto& block = texts_.Get(text, pixels, 0, TextCache::Align::Center);
    if (!block.texture) return;
    float bw = block.width / ppu, bh = block.height / ppu;
    float shrink = maxWidth > 0 && bw > maxWidth ? maxWidth / bw : 1.0f;
    if (bh * shrink * ppu < 5) return;
    bw *= shrink, bh *= shrink;
    Quad(block.texture, toPixel, centreX - bw / 2, centreY - bh / 2, centreX + bw / 2, centreY + bh / 2,
         color);
}

void Renderer::FillDesignRect(const Viewport& viewport, float x0, float y0, float x1, float y1, Color color) {
    Quad(nullptr, viewport.DesignToPixel(), x0, y0, x1, y1, color);
}

void Renderer::DrawDesignText(const Viewport& viewport, const std::string& text, float centreX, float centreY,
                              float unitsHigh, Color color) {
    DrawLabel(text, viewport.DesignToPixel(), centreX, centreY, 0, unitsHigh, color);
}

void Renderer::DrawText(const Text& text, const Affine2D& toPixel) {
    if (text.color.a <= 0 || text.text.empty() || !texts_.HasFont()) return;
    const Transform& t = text.gameObject().transform;
    float ppu = UnitScale(toPixel);
    int pixels = static_cast<int>(std::lround(text.fontSize * ppu));
    if (pixels < 2 || pixels > 1024) return;
    auto align = text.alignment == "left"    ? TextCache::Align::Left
                 : text.alignment == "right" ? TextCache::Align::Right
                                             : TextCache::Align::Center;
    int wrap = t.size.x > 0 ? static_cast<int>(std::floor(t.size.x * ppu + 0.5f)) : 0;
    if (!texts_.Contains(text.text, pixels, wrap, align) && !MayMake()) return;
    const auto& block = texts_.Get(text.text, pixels, wrap, align);
    if (!block.texture) return;
    float bw = block.width / ppu, bh = block.height / ppu;
    float x0 = -t.pivot.x * t.size.x, y0 = -t.pivot.y * t.size.y;
    float x1 = x0 + t.size.x, y1 = y0 + t.size.y;
    float left = align == TextCache::Align::Left    ? x0
                 : align == TextCache::Align::Right ? x1 - bw
                                                    : (x0 + x1 - bw) / 2;
    float bottom = (y0 + y1 - bh) / 2;
    Quad(block.texture, toPixel, left, bottom, left + bw, bottom + bh, text.color);
}

// An unturned box, in whole screen pixels: its corners copied at one texture pixel a screen pixel,
// its sides likewise in runs of the texture's middle, the middle a plain fill of the tint (what the
// white middle tinted gives). No piece is scaled, so the pixels are those of the box's own texture
// drawn whole. False for a turned box, or one whose pixel size cannot hold its rim.
bool Renderer::PixelNinePieces(const BoxCache::Box& box, const Affine2D& toPixel, float x0, float y0, float x1,
                               float y1, Color color) {
    if (toPixel.b != 0 || toPixel.c != 0) return false;
    const auto bounds = Bounds<PixelBox>(toPixel, x0, y0, x1, y1);
    // Whole pixels as the software renderer places a rectangle: its corner and its size cut to integers.
    const int left = static_cast<int>(bounds.left), top = static_cast<int>(bounds.top);
    const int width = static_cast<int>(bounds.right - bounds.left),
              height = static_cast<int>(bounds.bottom - bounds.top);
    const int e = box.edge, far = e + BoxCache::Side;  // where the texture's far rim starts
    if (width <= 2 * e || height <= 2 * e) return false;
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return true;
    SDL_SetTextureColorMod(box.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(box.texture, c.a);
    auto copy = [&](int sx, int sy, int x, int y, int w, int h) {
        const SDL_Rect src{sx, sy, w, h}, dst{x, y, w, h};
        SDL_RenderCopy(target_, box.texture, &src, &dst);
    };
    const int right = left + width - e, bottom = top + height - e;  // where the far rims start
    copy(0, 0, left, top, e, e);
    copy(far, 0, right, top, e, e);
    copy(0, far, left, bottom, e, e);
    copy(far, far, right, bottom, e, e);
    for (int x = left + e; x < right; x += BoxCache::Side) {
        const int run = std::min(BoxCache::Side, right - x);
        copy(e, 0, x, top, run, e);
        copy(e, far, x, bottom, run, e);
    }
    for (int y = top + e; y < bottom; y += BoxCache::Side) {
        const int run = std::min(BoxCache::Side, bottom - y);
        copy(0, e, left, y, e, run);
        copy(far, e, right, y, e, run);
    }
    Fill(target_, {left + e, top + e, width - 2 * e, height - 2 * e}, c);
    // The texture is shared: whoever draws it next starts from no tint.
    SDL_SetTextureColorMod(box.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(box.texture, 255);
    return true;
}


// A turned box: its corners and sides at one texture pixel a screen pixel, the middle row and column
// of the texture stretched over the rest. A box is symmetric, so its local rectangle's direction
// does not matter.
void Renderer::NinePieces(const BoxCache::Box& box, const Affine2D& toPixel, float x0, float y0, float x1,
                          float y1, float pixelsPerX, float pixelsPerY, Color color) {
    const float left = std::min(x0, x1), right = std::max(x0, x1);
    const float bottom = std::min(y0, y1), top = std::max(y0, y1);
    const float edgeX = static_cast<float>(box.edge) / pixelsPerX,
                edgeY = static_cast<float>(box.edge) / pixelsPerY;
    const float xs[4] = {left, left + edgeX, right - edgeX, right};
    const float ys[4] = {top, top - edgeY, bottom + edgeY, bottom};  // texture rows run top down
    // The texture's spans: the rim, the white middle, the rim. The pixels beside the middle are as
    // white as it is, so filtering across its sides changes nothing.
    const float n = static_cast<float>(2 * box.edge + BoxCache::Side), e = static_cast<float>(box.edge);
    const float from[3] = {0, e / n, (e + BoxCache::Side) / n};
    const float to[3] = {e / n, (e + BoxCache::Side) / n, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            Quad(box.texture, toPixel, xs[column], ys[row + 1], xs[column + 1], ys[row], color,
                 {from[column], from[row], to[column], to[row]});
}

void Renderer::Quad(SDL_Texture* texture, const Affine2D& toPixel, float x0, float y0, float x1, float y1,
                    Color color, const TextureSpan& span) {
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    // Texture rows run top down, local y runs up. This corner order (two triangles 0 1 2 and 0 2 3)
    // lets the software renderer blit an unturned quad as a rectangle.
    const Vector2 corners[4] = {toPixel.Apply({x0, y1}), toPixel.Apply({x1, y1}), toPixel.Apply({x1, y0}),
                                toPixel.Apply({x0, y0})};
    const float xy[8] = {corners[0].x, corners[0].y, corners[1].x, corners[1].y,
                         corners[2].x, corners[2].y, corners[3].x, corners[3].y};
    const float uv[8] = {span.u0, span.v0, span.u1, span.v0, span.u1, span.v1, span.u0, span.v1};
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometryRaw(target_, texture, xy, 2 * sizeof(float), &c, 0, uv, 2 * sizeof(float), 4, indices,
                          6, sizeof(int));
}

}  // namespace engine::render

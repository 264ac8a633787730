#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/BoxCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontFile.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/Viewport.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class SceneManager;
class Image;
class Text;
}  // namespace engine

namespace engine::render {

// The part of a texture a quad shows, left top to right bottom, 0..1.
struct TextureSpan {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Draws the loaded scenes onto an SDL renderer (a window's or a software one on a surface).
//
// World units: the design space is 720 x 1280 with (0, 0) at the screen centre and y up (see
// Viewport). An object's rectangle is its Transform size around its pivot, placed by its world
// matrix (the LocalMatrix chain, so scale, mirroring and rotation apply). Images are stretched over
// it, tinted by their colour, desaturated by the "grey" material; an address without a picture
// draws a labelled placeholder. Texts are set in the game font within the rectangle.
class Renderer {
public:
    // Without a font given, the game font is looked for (FontFile::Find).
    explicit Renderer(SDL_Renderer* target, const RenderHooks& hooks = DefaultRenderHooks(),
                      std::optional<FontFile> font = std::nullopt);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to the letterbox colour and draws the items, clipped to the design area. Does not
    // present.
    void Draw(const DrawList& list, const Viewport& viewport);
    void DrawScenes(const SceneManager& scenes, const Viewport& viewport);
    // Collects the scenes' draw items and answers a digest of everything drawing them would show
    // (pictures, texts, colours, placements, animation states): equal digests draw equal frames,
    // so a window can leave a still screen as it is. DrawPrepared then draws what was collected.
    std::uint64_t Prepare(const SceneManager& scenes, const Viewport& viewport);
    void DrawPrepared(const Viewport& viewport) { Draw(list_, viewport); }
    // With a budget, a frame makes new text and box textures only for that many seconds (and at least
    // one); what is left is made in the next frames, and Complete() says false until then, so a
    // window keeps showing its last whole frame instead of stalling on a new scene. None by default.
    void SetTextureBudget(double seconds) { budget_ = seconds; }
    bool Complete() const { return !incomplete_; }

    // Drawing over the scenes in design units (after Draw): a filled rectangle, one line of text
    // centred on a point. For panels the engine itself puts over the game.
    void FillDesignRect(const Viewport& viewport, float x0, float y0, float x1, float y1, Color color);
    void DrawDesignText(const Viewport& viewport, const std::string& text, float centreX, float centreY,
                        float unitsHigh, Color color);

    TextCache& texts() { return texts_; }
    // The colour a placeholder gets for its address or name: the same every run.
    static Color PlaceholderColor(const std::string& key);

private:
    struct PixelBox {
        float left, top, right, bottom;
        bool Overlaps(const PixelBox& o) const {
            return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
        }
    };

    void FindTextBoxes(const DrawList& list, const Viewport& viewport);
    void DrawImage(const Image& image, const Affine2D& toPixel, std::size_t index);
    void DrawText(const Text& text, const Affine2D& toPixel);
    void DrawPlaceholder(const Image& image, const Affine2D& toPixel, float x0, float y0, float x1, float y1,
                         std::size_t index);
    void DrawCornerLabel(const std::string& text, const PixelBox& box, std::size_t index,
                         float pixelsPerUnit);
    void DrawLabel(const std::string& text, const Affine2D& toPixel, float centreX, float centreY,
                   float maxWidth, float unitsHigh, Color color);
    bool PixelNinePieces(const BoxCache::Box& box, const Affine2D& toPixel, float x0, float y0, float x1,
                         float y1, Color color);
    void NinePieces(const BoxCache::Box& box, const Affine2D& toPixel, float x0, float y0, float x1, float y1,
                    float pixelsPerX, float pixelsPerY, Color color);
    void Quad(SDL_Texture* texture, const Affine2D& toPixel, float x0, float y0, float x1, float y1,
              Color color, const TextureSpan& span = {});

    SDL_Renderer* target_;
    RenderHooks hooks_;
    SpriteCache sprites_;
    TextCache texts_;
    BoxCache boxes_;
    DrawList list_;
    // Where this frame's texts land, by draw index: a placeholder's label never goes under one.
    std::vector<std::pair<std::size_t, PixelBox>> textBoxes_;
    bool MayMake();
    double budget_ = 0;
    std::chrono::steady_clock::time_point drawStart_;
    int made_ = 0;
    bool incomplete_ = false;
};

}  // namespace engine::render

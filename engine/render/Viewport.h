#pragma once

#include "engine/object/Transform.h"

namespace engine::render {

// How the design space maps to a surface of pixels. The design is 720 x 1280 units with (0, 0) at
// the centre and y up; it is scaled to fit the surface, keeping its shape, and centred (letterbox).
class Viewport {
public:
    static constexpr float DesignWidth = 720;
    static constexpr float DesignHeight = 1280;

    Viewport(int pixelWidth, int pixelHeight);

    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    // Pixels per design unit.
    float Scale() const { return scale_; }
    // The design area in pixels: left, top, width, height.
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return DesignWidth * scale_; }
    float Height() const { return DesignHeight * scale_; }

    // Design units to pixels (y down) and back.
    const Affine2D& DesignToPixel() const { return toPixel_; }
    Vector2 ToPixel(Vector2 design) const { return toPixel_.Apply(design); }
    Vector2 ToDesign(Vector2 pixel) const { return toDesign_.Apply(pixel); }

private:
    int pixelWidth_;
    int pixelHeight_;
    float scale_;
    float left_;
    float top_;
    Affine2D toPixel_;
    Affine2D toDesign_;
};

}  // namespace engine::render

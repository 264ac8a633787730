/*
 * Computes the letterbox scale, margins and both mappings once, at construction.
 */
#include "engine/render/Viewport.h"

#include <algorithm>

namespace engine::render {

// Sizes below 1 become 1, so the scale stays above zero and toPixel_ can be inverted.
Viewport::Viewport(int pixelWidth, int pixelHeight)
    : pixelWidth_(std::max(pixelWidth, 1)), pixelHeight_(std::max(pixelHeight, 1)) {
    scale_ = std::min(pixelWidth_ / DesignWidth, pixelHeight_ / DesignHeight);
    left_ = (pixelWidth_ - DesignWidth * scale_) / 2;
    top_ = (pixelHeight_ - DesignHeight * scale_) / 2;
    toPixel_ = {scale_, 0, 0, -scale_, left_ + DesignWidth / 2 * scale_, top_ + DesignHeight / 2 * scale_};
    toDesign_ = toPixel_.Inverse();
}

}  // namespace engine::render

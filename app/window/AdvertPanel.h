#pragma once

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"

namespace engine {
class StandInSdk;
}

namespace veru::window {

// What the desktop shows while the stand-in SDK plays an advert: a plain full-screen "video" panel
// over the game with the seconds left and, for a rewarded video, a close button. It takes every
// tap while it shows; a tap on the close button ends the video without its reward.
class AdvertPanel {
public:
    explicit AdvertPanel(engine::StandInSdk& sdk) : sdk_(sdk) {}

    bool Showing() const;
    void Draw(engine::render::Renderer& renderer, const engine::render::Viewport& viewport) const;
    // A release at a design point while the panel shows; closes the video on the close button.
    void Release(engine::Vector2 design);
    // A caption that changes each second, so the window knows when to draw again.
    int SecondsShown() const;

private:
    engine::StandInSdk& sdk_;
};

}  // namespace veru::window

/*
 * Draws a full-screen panel from what the SDK reports and turns a release inside the close
 * rectangle into closing the video. The panel stores nothing but its SDK reference, so drawing and
 * hit testing ask for the state anew each time, and both use the same four bounds.
 */
#include "app/window/AdvertPanel.h"

#include <cmath>
#include <string>

#include "engine/platform/StandInSdk.h"

namespace veru::window {

namespace {

// The close button in the top right corner, in design units (centre origin, y up).
constexpr float CloseLeft = 230, CloseRight = 340, CloseBottom = 520, CloseTop = 610;

bool OnClose(engine::Vector2 p) {
    return p.x >= CloseLeft && p.x <= CloseRight && p.y >= CloseBottom && p.y <= CloseTop;
}

}  // namespace

bool AdvertPanel::Showing() const {
    return sdk_.IsShowingAdvert();
}

// Rounds up, so 4.2 seconds left reads as 5, and 0 appears only when no time is left. The -1 means
// there is no countdown, and Draw then leaves the number out.
int AdvertPanel::SecondsShown() const {
    auto left = sdk_.AdvertSecondsLeft();
    return left ? static_cast<int>(std::ceil(*left)) : -1;
}

void AdvertPanel::Draw(engine::render::Renderer& renderer, const engine::render::Viewport& viewport) const {
    if (!Showing()) return;
    const engine::Color ink{0.92f, 0.92f, 0.92f, 1};
    renderer.FillDesignRect(viewport, -360, -640, 360, 640, {0.06f, 0.06f, 0.08f, 1});
    renderer.DrawDesignText(viewport, "video", 0, 60, 72, ink);
    if (int seconds = SecondsShown(); seconds >= 0)
        renderer.DrawDesignText(viewport, std::to_string(seconds), 0, -60, 56, {0.95f, 0.8f, 0.3f, 1});
    if (sdk_.IsShowingVideo()) {
        renderer.FillDesignRect(viewport, CloseLeft, CloseBottom, CloseRight, CloseTop,
                                {0.3f, 0.3f, 0.34f, 1});
        renderer.DrawDesignText(viewport, "close", (CloseLeft + CloseRight) / 2, (CloseBottom + CloseTop) / 2,
                                30, ink);
    }
}

void AdvertPanel::Release(engine::Vector2 design) {
    if (sdk_.IsShowingVideo() && OnClose(design)) sdk_.Close();
}

}  // namespace veru::window

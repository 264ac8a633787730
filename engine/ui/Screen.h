#pragma once

#include "engine/core/Math.h"

namespace engine {

// The display in pixels (Engine::Global<Screen>()). Screen points have their origin at the
// bottom-left corner with y growing upwards, as the game's coordinates do; the window flips the
// y of its mouse and touch events. Headless runs keep the portrait phone size 720 x 1280.
class Screen {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    // Single precision, as layout formulas (the banner height) compute with it.
    Vector2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // The window reports its drawable size; every root canvas follows at once.
    void SetSize(int width, int height);

private:
    int width_ = 720;
    int height_ = 1280;
};

}  // namespace engine

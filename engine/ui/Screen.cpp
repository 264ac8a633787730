/*
 * Stores a new display size and at once re-applies the canvas on the root objects of every scene;
 * a size with a side of zero or less is logged and the old one kept.
 */
#include "engine/ui/Screen.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screen size " + std::to_string(width) + " x " + std::to_string(height) +
                   " ignored: both sides must be positive");
        return;
    }
    width_ = width;
    height_ = height;
    for (auto& scene : Engine::Current().scenes().Scenes())
        for (auto& root : scene->roots())
            if (auto* canvas = root->GetComponent<Canvas>()) canvas->Apply();
}

}  // namespace engine

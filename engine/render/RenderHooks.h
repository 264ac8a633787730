#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/object/Transform.h"

namespace engine {
class GameObject;
}

namespace engine::render {

// The points where other engine parts tell the renderer how to draw. Each has a default that works
// with what an object carries by itself; DefaultRenderHooks() is the one place they are wired.
struct RenderHooks {
    // A canvas object's placement in design units, replacing its own transform chain (a canvas
    // scaled to the screen); none for an ordinary object.
    std::function<std::optional<Affine2D>(const GameObject&)> canvasPlacement;
    // The draw order of a root object: higher draws later (in front). Ties keep scene order.
    std::function<int(const GameObject&)> sortingOrder;
    // The PNG file holding a sprite address, or "" when no picture exists (a placeholder is drawn).
    std::function<std::string(const std::string& address)> spriteFile;
    // The animation state an object shows, written on its placeholder; "" for none.
    std::function<std::string(const GameObject&)> stateName;
    // The name a placeholder shows for its address; "" to show the address's last part.
    std::function<std::string(const std::string& address)> placeholderName;
};

const RenderHooks& DefaultRenderHooks();

}  // namespace engine::render

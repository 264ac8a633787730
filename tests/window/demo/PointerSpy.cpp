// Stands in for the engine's pointer input and buttons, which the window does not reach yet:
// a release inside an object with a WindowProbe calls its Tap_Start.
#include "app/window/InputBridge.h"
#include "engine/Engine.h"
#include "engine/object/GameObject.h"

namespace veru::window {

namespace {

engine::GameObject* Hit(engine::GameObject& g, engine::Vector2 design) {
    if (!g.activeSelf()) return nullptr;
    for (auto it = g.children().rbegin(); it != g.children().rend(); ++it)
        if (auto* hit = Hit(**it, design)) return hit;
    const auto& t = g.transform;
    engine::Vector2 local = g.WorldToLocalPoint(design);
    float x0 = -t.pivot.x * t.size.x, y0 = -t.pivot.y * t.size.y;
    bool inside = local.x >= x0 && local.x <= x0 + t.size.x && local.y >= y0 && local.y <= y0 + t.size.y;
    return inside && g.SendMessage("Tap_Start") ? &g : nullptr;
}

}  // namespace

void DeliverPointer(PointerPhase phase, engine::Vector2 design) {
    if (phase != PointerPhase::Release) return;
    for (const auto& scene : engine::Engine::Current().scenes().Scenes())
        for (const auto& root : scene->roots())
            if (Hit(*root, design)) return;
}

}  // namespace veru::window

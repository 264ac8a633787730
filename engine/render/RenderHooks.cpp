#include "engine/render/RenderHooks.h"

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine::render {

namespace {

std::optional<Affine2D> CanvasPlacement(const GameObject&) {
    // Objects are placed in design units already; a scaled canvas will answer here.
    return std::nullopt;
}

int SortingOrder(const GameObject& root) {
    // Until canvases carry a sorting order, what survives scene loads (the HUD) is in front.
    Scene* scene = root.scene();
    return scene && scene->isPersistent() ? 1 : 0;
}

std::string SpriteFile(const std::string& address) {
    if (address.empty()) return {};
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return {};
    return engine->AssetPath("Sprites/" + address + ".png");
}

std::string StateName(const GameObject&) {
    // An animated object will report its current state here.
    return {};
}

}  // namespace

const RenderHooks& DefaultRenderHooks() {
    static const RenderHooks hooks{CanvasPlacement, SortingOrder, SpriteFile, StateName};
    return hooks;
}

}  // namespace engine::render

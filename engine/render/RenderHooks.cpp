/*
 * Supplies the renderer's default hooks, which read canvases, animators, sprite resources and the
 * placeholder namer. DefaultRenderHooks builds them once and shares them by reference.
 */
#include "engine/render/RenderHooks.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/render/PlaceholderNames.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine::render {

namespace {

std::optional<Affine2D> CanvasPlacement(const GameObject&) {
    // A canvas drives its own transform (engine/ui/Canvas), so the chain already holds its scale.
    return std::nullopt;
}

int SortingOrder(const GameObject& root) {
    if (auto* canvas = root.GetComponent<Canvas>()) return canvas->sortingOrder;
    return 0;
}

std::string SpriteFile(const std::string& address) {
    // Without an address or a running engine the answer is "", which leads to a placeholder.
    if (address.empty() || !Engine::CurrentOrNull()) return {};
    return Resources::LoadSprite(address).file;
}

std::string StateName(const GameObject& object) {
    if (auto* animator = object.GetComponent<Animator>()) return animator->CurrentStateName();
    return {};
}

std::string PlaceholderName(const std::string& address) {
    // Fetched on each call, so a namer set after the hooks were built still takes effect.
    auto& namer = PlaceholderNamer();
    return namer && !address.empty() ? namer(address) : std::string();
}

}  // namespace

const RenderHooks& DefaultRenderHooks() {
    // Filled by position: the order must match the fields of RenderHooks, since two of them share
    // one signature and a swap would still compile.
    static const RenderHooks hooks{CanvasPlacement, SortingOrder, SpriteFile, StateName, PlaceholderName};
    return hooks;
}

}  // namespace engine::render

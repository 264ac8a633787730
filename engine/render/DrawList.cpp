/*
 * Flattens the loaded scenes into a list of images and texts for one frame. Build collects and
 * sorts the active roots, then Walk goes down each tree, carrying the matrix from local space to
 * design units. The items hold plain pointers to the components, so the list must be rebuilt once
 * objects change.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace engine::render {

void DrawList::Build(const SceneManager& scenes, const RenderHooks& hooks) {
    items_.clear();
    roots_.clear();
    for (const auto& scene : scenes.Scenes()) {
        if (!scene->isLoaded()) continue;
        for (const auto& root : scene->roots())
            if (root->activeSelf())
                roots_.emplace_back(hooks.sortingOrder ? hooks.sortingOrder(*root) : 0, root.get());
    }
    std::stable_sort(roots_.begin(), roots_.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    // World space is screen points from the bottom-left corner; the design has its origin at the centre.
    Vector2 screen = Engine::Current().Global<Screen>().Size();
    // On a 1920 x 1080 screen this moves the corner (0, 0) to (-960, -540) and the middle to (0,
    // 0).
    Affine2D screenToDesign{1, 0, 0, 1, -screen.x * 0.5f, -screen.y * 0.5f};
    for (const auto& [order, root] : roots_) Walk(*root, screenToDesign, hooks);
}

void DrawList::Walk(const GameObject& object, const Affine2D& parentWorld, const RenderHooks& hooks) {
    if (!object.activeSelf()) return;
    std::optional<Affine2D> placed = hooks.canvasPlacement ? hooks.canvasPlacement(object) : std::nullopt;
    // A hook's placement replaces the whole chain above the object, and the children below build
    // on it.
    Affine2D world = placed ? *placed : parentWorld * object.transform.LocalMatrix();
    for (const auto& c : object.components()) {
        // A disabled component hides only itself; the object's children are still walked.
        if (!c->enabled() || c->DestroyPending()) continue;
        if (auto* image = dynamic_cast<const Image*>(c.get())) {
            items_.push_back({DrawItem::Kind::Image, image, world});
        } else if (auto* text = dynamic_cast<const Text*>(c.get())) {
            items_.push_back({DrawItem::Kind::Text, text, world});
        }
    }
    for (const auto& child : object.children()) Walk(*child, world, hooks);
}

}  // namespace engine::render

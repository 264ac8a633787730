#pragma once

#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/RenderHooks.h"

namespace engine {
class SceneManager;
class GameObject;
}  // namespace engine

namespace engine::render {

// The frame's active Images and Texts in draw order, back to front: root objects by sorting order
// (ties in scene order, scenes in load order), each subtree depth first with later siblings and
// children in front of earlier ones.
class DrawList {
public:
    void Build(const SceneManager& scenes, const RenderHooks& hooks = DefaultRenderHooks());
    const std::vector<DrawItem>& Items() const { return items_; }

private:
    void Walk(const GameObject& object, const Affine2D& parentWorld, const RenderHooks& hooks);
    std::vector<DrawItem> items_;
    std::vector<std::pair<int, const GameObject*>> roots_;
};

}  // namespace engine::render

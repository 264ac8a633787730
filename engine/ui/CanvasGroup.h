#pragma once

#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class GameObject;

// Settings for a whole subtree: its alpha, whether its buttons react, and whether it takes
// pointer input at all. A dragged icon turns blocksRaycasts off so the target below it is hit.
// A disabled group has no effect.
class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)
public:
    UiRole GetUiRole() const final { return UiRole::CanvasGroup; }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // What the groups on the object and its parents make of it together.
    static float AlphaOf(const GameObject& object);
    static bool InteractableOf(const GameObject& object);
    static bool BlocksRaycastsOf(const GameObject& object);
};

}  // namespace engine

/*
 * Works out the combined effect of the enabled groups on an object and its parents by walking up
 * to the root on each call; nothing is cached, so a changed field counts from the next query on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"

namespace engine {

void CanvasGroup::Describe(ClassBuilder<CanvasGroup>& c) {
    c.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}
ENGINE_REGISTER(CanvasGroup, void, "CanvasGroup")

float CanvasGroup::AlphaOf(const GameObject& object) {
    // Alphas multiply: 0.5 on the object and 0.5 on a parent give 0.25. With no enabled group the
    // result stays 1.
    float a = 1;
    for (const GameObject* g = &object; g; g = g->parent())
        for (auto* group : g->GetComponents<CanvasGroup>())
            if (group->enabled()) a *= group->alpha;
    return a;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
    // One enabled group that says no settles it; a group further down cannot switch it back on.
    for (const GameObject* g = &object; g; g = g->parent())
        for (auto* group : g->GetComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object) {
    for (const GameObject* g = &object; g; g = g->parent())
        for (auto* group : g->GetComponents<CanvasGroup>())
            if (group->enabled() && !group->blocksRaycasts) return false;
    return true;
}

}  // namespace engine

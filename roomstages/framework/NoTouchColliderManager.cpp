/*
 * Switches the input lock through the Image on its own object. The image's enabled state is the
 * lock's state, with no copy kept here. Without an Image, Show does nothing and IsShown answers
 * false.
 */
#include "roomstages/framework/NoTouchColliderManager.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Image.h"

void NoTouchColliderManager::Describe(engine::ClassBuilder<NoTouchColliderManager>& c) {
    c.Method("Show", &NoTouchColliderManager::Show);
}
ENGINE_REGISTER(NoTouchColliderManager, void, "NoTouchColliderManager")

void NoTouchColliderManager::Show(bool isActive) {
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetEnabled(isActive);
}

bool NoTouchColliderManager::IsShown() const {
    auto* image = gameObject().GetComponent<engine::Image>();
    return image && image->enabled();
}

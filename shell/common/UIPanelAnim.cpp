/*
 * Plays a two-step scale animation on the referenced object each time the component is enabled,
 * and does nothing when no object is set.
 */
#include "shell/common/UIPanelAnim.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/tween/Tween.h"

void UIPanelAnim::Describe(engine::ClassBuilder<UIPanelAnim>& c) {
    c.Field("obj_target", &UIPanelAnim::obj_target);
}
ENGINE_REGISTER(UIPanelAnim, void, "UIPanelAnim")

void UIPanelAnim::OnEnable() {
    engine::GameObject* target = obj_target.Get();
    if (!target) return;
    // Set before the sequence starts, so a panel shown again grows from half size instead of from
    // its last scale.
    target->transform.localScale = {0.5f, 0.5f, 0.5f};
    engine::Tween::Sequence()
        .Append(engine::Tween::Scale(target, 1.1f, 0.2f))
        .Append(engine::Tween::Scale(target, 1.0f, 0.1f).SetEase(engine::Ease::InOutBack));
}

/*
 * Starts tweens on cutscene objects and returns at once; a null object is skipped, so callers can
 * pass an unset reference.
 */
#include "shell/cutscenes/CutsceneMotion.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

void CutsceneMotion::Pulse(engine::GameObject* object) {
    if (!object) return;
    engine::Tween::Scale(object, engine::Vector3{1.2f, 1.2f, 1}, 0.5f)
        .SetEase(engine::Ease::InOutBounce)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void CutsceneMotion::Fade(engine::GameObject* object, float alpha, float seconds) {
    if (!object) return;
    if (auto* graphic = object->GetComponent<engine::Graphic>()) engine::Tween::Fade(graphic, alpha, seconds);
}

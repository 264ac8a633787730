/*
 * Moves its object along a straight horizontal line by frame time. OnEnable arms the move and sets
 * the start position; Update then adds each frame's time and lets Move turn the total into a
 * position.
 */
#include "shell/cutscenes/BrotherMove.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/ShowHide.h"

void BrotherMove::Describe(engine::ClassBuilder<BrotherMove>& c) {
    c.Field("originPosX", &BrotherMove::originPosX)
        .Field("posY", &BrotherMove::posY)
        .Field("endPosX", &BrotherMove::endPosX)
        .Field("isActivate", &BrotherMove::isActivate)
        .Field("sister", &BrotherMove::sister);
}
ENGINE_REGISTER(BrotherMove, void, "BrotherMove")

void BrotherMove::Move(float time) {
    // The last frame usually overshoots: 0.99 + 0.02 gives 1.01, which the clamp turns into 1, so
    // the object lands exactly on endPosX.
    float t = std::clamp(time, 0.0f, 1.0f);
    PlaceAt(&gameObject(), originPosX + (endPosX - originPosX) * t, posY);
}

void BrotherMove::OnEnable() {
    isActivate = true;
    SetShown(sister.Get(), false);
    PlaceAt(&gameObject(), originPosX, posY);
}

void BrotherMove::Update() {
    if (!isActivate || _time >= 1) return;
    _time += static_cast<float>(engine::Engine::Current().DeltaTime());
    Move(_time);
}

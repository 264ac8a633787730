#include "shell/cutscenes/BrotherMove.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/cutscenes/CutsceneMotion.h"

void BrotherMove::Describe(engine::ClassBuilder<BrotherMove>& c) {
    c.Field("originPosX", &BrotherMove::originPosX)
        .Field("posY", &BrotherMove::posY)
        .Field("endPosX", &BrotherMove::endPosX)
        .Field("isActivate", &BrotherMove::isActivate)
        .Field("sister", &BrotherMove::sister);
}
ENGINE_REGISTER(BrotherMove, void, "BrotherMove")

void BrotherMove::Move(float time) {
    float t = std::clamp(time, 0.0f, 1.0f);
    CutsceneMotion::Place(&gameObject(), originPosX + (endPosX - originPosX) * t, posY);
}

void BrotherMove::OnEnable() {
    isActivate = true;
    CutsceneMotion::Show(sister.Get(), false);
    CutsceneMotion::Place(&gameObject(), originPosX, posY);
}

void BrotherMove::Update() {
    if (!isActivate || _time >= 1) return;
    _time += static_cast<float>(engine::Engine::Current().DeltaTime());
    Move(_time);
}

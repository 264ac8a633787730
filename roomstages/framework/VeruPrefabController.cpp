/*
 * Plays the hero's moves as routines that a longer sequence can wait on. The hiding-place moves
 * and the fence move start an animator state through PlayHide, while PlaySuccess moves the object
 * itself. The waits are fixed times, not read from the animations, so a clip whose length changes
 * needs its wait changed too.
 */
#include "roomstages/framework/VeruPrefabController.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/TweenHelper.h"

void VeruPrefabController::Describe(engine::ClassBuilder<VeruPrefabController>& c) {
    c.Field("VeruHideAnimator", &VeruPrefabController::VeruHideAnimator)
        .Method("PlaySuccess", &VeruPrefabController::PlaySuccess)
        .Method("PlayShowFromCloth", &VeruPrefabController::PlayShowFromCloth)
        .Method("PlayShowFromCarpet", &VeruPrefabController::PlayShowFromCarpet)
        .Method("PlayFenchAway", &VeruPrefabController::PlayFenchAway);
}
ENGINE_REGISTER(VeruPrefabController, BaseBehaviour, "VeruPrefabController")

void VeruPrefabController::PlayHide(const std::string& state) {
    if (!VeruHideAnimator) {
        engine::Log::Error("VeruPrefabController: no VeruHideAnimator on \"" + gameObject().Path() +
                           "\" to play " + state);
        return;
    }
    VeruHideAnimator->Play(state);
}

engine::Routine VeruPrefabController::PlaySuccess() {
    engine::Vector3 at = transform().localPosition;
    // The goal is worked out from the present position: from x = 100 he walks to 1300, with y and
    // z kept.
    TweenHelper::MoveTo(&gameObject(), {at.x + 1200, at.y, at.z}, 3, "", nullptr, true, 0);
    co_await engine::Wait(2);
}

engine::Routine VeruPrefabController::PlayShowFromCloth() {
    PlayHide("Show");
    co_await engine::Wait(0.8);
}

engine::Routine VeruPrefabController::PlayShowFromCarpet() {
    PlayHide("CarpetShow");
    co_await engine::Wait(2);
}

engine::Routine VeruPrefabController::PlayFenchAway() {
    PlayHide("FenceAway");
    co_await engine::Wait(3);
}

#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/BaseBehaviour.h"

// The rival's moves for the stage endings. Each sequence plays named states of zamokoAnimator and
// waits a fixed time after each; the caller starts one on this component and waits for its end.
class ZamokoPrefabController : public BaseBehaviour {
    ENGINE_COMPONENT(ZamokoPrefabController)
public:
    engine::Ref<engine::Animator> zamokoAnimator;
    engine::Ref<engine::Animator> zamokoFallAnimator;  // template data
    engine::Ref<engine::GameObject> HideGameObject;    // hidden while he picks the money up

    engine::Routine PlayLooking();
    engine::Routine PlayCatch();
    engine::Routine PlayTakeAway();
    engine::Routine PlayDown(float topplePosision);
    engine::Routine PlayFall();
    engine::Routine PlaySquat();
    engine::Routine PlaySitdown();
    engine::Routine PlayStaring();
    engine::Routine PlayMakibishiDamage();
    engine::Routine PlayKonnyaku();
    engine::Routine PlayGoHome();
    engine::Routine PlayLeave();
    // The callback lets the stage change its own objects between the two halves.
    engine::Routine PlayClothBadEnd(std::function<void()> action);
    engine::Routine PlayMakibishiBad(std::function<void()> action);
    engine::Routine GetMoney();
    engine::Routine PlayColudBad();
    engine::Routine PlaySun();
    engine::Routine PlayStage12EscapeRoom();
    engine::Routine PlayMove();
    engine::Routine PlayCrouch();

private:
    void PlayState(const std::string& state);
};

#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/BaseBehaviour.h"

// The hero's moves: walking off at a clear, and coming out of his hiding places.
class VeruPrefabController : public BaseBehaviour {
    ENGINE_COMPONENT(VeruPrefabController)
public:
    engine::Ref<engine::Animator> VeruHideAnimator;

    // Walks 1200 to the right in 3 s; the sequence ends after 2 s while he still walks.
    engine::Routine PlaySuccess();
    engine::Routine PlayShowFromCloth();
    engine::Routine PlayShowFromCarpet();
    engine::Routine PlayFenchAway();

private:
    void PlayHide(const std::string& state);
};

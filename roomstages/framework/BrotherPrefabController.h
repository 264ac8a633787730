#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/BaseBehaviour.h"

// The little brother's two pranks, each on its own animator.
class BrotherPrefabController : public BaseBehaviour {
    ENGINE_COMPONENT(BrotherPrefabController)
public:
    engine::Ref<engine::Animator> brotherCrackerAnimator;
    engine::Ref<engine::Animator> brotherFireExtinguisherAnimator;

    engine::Routine PlayCracker();
    engine::Routine PlayFireExtinguisher();
};

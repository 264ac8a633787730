#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/StagePrefabController.h"

// The sister eats the banana; its peel laid before the door trips the rival (the plain door with
// its trap zone). The rival on the television sees the boy.
class Stage04PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage04PrefabController)
public:
    engine::Ref<engine::Animator> zamokoTvAnimator;

    void OnClickTvZamoko();

private:
    engine::Routine showTvZamoko();
};

#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/framework/StagePrefabController.h"

// The trap template: three items combine into the trap (item 90) laid before the door, on which
// the rival sits down while the boy walks off. Money (item 88) in the trap zone instead has the
// rival pick it up and take the boy with him. The second trap template (scene id 85) is this
// script under its own name.
class Stage13PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage13PrefabController)
public:
    static constexpr int combinedTrapItemId = 90;
    static constexpr int moneyItemId = 88;

    engine::Ref<engine::Animator> trapAnimator;
    engine::Ref<DropController> dropController;
    engine::Ref<engine::GameObject> zamokoWrapGameObject;
    engine::Ref<engine::GameObject> brotherGameObject;

    // The door: decided by the trap's drop target; the trap zone is read for what lies there.
    void OnclickDoorButton() override;
    void OnClickBrotherAngry();

protected:
    void CallbackCombineItems() override;

    engine::Routine StageFinishForTrap(bool isSuccess);
    engine::Routine PlayBrotherAngry();
};

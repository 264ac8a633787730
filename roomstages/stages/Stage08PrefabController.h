#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "roomstages/framework/StagePrefabController.h"

// The prince guards the small hiding room. Cinderella, given the soldier's trumpet, calls him
// away; hidden in the small room the boy lets the rival pass. The glass shoe given to the prince
// sends him out through the door instead, and the rival comes in.
class Stage08PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage08PrefabController)
public:
    engine::Ref<engine::Animator> cinderellaAnimator;
    engine::Ref<engine::Animator> princeToCinderellaAnimator;
    engine::Ref<engine::Animator> cinderellaHeartAnimator;
    engine::Ref<engine::Animator> cinderellaHeart2Animator;
    engine::Ref<engine::Animator> veruHideRoomAnimator;
    engine::Ref<engine::Animator> veruGoAwayAnimator;
    engine::Ref<engine::Image> smallRoomImage;
    engine::Ref<engine::GameObject> cinderellaGameObject;
    engine::Ref<engine::GameObject> princeAnimationGameObject;
    engine::Ref<engine::GameObject> princeGameObject;
    engine::Ref<engine::GameObject> heart1GameObject;
    engine::Ref<engine::GameObject> heart2GameObject;
    engine::Ref<engine::GameObject> windowGameObject;
    engine::Ref<engine::GameObject> zamokoWrapGameObject;
    engine::Ref<engine::GameObject> veruGoAwayGameObject;
    bool stageClearFlag = false;

    void OnClickSmallRoom();
    void OnClickWindow();
    void OnclickDoorButton() override;
    bool IsStageClear() override { return stageClearFlag; }

    // Started by Cinderella's drop target on itself once she has the trumpet.
    engine::Routine afterCinderellaAnimation();

private:
    engine::Routine showHideRoomVeru();
    engine::Routine replaceHierarchy();
    engine::Routine StageFinishForHideRoom(bool isSuccess);
};

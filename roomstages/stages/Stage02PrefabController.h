#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/framework/StagePrefabController.h"

// The second tutorial: take the shovel from the left room, dig a hole before the door and let the
// rival fall in. The rival peeking in at the window catches the player.
class Stage02PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage02PrefabController)
public:
    static constexpr int itemId = 8;

    engine::Ref<DropController> dropController;
    engine::Ref<engine::GameObject> zamokoFallGameObject;
    engine::Ref<engine::GameObject> fallUnderGameObject;
    engine::Ref<engine::Animator> zamokoLookinAnimator;
    engine::Ref<engine::GameObject> stepPrefabGameObject;
    int currentStep = 0;
    engine::Ref<engine::GameObject> stepFirstPrefabGameObject;
    engine::Ref<engine::GameObject> zamokoWrapGameObject;
    engine::Ref<engine::GameObject> adhesiveItem;

    void OnClickToNextStep();
    void OnClickToLeftStepButton();
    void OnClickToRightStepButton();
    void OnClickToCenterStepButton();
    void OnClickItemGetStepButton();
    void OnClickDoorButtonForDig();
    void OnClickWindowZamoko();
    void RemoveHand() {}

protected:
    void TutorialStage() override;

private:
    void UpdateStep();
    engine::Routine StageFinishForDig(bool isSuccess);
    engine::Routine AnimatorPlayZamokoLookin();
};

#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/framework/StagePrefabController.h"

// The third tutorial: one overlay shows the hint dialog; then the puppy from outside the window,
// set down before the door, keeps the rival busy. The vase hides the rival.
class Stage03PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage03PrefabController)
public:
    engine::Ref<engine::Animator> zamokoKabinAnimator;
    engine::Ref<DropController> dropController;
    engine::Ref<engine::Animator> zamokoPuppySitdownAnimator;
    engine::Ref<engine::GameObject> zamokoWrapGameObject;
    engine::Ref<engine::GameObject> stepPrefabGameObject;
    int currentStep = 0;
    engine::Ref<engine::GameObject> stepFirstPrefabGameObject;

    void Next();
    void OnClickToNextStep();
    void OnClickDoorOpenForPuppy();
    void OnClickKabinZamoko();

protected:
    void TutorialStage() override;

private:
    void updateStep();
    engine::Routine StageFinishForPuppy(bool isSuccess);
    engine::Routine showKabinZamoko();
};

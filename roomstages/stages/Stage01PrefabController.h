#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/StagePrefabController.h"
#include "shell/common/SceneObjectEvents.h"

// The first tutorial: eight step overlays walk the player through moving right, taking the
// adhesive, coming back, laying it before the door and opening the door.
class Stage01PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage01PrefabController)
public:
    static constexpr int itemId = 26;

    engine::Ref<engine::GameObject> stepGameObject;
    engine::Ref<engine::GameObject> stepRightGameObject;
    engine::Ref<engine::GameObject> skipButtonGameObject;
    engine::Ref<engine::GameObject> stepFirstPrefabGameObject;
    engine::Ref<engine::GameObject> stepPrefabGameObject;
    int currentStep = 0;
    engine::Ref<engine::GameObject> adhesiveItem;
    engine::Ref<SceneObjectEvents> adhesiveAfter;

    void OnClickToNextStep();
    void OnClickToRightStepButton();
    void OnClickToCenterStepButton();
    void OnClickItemGetStepButton();
    void OnClickDoorButtonForTutorial();
    void OnClickSkip();
    void OnClickOK();
    void OnClickRetry();

protected:
    void TutorialStage() override;

private:
    void updateStep();
    engine::Routine StageFinishForTutorial(bool isSuccess);
};

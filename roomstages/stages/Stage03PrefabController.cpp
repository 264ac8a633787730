/*
 * Shows one tutorial overlay, then runs the stage's endings. TutorialStage places the overlay and
 * switches both arrows off; a tap on its circle reaches Next, which opens the hint dialog and
 * calls OnClickToNextStep to give the arrows back and remove the overlay. The door picks its
 * ending by the drop target's flag, and a tap on the hidden rival leads to a game over. Both of
 * these take the input lock first and leave its release to the ending.
 */
#include "roomstages/stages/Stage03PrefabController.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/VeruPrefabController.h"
#include "roomstages/stages/TutorialStepHelper.h"
#include "shell/common/ShowHide.h"

void Stage03PrefabController::Describe(engine::ClassBuilder<Stage03PrefabController>& c) {
    c.Field("zamokoKabinAnimator", &Stage03PrefabController::zamokoKabinAnimator)
        .Field("dropController", &Stage03PrefabController::dropController)
        .Field("zamokoPuppySitdownAnimator", &Stage03PrefabController::zamokoPuppySitdownAnimator)
        .Field("zamokoWrapGameObject", &Stage03PrefabController::zamokoWrapGameObject)
        .Field("stepPrefabGameObject", &Stage03PrefabController::stepPrefabGameObject)
        .Field("currentStep", &Stage03PrefabController::currentStep)
        .Field("stepFirstPrefabGameObject", &Stage03PrefabController::stepFirstPrefabGameObject)
        .Method("Next", &Stage03PrefabController::Next)
        .Method("OnClickToNextStep", &Stage03PrefabController::OnClickToNextStep)
        .Method("OnClickDoorOpenForPuppy", &Stage03PrefabController::OnClickDoorOpenForPuppy)
        .Method("OnClickKabinZamoko", &Stage03PrefabController::OnClickKabinZamoko);
}
ENGINE_REGISTER(Stage03PrefabController, StagePrefabController, "Stage03PrefabController")

void Stage03PrefabController::TutorialStage() {
    StageSceneController* scene = stageSceneController.Get();
    if (scene && scene->tutorialGameObject) scene->tutorialGameObject->SetActive(true);
    updateStep();
    // One call for each value of the second argument covers both arrows; they stay off until
    // OnClickToNextStep.
    TutorialStepHelper::ToggleArrow(scene, true, false);
    TutorialStepHelper::ToggleArrow(scene, false, false);
}

void Stage03PrefabController::updateStep() {
    ++currentStep;
    engine::GameObject* step =
        TutorialStepHelper::PlaceStep(stageSceneController.Get(), "Prefabs/Stages/Tutorial2/09");
    if (!step) return;
    stepPrefabGameObject = step;
    if (currentStep == 1) TutorialStepHelper::Bind(step->Find("Circle"), *this, "Next");
}

void Stage03PrefabController::Next() {
    if (stageSceneController) stageSceneController->OnClickHintDialog();
    OnClickToNextStep();
}

// Unlike its namesake in stage 2 it places no further overlay: updateStep is not called from here,
// so the tutorial ends with this tap.
void Stage03PrefabController::OnClickToNextStep() {
    if (!stepPrefabGameObject || stepPrefabGameObject->DestroyPending())
        stepPrefabGameObject = stepFirstPrefabGameObject;
    StageSceneController* scene = stageSceneController.Get();
    TutorialStepHelper::ToggleArrow(scene, false, true);
    TutorialStepHelper::ToggleArrow(scene, true, true);
    if (stepPrefabGameObject) engine::Destroy(stepPrefabGameObject.Get());
}

void Stage03PrefabController::OnClickDoorOpenForPuppy() {
    InputLock(true);
    DoorOpen();
    // The flag is worked out here, after DoorOpen, and copied into the routine, so a later change
    // to it cannot switch the ending.
    StartCoroutine(StageFinishForPuppy(dropController && dropController->IsSuccessFlg));
}

engine::Routine Stage03PrefabController::StageFinishForPuppy(bool isSuccess) {
    if (isSuccess) {
        // With no animator there is no puppy to show, yet the waits and the clear go on, so the
        // stage still finishes.
        engine::GameObject* puppy =
            zamokoPuppySitdownAnimator ? &zamokoPuppySitdownAnimator->gameObject() : nullptr;
        SetShown(puppy, true);
        co_await engine::Wait(1);
        SetShown(puppy, true);
        if (zamokoPuppySitdownAnimator) zamokoPuppySitdownAnimator->Play("Looking");
        co_await engine::Wait(1);
        if (zamokoPuppySitdownAnimator) zamokoPuppySitdownAnimator->Play("PuppySitdown");
        SetShown(veruGameObject, true);
        // The boy is shown 2 seconds in, and PlaySuccess begins 3 seconds after that, about 5
        // seconds from the start.
        co_await engine::Wait(3);
        // The boy stays shown: the clear dialog opens while he still walks out.
        engine::Ref<VeruPrefabController> veru =
            veruGameObject ? veruGameObject->GetComponent<VeruPrefabController>() : nullptr;
        // Runs on the boy's own component and is awaited here; without that component the clear
        // follows at once.
        if (veru) co_await veru->StartCoroutine(veru->PlaySuccess());
        ShowGameClearAndUnlock();
    } else {
        // The rival is at the door already: no entrance wait.
        StartCaughtEnding(CloneZamoko(zamokoWrapGameObject.Get()));
    }
}

void Stage03PrefabController::OnClickKabinZamoko() {
    InputLock(true);
    StartCoroutine(showKabinZamoko());
}

engine::Routine Stage03PrefabController::showKabinZamoko() {
    if (zamokoKabinAnimator) zamokoKabinAnimator->Play("Kabin");
    co_await engine::Wait(3);
    ShowGameOverAndUnlock();
}

/*
 * Walks the player through a run of tutorial overlays and then plays the stage's endings.
 * TutorialStage shows the first overlay; from there the step handlers lead into OnClickToNextStep,
 * which destroys the current overlay and lets UpdateStep place the next one and bind its tap. The
 * shared state is currentStep, raised by one in each UpdateStep call, and stepPrefabGameObject,
 * the overlay to remove next. The door tap starts the ending that the drop target's flag selects,
 * while the window tap leads to a game over.
 */
#include "roomstages/stages/Stage02PrefabController.h"

#include <string>

#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/UiQueries.h"
#include "roomstages/stages/TutorialStepHelper.h"
#include "shell/common/ShowHide.h"

void Stage02PrefabController::Describe(engine::ClassBuilder<Stage02PrefabController>& c) {
    // UpdateStep hands handler names to Bind as text, so a handler renamed here must be renamed
    // there too.
    c.Field("dropController", &Stage02PrefabController::dropController)
        .Field("zamokoFallGameObject", &Stage02PrefabController::zamokoFallGameObject)
        .Field("fallUnderGameObject", &Stage02PrefabController::fallUnderGameObject)
        .Field("zamokoLookinAnimator", &Stage02PrefabController::zamokoLookinAnimator)
        .Field("stepPrefabGameObject", &Stage02PrefabController::stepPrefabGameObject)
        .Field("currentStep", &Stage02PrefabController::currentStep)
        .Field("stepFirstPrefabGameObject", &Stage02PrefabController::stepFirstPrefabGameObject)
        .Field("zamokoWrapGameObject", &Stage02PrefabController::zamokoWrapGameObject)
        .Field("adhesiveItem", &Stage02PrefabController::adhesiveItem)
        .Method("OnClickToNextStep", &Stage02PrefabController::OnClickToNextStep)
        .Method("OnClickToLeftStepButton", &Stage02PrefabController::OnClickToLeftStepButton)
        .Method("OnClickToRightStepButton", &Stage02PrefabController::OnClickToRightStepButton)
        .Method("OnClickToCenterStepButton", &Stage02PrefabController::OnClickToCenterStepButton)
        .Method("OnClickItemGetStepButton", &Stage02PrefabController::OnClickItemGetStepButton)
        .Method("OnClickDoorButtonForDig", &Stage02PrefabController::OnClickDoorButtonForDig)
        .Method("OnClickWindowZamoko", &Stage02PrefabController::OnClickWindowZamoko)
        .Method("RemoveHand", &Stage02PrefabController::RemoveHand);
}
ENGINE_REGISTER(Stage02PrefabController, StagePrefabController, "Stage02PrefabController")

void Stage02PrefabController::TutorialStage() {
    StageSceneController* scene = stageSceneController.Get();
    if (scene && scene->tutorialGameObject) scene->tutorialGameObject->SetActive(true);
    TutorialStepHelper::ToggleMenuButton(scene, false);
    UpdateStep();
    TutorialStepHelper::ToggleArrow(scene, true, false);
    TutorialStepHelper::ToggleArrow(scene, false, false);
    // The callback is stored in the scene controller and may run much later, so it holds a Ref and
    // tests it before use.
    engine::Ref<Stage02PrefabController> self = this;
    if (auto* found = engine::FindObjectOfType<StageSceneController>())
        found->ItemGetTodo = [self] {
            if (self) self->OnClickToNextStep();
        };
}

void Stage02PrefabController::UpdateStep() {
    ++currentStep;
    // Steps 5 and 6 share the first tutorial's overlays.
    std::string path = "Prefabs/Stages/Tutorial2/0" + std::to_string(currentStep);
    // The fixed leading 0 gives 01 to 04 for the first steps; steps 5 and 6 replace the built path
    // altogether.
    if (currentStep == 5) path = "Prefabs/Stages/TutorialStep/06";
    if (currentStep == 6) path = "Prefabs/Stages/TutorialStep/07";
    engine::GameObject* step = TutorialStepHelper::PlaceStep(stageSceneController.Get(), path);
    // The count has already moved on here, and stepPrefabGameObject still refers to the previous
    // overlay, a case OnClickToNextStep tests for.
    if (!step) return;
    stepPrefabGameObject = step;
    engine::GameObject* circle = step->Find("Circle");
    switch (currentStep) {
        case 1:
            TutorialStepHelper::Bind(step, *this, "OnClickToLeftStepButton");
            break;
        case 3:
            TutorialStepHelper::Bind(step, *this, "OnClickToNextStep");
            break;
        case 4:
            TutorialStepHelper::Bind(step, *this, "OnClickToRightStepButton");
            break;
        case 6:
            TutorialStepHelper::Bind(circle, *this, "OnClickDoorButtonForDig");
            break;
        // Steps 2 and 5 bind no tap here; they move on through other calls to OnClickToNextStep,
        // such as the scene's ItemGetTodo.
        default:
            break;
    }
}

void Stage02PrefabController::OnClickToNextStep() {
    // An overlay that is gone or waiting to be destroyed must not be destroyed again, so the first
    // overlay takes its place as the one to remove.
    if (!stepPrefabGameObject || stepPrefabGameObject->DestroyPending())
        stepPrefabGameObject = stepFirstPrefabGameObject;
    if (stepPrefabGameObject) engine::Destroy(stepPrefabGameObject.Get());
    UpdateStep();
}

void Stage02PrefabController::OnClickToLeftStepButton() {
    if (stageSceneController) stageSceneController->OnClickLeftButton();
    OnClickToNextStep();
}

void Stage02PrefabController::OnClickToRightStepButton() {
    if (stageSceneController) stageSceneController->OnClickRightButton();
    OnClickToNextStep();
}

void Stage02PrefabController::OnClickToCenterStepButton() {
    if (stageSceneController) stageSceneController->OnClickLeftButton();
    OnClickToNextStep();
}

void Stage02PrefabController::OnClickItemGetStepButton() {
    OnClickItem(itemId);
    SetShown(adhesiveItem, false);
    OnClickToNextStep();
}

void Stage02PrefabController::OnClickDoorButtonForDig() {
    InputLock(true);
    // The flag is read before DoorOpen and passed by value, so the ending keeps the result as it
    // was at the tap; a missing drop target counts as failure.
    bool flag = dropController && dropController->IsSuccessFlg;
    DoorOpen();
    StartCoroutine(StageFinishForDig(flag));
    // Removes the step 6 overlay. The count goes to 7, for which UpdateStep has no handler to
    // bind.
    OnClickToNextStep();
}

engine::Routine Stage02PrefabController::StageFinishForDig(bool isSuccess) {
    if (isSuccess) {
        co_await FallIntoHoleEnding(zamokoFallGameObject.Get(), fallUnderGameObject.Get());
    } else {
        co_await CaughtEnding(zamokoWrapGameObject.Get());
    }
}

void Stage02PrefabController::OnClickWindowZamoko() {
    InputLock(true);
    if (zamokoLookinAnimator) zamokoLookinAnimator->Play("Lookin");
    StartCoroutine(AnimatorPlayZamokoLookin());
}

engine::Routine Stage02PrefabController::AnimatorPlayZamokoLookin() {
    co_await engine::Wait(2);
    ShowGameOverAndUnlock();
}

/*
 * Runs the first tutorial as a chain of numbered overlays. TutorialStage prepares the scene and
 * places overlay 1; after that OnClickToNextStep removes the current overlay and updateStep raises
 * currentStep, loads the next one and binds its button. Some steps advance by a tap, others
 * through callbacks set on the adhesive object and the stage scene. The door step hands over to
 * StageFinishForTutorial, which brings up overlay 8 on success, and that one leads to the clear
 * dialog or a retry.
 */
#include "roomstages/stages/Stage01PrefabController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/UiQueries.h"
#include "roomstages/framework/DataManager.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/framework/SaveFileKeyConsts.h"
#include "roomstages/framework/SceneConsts.h"
#include "roomstages/stages/TutorialStepHelper.h"
#include "shell/common/LoadSceneHelper.h"
#include "shell/common/ShowHide.h"

void Stage01PrefabController::Describe(engine::ClassBuilder<Stage01PrefabController>& c) {
    c.Field("stepGameObject", &Stage01PrefabController::stepGameObject)
        .Field("stepRightGameObject", &Stage01PrefabController::stepRightGameObject)
        .Field("skipButtonGameObject", &Stage01PrefabController::skipButtonGameObject)
        .Field("stepFirstPrefabGameObject", &Stage01PrefabController::stepFirstPrefabGameObject)
        .Field("stepPrefabGameObject", &Stage01PrefabController::stepPrefabGameObject)
        .Field("currentStep", &Stage01PrefabController::currentStep)
        .Field("adhesiveItem", &Stage01PrefabController::adhesiveItem)
        .Field("adhesiveAfter", &Stage01PrefabController::adhesiveAfter)
        .Method("OnClickToNextStep", &Stage01PrefabController::OnClickToNextStep)
        .Method("OnClickToRightStepButton", &Stage01PrefabController::OnClickToRightStepButton)
        .Method("OnClickToCenterStepButton", &Stage01PrefabController::OnClickToCenterStepButton)
        .Method("OnClickItemGetStepButton", &Stage01PrefabController::OnClickItemGetStepButton)
        .Method("OnClickDoorButtonForTutorial", &Stage01PrefabController::OnClickDoorButtonForTutorial)
        .Method("OnClickSkip", &Stage01PrefabController::OnClickSkip)
        .Method("OnClickOK", &Stage01PrefabController::OnClickOK)
        .Method("OnClickRetry", &Stage01PrefabController::OnClickRetry);
}
ENGINE_REGISTER(Stage01PrefabController, StagePrefabController, "Stage01PrefabController")

void Stage01PrefabController::TutorialStage() {
    StageSceneController* scene = stageSceneController.Get();
    if (scene && scene->tutorialGameObject) scene->tutorialGameObject->SetActive(true);
    TutorialStepHelper::ToggleMenuButton(scene, false);
    // currentStep starts at 0, so this first call places overlay 01.
    updateStep();
    // This template keeps both arrows to its own circled steps.
    TutorialStepHelper::ToggleArrow(scene, true, false);
    TutorialStepHelper::ToggleArrow(scene, false, false);
    // The callbacks are stored on other objects, so they hold a Ref and test it before each call
    // instead of capturing a bare this.
    engine::Ref<Stage01PrefabController> self = this;
    if (adhesiveAfter)
        adhesiveAfter->ActiveCallback = [self] {
            if (self) self->OnClickToNextStep();
        };
    if (auto* found = engine::FindObjectOfType<StageSceneController>())
        found->ItemGetTodo = [self] {
            if (self) self->OnClickToNextStep();
        };
}

void Stage01PrefabController::updateStep() {
    // Raised before the path is built: from 4 it becomes 5 and loads "05". The number moves on
    // even if no overlay can be placed.
    ++currentStep;
    StageSceneController* scene = stageSceneController.Get();
    engine::GameObject* step =
        TutorialStepHelper::PlaceStep(scene, "Prefabs/Stages/TutorialStep/0" + std::to_string(currentStep));
    if (!step) return;
    stepPrefabGameObject = step;
    engine::GameObject* circle = step->Find("Circle");
    // Steps 1 and 4 advance by a tap on the overlay itself, while 2, 3, 5 and 7 bind only the
    // circled spot. Step 6 has no button: it waits for the adhesiveAfter callback set in
    // TutorialStage.
    switch (currentStep) {
        case 1:
        case 4:
            TutorialStepHelper::Bind(step, *this, "OnClickToNextStep");
            break;
        case 2:
            TutorialStepHelper::Bind(circle, *this, "OnClickToRightStepButton");
            break;
        case 3:
            TutorialStepHelper::Bind(circle, *this, "OnClickItemGetStepButton");
            break;
        case 5:
            TutorialStepHelper::Bind(circle, *this, "OnClickToCenterStepButton");
            break;
        case 7:
            TutorialStepHelper::Bind(circle, *this, "OnClickDoorButtonForTutorial");
            break;
        case 8:
            // The last overlay offers only OK and Retry, so the skip button, the item list and the
            // remaining arrow are put away.
            SetShown(skipButtonGameObject, false);
            TutorialStepHelper::ToggleItemList(scene, false);
            TutorialStepHelper::ToggleArrow(scene, false, false);
            TutorialStepHelper::Bind(step->Find("OKButton"), *this, "OnClickOK");
            TutorialStepHelper::Bind(step->Find("RetryButton"), *this, "OnClickRetry");
            break;
        default:
            break;
    }
}

void Stage01PrefabController::OnClickToNextStep() {
    // The door step destroys its overlay before this runs, so the reference may be empty or point
    // to an object already on its way out. The template's first overlay object then stands in as
    // the one to remove.
    if (!stepPrefabGameObject || stepPrefabGameObject->DestroyPending())
        stepPrefabGameObject = stepFirstPrefabGameObject;
    if (stepPrefabGameObject) engine::Destroy(stepPrefabGameObject.Get());
    updateStep();
}

void Stage01PrefabController::OnClickToRightStepButton() {
    if (stageSceneController) stageSceneController->OnClickRightButton();
    OnClickToNextStep();
}

void Stage01PrefabController::OnClickToCenterStepButton() {
    if (stageSceneController) stageSceneController->OnClickLeftButton();
    OnClickToNextStep();
}

void Stage01PrefabController::OnClickItemGetStepButton() {
    // Nothing here calls OnClickToNextStep; the ItemGetTodo callback set in TutorialStage moves
    // the tutorial on from this step.
    OnClickItem(itemId);
    SetShown(adhesiveItem, false);
}

void Stage01PrefabController::OnClickDoorButtonForTutorial() {
    // This lock is held across the whole door scene and lifted at the end of
    // StageFinishForTutorial.
    InputLock(true);
    if (stepPrefabGameObject) engine::Destroy(stepPrefabGameObject.Get());
    // Success is whatever the trap zone's drop target recorded; a missing zone or a zone without a
    // DropController counts as not laid.
    auto* drop = trapZoneGameObject ? trapZoneGameObject->GetComponent<DropController>() : nullptr;
    bool flag = drop && drop->IsSuccessFlg;
    engine::Log::Info(flag ? "True" : "False");
    DoorOpen();
    StartCoroutine(StageFinishForTutorial(flag));
}

engine::Routine Stage01PrefabController::StageFinishForTutorial(bool isSuccess) {
    // No wait for the rival here: the tutorial shows him at once, and its last overlay opens the
    // clear dialog.
    if (isSuccess) {
        engine::Ref<ZamokoPrefabController> zamoko = CloneZamoko(centerRoomGameObject.Get());
        SetShown(veruGameObject, true);
        // Stored in a named ZamokoSequence first, so the callable lives in this routine's frame
        // for as long as PlayZamoko is awaited.
        ZamokoSequence topple = [](ZamokoPrefabController& z) { return z.PlayDown(0); };
        co_await PlayZamoko(zamoko, topple);
        co_await engine::Wait(0.8f);
        co_await VeruWalkOff();
        // currentStep is 7 at this point, so this places overlay 8 with OK and Retry. Without
        // success the routine goes straight to lifting the lock.
        OnClickToNextStep();
    }
    InputLock(false);
}

void Stage01PrefabController::OnClickSkip() {
    DataManager* data = DataManager::Instance();
    // A tutorial entered with this mark goes back to the top scene and leaves the saved progress
    // untouched.
    if (data->GetData<std::string>(SaveFileKeyConsts::Stage01From) == "Method") {
        LoadSceneHelper::UnLoad(SceneConsts::Stage);
        LoadSceneHelper::Load(SceneConsts::Top);
        return;
    }
    data->SaveData(SaveFileKeyConsts::StageId, 2);
    // Only a value of 0 is raised to 1, so a player who has already cleared later stages keeps
    // that record when skipping.
    if (data->GetData<int>(SaveFileKeyConsts::ClearStageId) == 0)
        data->SaveData(SaveFileKeyConsts::ClearStageId, 1);
    // The dialog is shown only if the bootstrap controller can be resolved; the progress above is
    // saved either way.
    if (stageSceneController && stageSceneController->ResolveBootstrap())
        stageSceneController->ShowGameClearDialog();
}

void Stage01PrefabController::OnClickOK() {
    if (stageSceneController) stageSceneController->ShowGameClearDialog();
}

void Stage01PrefabController::OnClickRetry() {
    // The stage id is set back to 1 before the reload is requested. If no bootstrap controller is
    // found, the id is still saved but nothing reloads.
    DataManager::Instance()->SaveData(SaveFileKeyConsts::StageId, 1);
    BootstrapSceneController* boot =
        stageSceneController ? stageSceneController->ResolveBootstrap() : nullptr;
    if (boot) boot->ReloadStageScene();
}

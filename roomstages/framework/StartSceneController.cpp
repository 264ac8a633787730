/*
 * Runs the title scene: Init switches the splash on and lets StartAnimation choose between the
 * opening's page flips, which end in the start button, and an immediate jump to another scene.
 */
#include "roomstages/framework/StartSceneController.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/DataManager.h"
#include "roomstages/framework/SaveFileKeyConsts.h"
#include "roomstages/framework/StartAnimation.h"
#include "shell/boot/SceneMgr.h"
#include "shell/common/ShowHide.h"

void StartSceneController::Describe(engine::ClassBuilder<StartSceneController>& c) {
    c.Field("index", &StartSceneController::index)
        .Field("splashAnimation", &StartSceneController::splashAnimation)
        .Field("flip", &StartSceneController::flip)
        .Field("startButton", &StartSceneController::startButton)
        .Method("OnFlip", &StartSceneController::OnFlip)
        .Method("OnClickStartButton", &StartSceneController::OnClickStartButton);
}
ENGINE_REGISTER(StartSceneController, BaseBehaviour, "StartSceneController")

void StartSceneController::Init() {
    BaseBehaviour::Init();
    if (!splashAnimation) return;
    splashAnimation->SetActive(true);
    if (auto* splash = splashAnimation->GetComponent<StartAnimation>()) splash->EndSplash();
}

void StartSceneController::OnFlip() {
    // index counts finished flips: calls at 0, 1 and 2 each turn a page after 2.5 s, and the call
    // that finds 3 resets it and shows the start button.
    if (index < 3) {
        StartCoroutine(OnFlipCoroutine());
        return;
    }
    index = 0;
    SetShown(startButton, true);
}

engine::Routine StartSceneController::OnFlipCoroutine() {
    co_await engine::Wait(2.5f);
    if (flip) flip->FlipRightPage();
    ++index;
}

void StartSceneController::OnClickStartButton(bool) {
    DataManager* data = DataManager::Instance();
    if (data->GetData<bool>(SaveFileKeyConsts::CheckOpening)) {
        SceneMgr::GoToStageSelect();
        return;
    }
    // Saved before the scene changes, so the first start goes to stage 1 and later ones to the
    // stage select.
    data->SaveData(SaveFileKeyConsts::CheckOpening, true);
    SceneMgr::GoToStageByStageID(1);
}

/*
 * Settles at the door which of four states the boy is in and plays the matching ending.
 * OnClickPond puts him afloat and sets isFloatVeru, and OnClickRightWindow brings on the cat with
 * the fish cake. The door then tests in order the fish cake, the conch and the floating flag, and
 * falls to the caught ending when none applies. The conch and floating cases share
 * SitDownAndTakeAway and differ in the picture hidden and in whether the sound is cut.
 */
#include "roomstages/stages/Stage07PrefabController.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/AudioManager.h"
#include "roomstages/stages/TemplateProps.h"
#include "shell/common/ShowHide.h"

void Stage07PrefabController::Describe(engine::ClassBuilder<Stage07PrefabController>& c) {
    c.Field("dropController", &Stage07PrefabController::dropController)
        .Field("veruWaterInImageGameObject", &Stage07PrefabController::veruWaterInImageGameObject)
        .Field("veruFloatGameObject", &Stage07PrefabController::veruFloatGameObject)
        .Field("fishCakeGameObject", &Stage07PrefabController::fishCakeGameObject)
        .Field("horagaiGameObject", &Stage07PrefabController::horagaiGameObject)
        .Field("zamokoWrapGameObject", &Stage07PrefabController::zamokoWrapGameObject)
        .Field("catAndFishCake", &Stage07PrefabController::catAndFishCake)
        .Field("catMoveAnimator", &Stage07PrefabController::catMoveAnimator)
        .Field("isCatchFishCake", &Stage07PrefabController::isCatchFishCake)
        .Field("isFloatVeru", &Stage07PrefabController::isFloatVeru)
        .Method("OnClickPond", &Stage07PrefabController::OnClickPond)
        .Method("OnClickRightWindow", &Stage07PrefabController::OnClickRightWindow);
}
ENGINE_REGISTER(Stage07PrefabController, StagePrefabController, "Stage07PrefabController")

using TemplateProps::Play;

void Stage07PrefabController::OnClickPond() {
    // Only with empty hands: once anything has been taken, the pond is for hiding in.
    if (!stageSceneController || !stageSceneController->UserItems.empty()) return;
    SetShown(veruFloatGameObject, true);
    // With both buttons hidden the player has no arrow to leave by, and this class does not clear
    // isFloatVeru again.
    SetShown(stageSceneController->LeftButton, false);
    SetShown(stageSceneController->RightButton, false);
    isFloatVeru = true;
}

void Stage07PrefabController::OnClickRightWindow() {
    if (!isCatchFishCake) StartCoroutine(showWindowCat());
}

void Stage07PrefabController::OnclickDoorButton() {
    InputLock(true);
    DoorOpen();
    StartCoroutine(StageFinishForPond(IsStageClear()));
}

bool Stage07PrefabController::IsStageClear() {
    // Reads activeSelf, the object's own switch, so it can be true even while the boy's picture
    // around it is hidden.
    return fishCakeGameObject && fishCakeGameObject->activeSelf();
}

engine::Routine Stage07PrefabController::showWindowCat() {
    InputLock(true);
    SetShown(catAndFishCake, true);
    Play(catMoveAnimator, "CatMove");
    // Set in the same run as the animation start, with no wait between, so a later tap finds it
    // true and the cat does not come again.
    isCatchFishCake = true;
    InputLock(false);
    co_return;
}

engine::Routine Stage07PrefabController::StageFinishForPond(bool isSuccess) {
    engine::Ref<ZamokoPrefabController> zamoko;
    co_await ZamokoEntrance(zamokoWrapGameObject.Get(), zamoko);
    if (isSuccess) {
        co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlayGoHome);
        co_await engine::Wait(1);
        if (zamoko) zamoko->gameObject().SetActive(false);
        SetShown(veruWaterInImageGameObject, false);
        co_await engine::Wait(0.2);
        co_await VeruWalkOff();
        ShowGameClearAndUnlock();
    } else if (TemplateProps::ActiveInScene(horagaiGameObject)) {
        // Started but not awaited: this routine ends while the other goes on, which is why
        // SitDownAndTakeAway takes its Refs by value.
        StartCoroutine(SitDownAndTakeAway(zamoko, veruWaterInImageGameObject, true));
    } else if (isFloatVeru) {
        StartCoroutine(SitDownAndTakeAway(zamoko, veruFloatGameObject, false));
    } else {
        StartCaughtEnding(zamoko);
    }
}

engine::Routine Stage07PrefabController::SitDownAndTakeAway(engine::Ref<ZamokoPrefabController> zamoko,
                                                            engine::Ref<engine::GameObject> boyInPond,
                                                            bool stopSounds) {
    co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlaySitdown);
    co_await engine::Wait(1);
    if (zamoko) zamoko->gameObject().SetActive(false);
    SetShown(boyInPond, false);
    // The conch still sounds; floating, the boy made no noise to cut.
    if (stopSounds && zamoko::AudioManager::Exists()) zamoko::AudioManager::Instance()->Stop();
    // Without this object the leaving scene is left out, but the wait and the game over still
    // follow.
    if (badVeruAndZamokoGameObject) {
        badVeruAndZamokoGameObject->SetActive(true);
        if (auto* animator = badVeruAndZamokoGameObject->GetComponent<engine::Animator>())
            animator->Play("VeruZamokoAway");
    }
    // Together with the second spent sitting, the game over comes 3.5 seconds after PlaySitdown
    // has finished.
    co_await engine::Wait(2.5);
    ShowGameOverAndUnlock();
}

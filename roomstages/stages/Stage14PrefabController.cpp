/*
 * Runs the stump-trap stage, where handlers start coroutines that lead to one win or several
 * losses. The door wins only while the stump picture is visible; otherwise it falls through to the
 * caught ending. Masked men and the shelf rival share one game-over routine, while the angry
 * brother has a short one of his own. Waits are fixed times matched by hand to the animations, and
 * input stays locked until the ending releases it.
 */
#include "roomstages/stages/Stage14PrefabController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/VeruPrefabController.h"
#include "roomstages/stages/TemplateProps.h"
#include "shell/common/ShowHide.h"

// The name "GetMaskToBadend" is bound to GetMaskToBadendAt, which takes a path string, and not to
// the method of that name that takes an object.
void Stage14PrefabController::Describe(engine::ClassBuilder<Stage14PrefabController>& c) {
    c.Field("trapStumpImage", &Stage14PrefabController::trapStumpImage)
        .Field("zamokoPrefabController", &Stage14PrefabController::zamokoPrefabController)
        .Field("zamokoShelfTopGameObject", &Stage14PrefabController::zamokoShelfTopGameObject)
        .Field("zamokoShelfTopGameObject2", &Stage14PrefabController::zamokoShelfTopGameObject2)
        .Field("zamokoWrapGameObject", &Stage14PrefabController::zamokoWrapGameObject)
        .Field("brotherGameObject", &Stage14PrefabController::brotherGameObject)
        .Field("shelfTopOpen", &Stage14PrefabController::shelfTopOpen)
        .Field("shelfTopClose", &Stage14PrefabController::shelfTopClose)
        .Field("shelfMiddleOpen", &Stage14PrefabController::shelfMiddleOpen)
        .Field("shelfMiddleClose", &Stage14PrefabController::shelfMiddleClose)
        .Field("shelfBottomOpen", &Stage14PrefabController::shelfBottomOpen)
        .Field("shelfBottomClose", &Stage14PrefabController::shelfBottomClose)
        .Field("musicBox", &Stage14PrefabController::musicBox)
        .Method("OnClickDoor", &Stage14PrefabController::OnClickDoor)
        .Method("OnClickDoorBad", &Stage14PrefabController::OnClickDoorBad)
        .Method("GetMaskToBadend", &Stage14PrefabController::GetMaskToBadendAt)
        .Method("OnClickShelfTop", &Stage14PrefabController::OnClickShelfTop)
        .Method("OnClickBrotherAngry", &Stage14PrefabController::OnClickBrotherAngry);
}
ENGINE_REGISTER(Stage14PrefabController, StagePrefabController, "Stage14PrefabController")

void Stage14PrefabController::CallbackCombineItems() {
    if (stageSceneController) stageSceneController->ItemGetDialog(trapItemIdStump);
}

// ---- handlers ----

void Stage14PrefabController::OnClickDoor() {
    InputLock(true);
    DoorOpen();
    // The trap is judged at the click, before the sequence starts. activeInHierarchy also turns
    // false when a parent is hidden, and that counts as no trap.
    StartCoroutine(StageFinishForStump(trapStumpImage && trapStumpImage->activeInHierarchy()));
}

void Stage14PrefabController::OnClickDoorBad() {
    InputLock(true);
    DoorOpen();
    StartCoroutine(BadEndForDoor());
}

// An empty path is a valid request for a plain game over and logs nothing. A path that finds no
// object is logged, but the stage still ends, with no figure shown.
void Stage14PrefabController::GetMaskToBadendAt(const std::string& maskStandingPath) {
    engine::GameObject* standing = maskStandingPath.empty() ? nullptr : gameObject().Find(maskStandingPath);
    if (!standing && !maskStandingPath.empty())
        engine::Log::Error("Stage14PrefabController: no masked man at \"" + maskStandingPath + "\"");
    GetMaskToBadend(standing);
}

void Stage14PrefabController::GetMaskToBadend(engine::GameObject* maskStandingObject) {
    InputLock(true);
    SetShown(maskStandingObject, true);
    StartCoroutine(ShowStageGameOver(maskStandingObject));
}

void Stage14PrefabController::OnClickShelfTop() {
    StartCoroutine(moveShelfTopAnimation());
}

void Stage14PrefabController::OnClickBrotherAngry() {
    StartCoroutine(PlayAngry());
}

// ---- sequences ----

engine::Routine Stage14PrefabController::StageFinishForStump(bool isSuccess) {
    // Reuses the bad-door handler, which locks and opens once more after OnClickDoor has done
    // both, so the two calls must bear repeating.
    if (!isSuccess) {
        OnClickDoorBad();
        co_return;
    }
    // This rival is an object placed in the template, not one brought in through
    // zamokoWrapGameObject, so it must be switched on before it can play.
    if (zamokoPrefabController) zamokoPrefabController->gameObject().SetActive(true);
    co_await PlayZamoko(zamokoPrefabController, &ZamokoPrefabController::PlayStaring);
    // The boy walks off and stays shown.
    SetShown(veruGameObject, true);
    auto* veru = veruGameObject ? veruGameObject->GetComponent<VeruPrefabController>() : nullptr;
    if (veru) co_await veru->StartCoroutine(veru->PlaySuccess());
    ShowGameClearAndUnlock();
}

engine::Routine Stage14PrefabController::BadEndForDoor() {
    // Empty until the entrance fills it; the ending then works on that same rival.
    engine::Ref<ZamokoPrefabController> zamoko;
    co_await ZamokoEntrance(zamokoWrapGameObject.Get(), zamoko);
    co_await TakeAwayEnding(zamoko, &ZamokoPrefabController::PlayCatch);
}

engine::Routine Stage14PrefabController::ShowStageGameOver(
    engine::Ref<engine::GameObject> maskStandingObject) {
    // With a figure the game over comes after 1.5 + 1 = 2.5 seconds; with none, after 1 second.
    if (maskStandingObject) {
        // The animation is chosen by the exact object name. Renaming the object in the template
        // loses the animation, while the wait and the game over still follow.
        if (maskStandingObject->name == "BlackMaskManImage") {
            TemplateProps::Play(maskStandingObject, "MaskmanBlack");
        } else if (maskStandingObject->name == "YellowMaskManImage") {
            TemplateProps::Play(maskStandingObject, "MaskmanYello");
        }
        co_await engine::Wait(1.5f);
    }
    InputLock(true);
    co_await engine::Wait(1);
    ShowGameOverAndUnlock();
}

// Timeline: the doors open at 0.5 s, the first figure moves at 1 s, the second replaces it at 3 s,
// and at 4.5 s the shared ending starts and adds its own 1 s, so the game over shows after about
// 5.5 seconds.
engine::Routine Stage14PrefabController::moveShelfTopAnimation() {
    InputLock(true);
    co_await engine::Wait(0.5f);
    openShelfDoor();
    co_await engine::Wait(0.5f);
    TemplateProps::Play(zamokoShelfTopGameObject, "Move");
    co_await engine::Wait(2);
    // The move is split over two objects: the first is hidden as the second appears, so the two
    // are not seen together.
    SetShown(zamokoShelfTopGameObject, false);
    SetShown(zamokoShelfTopGameObject2, true);
    TemplateProps::Play(zamokoShelfTopGameObject2, "Move2");
    co_await engine::Wait(1.5f);
    // An empty reference selects the plain ending, without a masked man's animation or its wait.
    engine::Ref<engine::GameObject> none;
    StartCoroutine(ShowStageGameOver(none));
}

// Opens all three shelves, not just the top one, by swapping each closed picture for its open one.
// The music box is hidden along with them.
void Stage14PrefabController::openShelfDoor() {
    SetShown(musicBox, false);
    SetShown(shelfTopOpen, true);
    SetShown(shelfMiddleOpen, true);
    SetShown(shelfBottomOpen, true);
    SetShown(shelfTopClose, false);
    SetShown(shelfMiddleClose, false);
    SetShown(shelfBottomClose, false);
}

engine::Routine Stage14PrefabController::PlayAngry() {
    InputLock(true);
    TemplateProps::Play(brotherGameObject, "Angry");
    co_await engine::Wait(1.5f);
    ShowGameOverAndUnlock();
}

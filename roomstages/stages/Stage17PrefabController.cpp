/*
 * Runs a stage with two dangers, the door and the window. The door wins when the drop target
 * reports success and otherwise goes to the caught ending. The window works once: its light turns
 * the boy to stone unless he holds the mirror, and the mirror helps only while the gentleman's
 * silk hat is active. That mirror-and-hat case is the one light result that hands control back;
 * the others end the stage.
 */
#include "roomstages/stages/Stage17PrefabController.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/stages/FloorMove.h"
#include "roomstages/stages/TemplateProps.h"
#include "shell/common/ShowHide.h"

using TemplateProps::Play;

void Stage17PrefabController::Describe(engine::ClassBuilder<Stage17PrefabController>& c) {
    c.Field("dropController", &Stage17PrefabController::dropController)
        .Field("zamokoStone", &Stage17PrefabController::zamokoStone)
        .Field("floorAnimator", &Stage17PrefabController::floorAnimator)
        .Field("floorChocorate", &Stage17PrefabController::floorChocorate)
        .Field("lightAnimator", &Stage17PrefabController::lightAnimator)
        .Field("veruStanding", &Stage17PrefabController::veruStanding)
        .Field("veruStone", &Stage17PrefabController::veruStone)
        .Field("veruMirror", &Stage17PrefabController::veruMirror)
        .Field("veruMirrorStone", &Stage17PrefabController::veruMirrorStone)
        .Field("gentlemanSilkHat", &Stage17PrefabController::gentlemanSilkHat)
        .Field("zamokoWrapGameObject", &Stage17PrefabController::zamokoWrapGameObject)
        .Field("isWindowClicked", &Stage17PrefabController::isWindowClicked)
        .Method("OnClickDoor", &Stage17PrefabController::OnClickDoor)
        .Method("OnClickDoorBad", &Stage17PrefabController::OnClickDoorBad)
        .Method("OnClickWindow", &Stage17PrefabController::OnClickWindow)
        .Method("OnClickLeftButton", &Stage17PrefabController::OnClickLeftButton);
}
ENGINE_REGISTER(Stage17PrefabController, StagePrefabController, "Stage17PrefabController")

// ---- handlers ----

void Stage17PrefabController::OnClickDoor() {
    InputLock(true);
    DoorOpen();
    // The flag is read at the click and passed by value; no drop controller means failure.
    StartCoroutine(StageFinishForStone(dropController && dropController->IsSuccessFlg));
}

// Reached through its own binding and also from StageFinishForStone, where the door has already
// been opened.
void Stage17PrefabController::OnClickDoorBad() {
    DoorOpen();
    StartCoroutine(BadEnd());
}

void Stage17PrefabController::OnClickWindow() {
    // Set before the sequence starts and not reset in this class, so a second click cannot start
    // another light, even after the player survives the first.
    if (isWindowClicked) return;
    isWindowClicked = true;
    StartCoroutine(playLightAnimation());
}

void Stage17PrefabController::OnClickLeftButton() {
    StartCoroutine(FloorMove(floorAnimator, floorChocorate));
}

// ---- sequences ----

engine::Routine Stage17PrefabController::StageFinishForStone(bool isSuccess) {
    if (!isSuccess) {
        OnClickDoorBad();
        co_return;
    }
    // The figure is switched on before "Move" is played on it. The boy leaves only after the fixed
    // 2.5 seconds, which must cover that clip.
    SetShown(zamokoStone, true);
    Play(zamokoStone, "Move");
    co_await engine::Wait(2.5f);
    co_await VeruWalkOff();
    ShowGameClearAndUnlock();
}

engine::Routine Stage17PrefabController::BadEnd() {
    // Filled in by the entrance, then passed on to the ending that has him catch the boy.
    engine::Ref<ZamokoPrefabController> zamoko;
    co_await ZamokoEntrance(zamokoWrapGameObject.Get(), zamoko);
    co_await TakeAwayEnding(zamoko, &ZamokoPrefabController::PlayCatch);
}

// Looks through the held items for the mirror's id, skipping empty entries and icons about to be
// destroyed. Without a scene controller the answer is no mirror.
bool Stage17PrefabController::hasMirror() const {
    if (!stageSceneController) return false;
    for (auto& held : stageSceneController->UserItems) {
        if (!held || held->DestroyPending()) continue;
        auto* icon = held->GetComponent<ItemPrefabController>();
        if (icon && icon->itemId == mirrorItemId) return true;
    }
    return false;
}

engine::Routine Stage17PrefabController::playLightAnimation() {
    InputLock(true);
    co_await engine::Wait(1);
    SetShown(lightAnimator, true);
    // Asked after the first second has passed, so what counts is what the player holds then, not
    // at the click.
    if (hasMirror()) {
        SetShown(veruStanding, false);
        SetShown(veruMirror, true);
        // The only way to survive the light. It takes 1 + 1 = 2 seconds, hides the light, unlocks
        // and leaves before the game over below.
        if (TemplateProps::ActiveInScene(gentlemanSilkHat)) {
            Play(lightAnimator, "NonBound");
            co_await engine::Wait(1);
            SetShown(lightAnimator, false);
            InputLock(false);
            co_return;
        }
        // With the mirror but no active hat the light comes back, and the mirror picture gives way
        // to its stone version.
        Play(lightAnimator, "ReBound");
        co_await engine::Wait(1);
        SetShown(veruMirror, false);
        SetShown(veruMirrorStone, true);
        SetShown(lightAnimator, false);
    } else {
        Play(lightAnimator, "Stone");
        co_await engine::Wait(1);
        // The swap to stone waits until the light has played for a second, so the boy does not
        // change before it reaches him.
        SetShown(veruStanding, false);
        SetShown(veruStone, true);
        SetShown(lightAnimator, false);
    }
    // Both losing branches meet here. The stone figure stays in view for a second, and the game
    // over comes 3 seconds after the sequence began.
    co_await engine::Wait(1);
    ShowGameOverAndUnlock();
}

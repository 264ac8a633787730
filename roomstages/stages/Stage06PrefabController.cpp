/*
 * Runs the magician's window and the door ending that depends on his gift. A tap on the window
 * goes through OpenWindow to ShowWindowMagician, where a held pendant opens the window image to a
 * second tap and its absence brings a game over. That second tap, OnClickWindowMagician, takes the
 * item and closes the image to taps again. The door hides the magician, reads the drop target's
 * flag and plays either the magic circle scene or the caught ending. isOneClickWindow keeps the
 * window to one opening.
 */
#include "roomstages/stages/Stage06PrefabController.h"

#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/stages/TemplateProps.h"
#include "shell/common/ShowHide.h"
#include "shell/common/TweenHelper.h"

void Stage06PrefabController::Describe(engine::ClassBuilder<Stage06PrefabController>& c) {
    c.Field("dropController", &Stage06PrefabController::dropController)
        .Field("rightWindowGameObject", &Stage06PrefabController::rightWindowGameObject)
        .Field("magicEffectLeftRoomAnimator", &Stage06PrefabController::magicEffectLeftRoomAnimator)
        .Field("windowMagicion", &Stage06PrefabController::windowMagicion)
        .Field("magicEffectCenterRoomGameObject", &Stage06PrefabController::magicEffectCenterRoomGameObject)
        .Field("veruSquat", &Stage06PrefabController::veruSquat)
        .Field("veruPendant", &Stage06PrefabController::veruPendant)
        .Field("windowController", &Stage06PrefabController::windowController)
        .Field("zamokoWrapGameObject", &Stage06PrefabController::zamokoWrapGameObject)
        .Field("windowImage", &Stage06PrefabController::windowImage)
        .Field("isOneClickWindow", &Stage06PrefabController::isOneClickWindow)
        .Method("OnClickRightWindow", &Stage06PrefabController::OnClickRightWindow)
        .Method("OnClickWindowMagician", &Stage06PrefabController::OnClickWindowMagician)
        .Method("OnClickDoorButtonForMagician", &Stage06PrefabController::OnClickDoorButtonForMagician);
}
ENGINE_REGISTER(Stage06PrefabController, StagePrefabController, "Stage06PrefabController")

using TemplateProps::Play;

void Stage06PrefabController::HideMagician() {
    SetShown(magicEffectLeftRoomAnimator, false);
    SetShown(windowMagicion, false);
    SetShown(veruPendant, false);
}

void Stage06PrefabController::OnClickRightWindow() {
    StartCoroutine(OpenWindow());
}

void Stage06PrefabController::OnClickWindowMagician(int itemId) {
    HideMagician();
    // The magician has gone with his gift: the window gives nothing more.
    if (windowImage) windowImage->raycastTarget = false;
    OnClickItem(itemId);
}

void Stage06PrefabController::OnClickDoorButtonForMagician() {
    InputLock(true);
    HideMagician();
    bool flag = dropController && dropController->IsSuccessFlg;
    engine::Log::Info(flag ? "True" : "False");
    DoorOpen();
    StartCoroutine(StageFinishForMagician(flag));
}

// Compares item ids over the held items; empty entries and ones without an ItemPrefabController
// are passed over, and no scene controller means no pendant.
bool Stage06PrefabController::HoldsPendant() const {
    if (!stageSceneController) return false;
    for (auto& held : stageSceneController->UserItems) {
        auto* icon = held ? held->GetComponent<ItemPrefabController>() : nullptr;
        if (icon && icon->itemId == pendantItemId) return true;
    }
    return false;
}

engine::Routine Stage06PrefabController::OpenWindow() {
    // This test has to come before the lock: ShowWindowMagician is what releases it, and a
    // repeated tap does not get that far.
    if (isOneClickWindow) co_return;
    InputLock(true);
    if (windowController) {
        engine::GameObject& window = windowController->gameObject();
        engine::Vector3 at = window.transform.localPosition;
        // Slides by 250 to the left with y kept, so a window at x 100 ends at -150. The move is
        // not awaited, so ShowWindowMagician starts while it is under way.
        TweenHelper::MoveTo(&window, {at.x - 250, at.y, 0}, 0.8f, "", nullptr, true, 0);
    }
    isOneClickWindow = true;
    StartCoroutine(ShowWindowMagician());
}

engine::Routine Stage06PrefabController::ShowWindowMagician() {
    if (HoldsPendant()) {
        SetShown(magicEffectLeftRoomAnimator, true);
        Play(magicEffectLeftRoomAnimator, "MagicEffectRight");
        SetShown(veruPendant, true);
        Play(veruPendant, "VeruPendant");
        // The image accepts taps from here on, though the input lock holds for one more second.
        if (windowImage) windowImage->raycastTarget = true;
        co_await engine::Wait(1);
        InputLock(false);
        co_return;
    }
    // Without the pendant the game over comes 2.5 seconds after this: 0.5 before the effect and 2
    // during it. The lock stays on until then.
    SetShown(veruSquat, true);
    co_await engine::Wait(0.5);
    SetShown(magicEffectLeftRoomAnimator, true);
    Play(magicEffectLeftRoomAnimator, "MagicEffectRight");
    co_await engine::Wait(2);
    ShowGameOverAndUnlock();
    SetShown(magicEffectLeftRoomAnimator, false);
}

engine::Routine Stage06PrefabController::StageFinishForMagician(bool isSuccess) {
    engine::Ref<ZamokoPrefabController> zamoko;
    co_await ZamokoEntrance(zamokoWrapGameObject.Get(), zamoko);
    if (!isSuccess) {
        StartCaughtEnding(zamoko);
        co_return;
    }
    SetShown(veruGameObject, true);
    co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlayLooking);
    // The magic presses him down into the circle.
    if (zamoko) {
        engine::Vector3 at = zamoko->gameObject().transform.localPosition;
        // Lowers him by 200, so y 50 becomes -150, while PlaySquat runs alongside; neither is
        // awaited.
        TweenHelper::MoveTo(&zamoko->gameObject(), {at.x, at.y - 200, 0}, 0.8f, "", nullptr, true, 0);
        zamoko->StartCoroutine(zamoko->PlaySquat());
    }
    // The circle's effect appears 0.5 seconds into the 0.8 second slide, and the boy leaves 0.8
    // seconds later, 1.3 in all.
    co_await engine::Wait(0.5);
    SetShown(magicEffectCenterRoomGameObject, true);
    co_await engine::Wait(0.8);
    co_await VeruWalkOff();
    ShowGameClearAndUnlock();
    SetShown(magicEffectCenterRoomGameObject, false);
}

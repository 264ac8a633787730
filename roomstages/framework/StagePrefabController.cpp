/*
 * Runs a room stage from the door button to its end dialog: the item in the trap zone decides the
 * result, the door opens, and a coroutine plays the matching ending. Plain functions start a
 * coroutine and return it; the Routine functions they start hold the steps. The endings share
 * ZamokoEntrance, PlayZamoko and VeruWalkOff and finish, directly or through BadEnd, in
 * ShowGameClearAndUnlock or ShowGameOverAndUnlock, which also release the input lock.
 * OnclickDoorButton and BadEnd take that lock; the other endings leave taking it to their caller.
 */
#include "roomstages/framework/StagePrefabController.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/UiQueries.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/framework/NoTouchColliderManager.h"
#include "shell/common/ShowHide.h"

void StagePrefabController::Describe(engine::ClassBuilder<StagePrefabController>& c) {
    c.Field("stageSceneController", &StagePrefabController::stageSceneController)
        .Field("items", &StagePrefabController::items)
        .Field("doorOpenGameObject", &StagePrefabController::doorOpenGameObject)
        .Field("doorCloseGameObject", &StagePrefabController::doorCloseGameObject)
        .Field("doorWrapGameObject", &StagePrefabController::doorWrapGameObject)
        .Field("centerRoomGameObject", &StagePrefabController::centerRoomGameObject)
        .Field("zamokoGameObject", &StagePrefabController::zamokoGameObject)
        .Field("veruGameObject", &StagePrefabController::veruGameObject)
        .Field("badVeruAndZamokoGameObject", &StagePrefabController::badVeruAndZamokoGameObject)
        .Field("trapZoneGameObject", &StagePrefabController::trapZoneGameObject)
        .Field("trapSuccessItemId", &StagePrefabController::trapSuccessItemId)
        .Field("isTutorialStage", &StagePrefabController::isTutorialStage)
        .Field("combineItemIds", &StagePrefabController::combineItemIds)
        .Field("trapItemGameObject", &StagePrefabController::trapItemGameObject)
        .Field("trapItemId", &StagePrefabController::trapItemId)
        .Method("OnClickItem", &StagePrefabController::OnClickItem)
        .Method("SetWornParent", &StagePrefabController::SetWornParent)
        .Method("OnclickDoorButton", &StagePrefabController::OnclickDoorButton)
        .Method("DoorOpen", &StagePrefabController::DoorOpen)
        .Method("ShowGameOver", &StagePrefabController::ShowGameOver)
        .Method("CombineItems", &StagePrefabController::CombineItems)
        .Method("MoveRoom", &StagePrefabController::MoveRoom);
}
ENGINE_REGISTER(StagePrefabController, BaseBehaviour, "StagePrefabController")

void StagePrefabController::InputLock(bool on) {
    if (auto* lock = NoTouchColliderManager::Instance()) lock->Show(on);
}

void StagePrefabController::Init() {
    engine::Log::Info("Init");
    // A controller that is already set wins over the search by name. If neither gives one, the
    // field stays empty and the methods that use it skip their call.
    if (!stageSceneController) {
        if (auto* holder = engine::FindObjectByName("StageSceneController"))
            stageSceneController = holder->GetComponent<StageSceneController>();
    }
    if (isTutorialStage) TutorialStage();
}

void StagePrefabController::OnClickItem(int itemId) {
    if (stageSceneController) stageSceneController->ItemGetDialog(itemId);
}

void StagePrefabController::SetWornParent() {
    if (stageSceneController) stageSceneController->SetWorn(true);
}

void StagePrefabController::DoorOpen() {
    SetShown(doorCloseGameObject, false);
    SetShown(doorOpenGameObject, true);
}

// Leaves the input lock as it is, unlike ShowGameOverAndUnlock.
void StagePrefabController::ShowGameOver() {
    if (stageSceneController) stageSceneController->ShowGameOverDialog();
}

// Succeeds when the child named "item" in the trap zone carries the id trapSuccessItemId. With
// trapSuccessItemId 5, a laid item 3 gives false, as does an empty zone. It also records what was
// found in trapItemGameObject and trapItemId; with no zone or no item both keep their former
// values.
bool StagePrefabController::IsStageClear() {
    if (!trapZoneGameObject) return false;
    engine::GameObject* laid = trapZoneGameObject->Find("item");
    if (!laid) return false;
    trapItemGameObject = laid;
    auto* icon = laid->GetComponent<ItemPrefabController>();
    // An object without an ItemPrefabController counts as item 0.
    trapItemId = icon ? icon->itemId : 0;
    if (trapItemId == trapSuccessItemId) return true;
    engine::Log::Info("no successItem");
    return false;
}

// The lock is taken first and stays on through the whole ending, so the door cannot be tapped
// again while StageFinish runs. The result is settled before the door opens and is passed on by
// value.
void StagePrefabController::OnclickDoorButton() {
    InputLock(true);
    bool isSuccess = IsStageClear();
    DoorOpen();
    StartCoroutine(StageFinish(isSuccess));
}

// Gives null when the template or the room is missing, and also when the clone has no
// ZamokoPrefabController; in that last case the clone stays in the room.
ZamokoPrefabController* StagePrefabController::CloneZamoko(engine::GameObject* parent) {
    if (!zamokoGameObject || !parent) {
        engine::Log::Error("StagePrefabController: no rival or no room for him in \"" + gameObject().Path() +
                           "\"");
        return nullptr;
    }
    engine::GameObject* clone = engine::Instantiate(*zamokoGameObject, parent);
    // Lets the template itself be kept inactive in the scene.
    clone->SetActive(true);
    return clone->GetComponent<ZamokoPrefabController>();
}

engine::Routine StagePrefabController::StageFinish(bool isSuccess) {
    engine::Ref<ZamokoPrefabController> zamoko;
    // The local Ref is filled by this call through its reference parameter, and both branches
    // below use it.
    co_await ZamokoEntrance(centerRoomGameObject.Get(), zamoko);
    if (isSuccess) {
        engine::Log::Info("Success");
        SetShown(veruGameObject, true);
        // PlayDown takes an argument, so it needs a lambda here, where PlayCatch and PlayFall can
        // be passed as plain member pointers.
        ZamokoSequence topple = [](ZamokoPrefabController& z) { return z.PlayDown(0); };
        co_await PlayZamoko(zamoko, topple);
        // Holds the toppled rival in view for a moment before the walk-off.
        co_await engine::Wait(0.8f);
        co_await VeruWalkOff();
        ShowGameClearAndUnlock();
    } else {
        engine::Log::Info("failed");
        StartCaughtEnding(zamoko);
        // BadEnd runs as a separate coroutine and is not awaited: this routine ends a frame later
        // while the catch may still be playing.
        co_await engine::NextFrame();
    }
}

// The first parameter is not used; StartCaughtEnding passes an empty Ref for it. The lock is taken
// here as well because CaughtEnding can arrive without it. Taking it twice does no harm, since the
// single release at the end clears it.
engine::Routine StagePrefabController::BadEnd(engine::Ref<engine::GameObject>,
                                              engine::Ref<ZamokoPrefabController> zamokoPrefabController) {
    InputLock(true);
    co_await PlayZamoko(zamokoPrefabController, &ZamokoPrefabController::PlayCatch);
    ShowGameOverAndUnlock();
}

// ---- shared endings ----

namespace {
engine::Routine WaitSeconds(float seconds) {
    co_await engine::Wait(seconds);
}
}  // namespace

// The clone is made and stored in zamoko before this function returns; the returned coroutine
// covers just the waiting time. If cloning fails, the wait still runs and zamoko is empty.
engine::Coroutine StagePrefabController::ZamokoEntrance(engine::GameObject* parent,
                                                        engine::Ref<ZamokoPrefabController>& zamoko) {
    zamoko = CloneZamoko(parent);
    return StartCoroutine(WaitSeconds(kZamokoEntranceSeconds));
}

// Starts the sequence on the rival's own component. With no rival or no sequence it starts nothing
// and returns an empty Coroutine, so an ending still goes on to its dialog.
engine::Coroutine StagePrefabController::PlayZamoko(const engine::Ref<ZamokoPrefabController>& zamoko,
                                                    const ZamokoSequence& sequence) {
    if (!zamoko || !sequence) return {};
    return zamoko->StartCoroutine(sequence(*zamoko));
}

engine::Coroutine StagePrefabController::VeruWalkOff(VeruSequence sequence) {
    return StartCoroutine(VeruWalkOffRoutine(std::move(sequence)));
}

// The sequence is taken by value so that it lives in this coroutine's frame until its routine has
// finished. Without the component or a sequence, the object is shown and hidden again with no wait
// between.
engine::Routine StagePrefabController::VeruWalkOffRoutine(VeruSequence sequence) {
    SetShown(veruGameObject, true);
    engine::Ref<VeruPrefabController> veru =
        veruGameObject ? veruGameObject->GetComponent<VeruPrefabController>() : nullptr;
    if (veru && sequence) co_await veru->StartCoroutine(sequence(*veru));
    SetShown(veruGameObject, false);
}

// The dialog is opened before the lock is released. The release does not depend on the scene
// controller, so input comes back even when there is no dialog to show.
void StagePrefabController::ShowGameClearAndUnlock() {
    if (stageSceneController) stageSceneController->ShowGameClearDialog();
    InputLock(false);
}

void StagePrefabController::ShowGameOverAndUnlock() {
    if (stageSceneController) stageSceneController->ShowGameOverDialog();
    InputLock(false);
}

// The success ending with the room and both sequences chosen by the caller. It releases the lock
// at the end but does not take it, so a caller that wants taps blocked must do so first.
engine::Coroutine StagePrefabController::ClearEnding(engine::GameObject* parent,
                                                     ZamokoSequence zamokoSequence,
                                                     VeruSequence veruSequence) {
    return StartCoroutine(ClearEndingRoutine(parent, std::move(zamokoSequence), std::move(veruSequence)));
}

// The sequences are held by value because they are used after waits, when the caller's own objects
// may be gone.
engine::Routine StagePrefabController::ClearEndingRoutine(engine::Ref<engine::GameObject> parent,
                                                          ZamokoSequence zamokoSequence,
                                                          VeruSequence veruSequence) {
    engine::Ref<ZamokoPrefabController> zamoko;
    co_await ZamokoEntrance(parent.Get(), zamoko);
    co_await PlayZamoko(zamoko, zamokoSequence);
    co_await VeruWalkOff(std::move(veruSequence));
    ShowGameClearAndUnlock();
}

void StagePrefabController::StartCaughtEnding(const engine::Ref<ZamokoPrefabController>& zamoko) {
    engine::Ref<engine::GameObject> none;
    StartCoroutine(BadEnd(none, zamoko));
}

// The returned coroutine finishes once BadEnd has been started, not when the game-over dialog
// appears, so awaiting it does not wait for the catch.
engine::Coroutine StagePrefabController::CaughtEnding(engine::GameObject* parent) {
    return StartCoroutine(CaughtEndingRoutine(parent));
}

engine::Routine StagePrefabController::CaughtEndingRoutine(engine::Ref<engine::GameObject> parent) {
    engine::Ref<ZamokoPrefabController> zamoko;
    co_await ZamokoEntrance(parent.Get(), zamoko);
    StartCaughtEnding(zamoko);
}

engine::Coroutine StagePrefabController::FallIntoHoleEnding(engine::GameObject* zamokoFall,
                                                            engine::GameObject* fallUnder) {
    return StartCoroutine(FallIntoHoleEndingRoutine(zamokoFall, fallUnder));
}

// Uses a rival already placed in the scene instead of a clone, so there is no entrance; a fixed
// second passes before the fall. Without a ZamokoPrefabController on zamokoFall the fall is
// skipped and the stage still ends as cleared.
engine::Routine StagePrefabController::FallIntoHoleEndingRoutine(engine::Ref<engine::GameObject> zamokoFall,
                                                                 engine::Ref<engine::GameObject> fallUnder) {
    SetShown(zamokoFall, true);
    SetShown(fallUnder, true);
    engine::Ref<ZamokoPrefabController> zamoko =
        zamokoFall ? zamokoFall->GetComponent<ZamokoPrefabController>() : nullptr;
    co_await engine::Wait(1);
    // Shown already during the fall; VeruWalkOff shows it again, which changes nothing, and hides
    // it at the end.
    SetShown(veruGameObject, true);
    co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlayFall);
    co_await VeruWalkOff();
    ShowGameClearAndUnlock();
}

engine::Coroutine StagePrefabController::TakeAwayEnding(const engine::Ref<ZamokoPrefabController>& zamoko,
                                                        ZamokoSequence zamokoSequence) {
    return StartCoroutine(TakeAwayEndingRoutine(zamoko, std::move(zamokoSequence)));
}

engine::Routine StagePrefabController::TakeAwayEndingRoutine(engine::Ref<ZamokoPrefabController> zamoko,
                                                             ZamokoSequence zamokoSequence) {
    co_await PlayZamoko(zamoko, zamokoSequence);
    // Both objects go after the sequence has ended, because it runs on the rival's component. The
    // Ref is tested again since the rival may have been destroyed during the wait.
    if (badVeruAndZamokoGameObject) engine::Destroy(badVeruAndZamokoGameObject.Get());
    if (zamoko) engine::Destroy(&zamoko->gameObject());
    ShowGameOverAndUnlock();
}

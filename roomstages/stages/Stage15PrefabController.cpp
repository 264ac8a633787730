/*
 * Handles two separate puzzles: a basket that gives out one orange per click until the last one
 * sets off a losing scene, and a door whose outcome depends on which board marks are visible. The
 * door handler turns the marks into success, failure or a plain catch, and the coroutines then
 * play that result through. The visible state of the objects is the only record of progress, so
 * hiding or showing them elsewhere changes the outcome.
 */
#include "roomstages/stages/Stage15PrefabController.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/VeruPrefabController.h"
#include "roomstages/stages/TemplateProps.h"
#include "shell/common/ShowHide.h"

void Stage15PrefabController::Describe(engine::ClassBuilder<Stage15PrefabController>& c) {
    c.Field("mikanGameObjects", &Stage15PrefabController::mikanGameObjects)
        .Field("zamokoTableImageAnimator", &Stage15PrefabController::zamokoTableImageAnimator)
        .Field("boardSuccess", &Stage15PrefabController::boardSuccess)
        .Field("boardFailure", &Stage15PrefabController::boardFailure)
        .Field("zamokoWrapGameObject", &Stage15PrefabController::zamokoWrapGameObject)
        .Field("backCircle", &Stage15PrefabController::backCircle)
        .Field("backCross", &Stage15PrefabController::backCross)
        .Field("frontCircle", &Stage15PrefabController::frontCircle)
        .Field("frontCross", &Stage15PrefabController::frontCross)
        .Method("OnClickLeftBacket", &Stage15PrefabController::OnClickLeftBacket)
        .Method("OnClickDoorBad", &Stage15PrefabController::OnClickDoorBad)
        .Method("ActiveZamokoSuccessBoard", &Stage15PrefabController::ActiveZamokoSuccessBoard);
}
ENGINE_REGISTER(Stage15PrefabController, StagePrefabController, "Stage15PrefabController")

namespace {
// An empty reference counts as not shown, and so does an object under a hidden parent.
bool Shown(const engine::Ref<engine::GameObject>& g) {
    return g && g->activeInHierarchy();
}
}  // namespace

// ---- handlers ----

void Stage15PrefabController::OnClickLeftBacket() {
    // left becomes the number of entries after the current one, so it reaches 0 only at the end of
    // the list. With three oranges, the first click sees 2 and the second sees 1, and both give
    // item 5; the third sees 0 and starts the table scene without giving an item. List order
    // therefore decides which orange is the last.
    std::size_t left = mikanGameObjects.size();
    for (auto& mikan : mikanGameObjects) {
        --left;
        if (!Shown(mikan)) continue;
        mikan->SetActive(false);
        if (left == 0) {
            StartCoroutine(playZamokoTableAnimator());
        } else {
            OnClickItem(mikanItemId);
        }
        // One orange per click. Once all are hidden the loop runs out and the click does nothing.
        return;
    }
}

void Stage15PrefabController::OnClickDoorBad() {
    InputLock(true);
    DoorOpen();
    // Both marks of a pair must be visible. Two crosses alone, two circles alone or a missing mark
    // match neither pair and lead to the plain catch.
    if (Shown(backCross) && Shown(frontCircle)) {
        ActiveZamokoSuccessBoard(true);
    } else if (Shown(backCircle) && Shown(frontCross)) {
        ActiveZamokoSuccessBoard(false);
    } else {
        StartCoroutine(BadEndForDoor());
    }
}

// The flag means success, not visibility: false still shows a board, the failure one.
void Stage15PrefabController::ActiveZamokoSuccessBoard(bool isActive) {
    SetShown(boardSuccess, isActive);
    SetShown(boardFailure, !isActive);
    StartCoroutine(boradResult(isActive));
}

// ---- sequences ----

engine::Routine Stage15PrefabController::playZamokoTableAnimator() {
    InputLock(true);
    if (zamokoTableImageAnimator) zamokoTableImageAnimator->Play("Table");
    co_await engine::Wait(4);
    ShowGameOverAndUnlock();
}

engine::Routine Stage15PrefabController::boradResult(bool isSuccess) {
    InputLock(true);
    co_await engine::Wait(1);
    engine::GameObject* board = isSuccess ? boardSuccess.Get() : boardFailure.Get();
    TemplateProps::Play(board, "Go");
    co_await engine::Wait(2);
    if (isSuccess) {
        TemplateProps::Play(board, "BoardSuccess");
        co_await engine::Wait(2);
        StartCoroutine(SuccessEnd());
        // Leaves before the failure steps below; SuccessEnd carries on by itself and shows the
        // clear screen.
        co_return;
    }
    TemplateProps::Play(board, "BoardFailure");
    co_await engine::Wait(2);
    TemplateProps::Play(board, "ZamokoLeave");
    co_await engine::Wait(2);
    SetShown(badVeruAndZamokoGameObject, true);
    TemplateProps::Play(badVeruAndZamokoGameObject, "VeruZamokoAway");
    co_await engine::Wait(2.5f);
    ShowGameOverAndUnlock();
}

engine::Routine Stage15PrefabController::SuccessEnd() {
    // The door handler has already opened the door, but ActiveZamokoSuccessBoard can also be
    // called through its binding, and on that path this is the call that opens it.
    DoorOpen();
    SetShown(veruGameObject, true);
    auto* veru = veruGameObject ? veruGameObject->GetComponent<VeruPrefabController>() : nullptr;
    if (veru) co_await veru->StartCoroutine(veru->PlaySuccess());
    ShowGameClearAndUnlock();
}

engine::Routine Stage15PrefabController::BadEndForDoor() {
    engine::Ref<ZamokoPrefabController> zamoko;
    co_await ZamokoEntrance(zamokoWrapGameObject.Get(), zamoko);
    co_await TakeAwayEnding(zamoko, &ZamokoPrefabController::PlayCatch);
}

/*
 * Plays out the endings of a trap stage. The door handler refreshes the trap record, reads the
 * drop target's flag and hands the result to one coroutine, which brings the rival in and picks
 * the win, the money loss or the caught ending. The angry brother has his own short losing
 * sequence. Input is locked for each of these, and the win, money and brother paths finish in a
 * ShowGame...AndUnlock call.
 */
#include "roomstages/stages/Stage13PrefabController.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/VeruPrefabController.h"
#include "roomstages/stages/TemplateProps.h"
#include "shell/common/ShowHide.h"

void Stage13PrefabController::Describe(engine::ClassBuilder<Stage13PrefabController>& c) {
    c.Field("trapAnimator", &Stage13PrefabController::trapAnimator)
        .Field("dropController", &Stage13PrefabController::dropController)
        .Field("zamokoWrapGameObject", &Stage13PrefabController::zamokoWrapGameObject)
        .Field("brotherGameObject", &Stage13PrefabController::brotherGameObject)
        .Method("OnclickDoorButton", &Stage13PrefabController::OnclickDoorButton)
        .Method("OnClickBrotherAngry", &Stage13PrefabController::OnClickBrotherAngry);
}
ENGINE_REGISTER(Stage13PrefabController, StagePrefabController, "Stage13PrefabController")

void Stage13PrefabController::CallbackCombineItems() {
    if (stageSceneController) stageSceneController->ItemGetDialog(combinedTrapItemId);
}

void Stage13PrefabController::OnclickDoorButton() {
    InputLock(true);
    IsStageClear();  // for what it records: the icon lying in the trap zone and its id
    // Without a drop controller the trap counts as failed, and the money check and caught ending
    // remain.
    bool isSuccess = dropController && dropController->IsSuccessFlg;
    engine::Log::Info(isSuccess ? "True" : "False");
    DoorOpen();
    StartCoroutine(StageFinishForTrap(isSuccess));
}

void Stage13PrefabController::OnClickBrotherAngry() {
    StartCoroutine(PlayBrotherAngry());
}

engine::Routine Stage13PrefabController::StageFinishForTrap(bool isSuccess) {
    engine::Ref<ZamokoPrefabController> zamoko;
    // zamoko starts empty and is filled in by the entrance, so the uses below still test it.
    co_await ZamokoEntrance(zamokoWrapGameObject.Get(), zamoko);
    if (isSuccess) {
        co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlaySitdown);
        if (zamoko) zamoko->gameObject().SetActive(false);
        if (trapAnimator) trapAnimator->Play("Trap");
        // The wait is fixed and does not follow the clip, so a longer "Trap" clip needs a longer
        // wait.
        co_await engine::Wait(2.5f);
        SetShown(veruGameObject, true);
        auto* veru = veruGameObject ? veruGameObject->GetComponent<VeruPrefabController>() : nullptr;
        if (veru) co_await veru->StartCoroutine(veru->PlaySuccess());
        ShowGameClearAndUnlock();
    } else if (trapItemId == moneyItemId) {
        // Reached with isSuccess false and trapItemId 88. The icon is handed over before GetMoney
        // starts playing.
        if (zamoko) zamoko->HideGameObject = trapItemGameObject;
        co_await PlayZamoko(zamoko, &ZamokoPrefabController::GetMoney);
        ShowGameOverAndUnlock();
    } else {
        // Not awaited: this routine ends here and leaves the rest to that call.
        StartCaughtEnding(zamoko);
    }
}

engine::Routine Stage13PrefabController::PlayBrotherAngry() {
    InputLock(true);
    TemplateProps::Play(brotherGameObject, "Angry");
    co_await engine::Wait(1.5f);
    ShowGameOverAndUnlock();
}

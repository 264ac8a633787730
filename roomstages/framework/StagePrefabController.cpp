#include "roomstages/framework/StagePrefabController.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/UiQueries.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/framework/NoTouchColliderManager.h"
#include "roomstages/framework/VeruPrefabController.h"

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
    if (doorCloseGameObject) doorCloseGameObject->SetActive(false);
    if (doorOpenGameObject) doorOpenGameObject->SetActive(true);
}

void StagePrefabController::ShowGameOver() {
    if (stageSceneController) stageSceneController->ShowGameOverDialog();
}

bool StagePrefabController::IsStageClear() {
    if (!trapZoneGameObject) return false;
    engine::GameObject* laid = trapZoneGameObject->Find("item");
    if (!laid) return false;
    trapItemGameObject = laid;
    auto* icon = laid->GetComponent<ItemPrefabController>();
    trapItemId = icon ? icon->itemId : 0;
    if (trapItemId == trapSuccessItemId) return true;
    engine::Log::Info("no successItem");
    return false;
}

void StagePrefabController::OnclickDoorButton() {
    InputLock(true);
    bool isSuccess = IsStageClear();
    DoorOpen();
    StartCoroutine(StageFinish(isSuccess));
}

ZamokoPrefabController* StagePrefabController::CloneZamoko(engine::GameObject* parent) {
    if (!zamokoGameObject || !parent) {
        engine::Log::Error("StagePrefabController: no rival or no room for him in \"" + gameObject().Path() +
                           "\"");
        return nullptr;
    }
    engine::GameObject* clone = engine::Instantiate(*zamokoGameObject, parent);
    clone->SetActive(true);
    return clone->GetComponent<ZamokoPrefabController>();
}

engine::Routine StagePrefabController::StageFinish(bool isSuccess) {
    engine::Ref<ZamokoPrefabController> zamoko = CloneZamoko(centerRoomGameObject.Get());
    co_await engine::Wait(1);
    if (isSuccess) {
        engine::Log::Info("Success");
        if (veruGameObject) veruGameObject->SetActive(true);
        if (zamoko) co_await zamoko->StartCoroutine(zamoko->PlayDown(0));
        co_await engine::Wait(0.8f);
        auto* veru = veruGameObject ? veruGameObject->GetComponent<VeruPrefabController>() : nullptr;
        if (veru) co_await veru->StartCoroutine(veru->PlaySuccess());
        if (veruGameObject) veruGameObject->SetActive(false);
        if (stageSceneController) stageSceneController->ShowGameClearDialog();
        InputLock(false);
    } else {
        engine::Log::Info("failed");
        engine::Ref<engine::GameObject> none;
        StartCoroutine(BadEnd(none, zamoko));
        co_await engine::NextFrame();
    }
}

engine::Routine StagePrefabController::BadEnd(engine::Ref<engine::GameObject>,
                                              engine::Ref<ZamokoPrefabController> zamokoPrefabController) {
    InputLock(true);
    if (zamokoPrefabController)
        co_await zamokoPrefabController->StartCoroutine(zamokoPrefabController->PlayCatch());
    if (stageSceneController) stageSceneController->ShowGameOverDialog();
    InputLock(false);
}

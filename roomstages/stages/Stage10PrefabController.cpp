/*
 * Decides the caltrop room when the door is clicked. The trap zone's DropController tells whether
 * anything was laid; if not, the rival catches the boy. If so, the player's items decide: boots
 * lead to the clear dialog, anything else to one of two hurt pictures and game over. isWarajiBad
 * carries the choice of picture from the item check to the ending.
 */
#include "roomstages/stages/Stage10PrefabController.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/framework/VeruPrefabController.h"
#include "shell/common/ShowHide.h"

void Stage10PrefabController::Describe(engine::ClassBuilder<Stage10PrefabController>& c) {
    c.Field("veruMakibishiGameObject", &Stage10PrefabController::veruMakibishiGameObject)
        .Field("veruMakibishiAndWarajiGameObject", &Stage10PrefabController::veruMakibishiAndWarajiGameObject)
        .Field("veruBootsGameObject", &Stage10PrefabController::veruBootsGameObject)
        .Field("zamokoParentGamewObject", &Stage10PrefabController::zamokoParentGamewObject)
        .Field("isWarajiBad", &Stage10PrefabController::isWarajiBad)
        .Method("OnClickDoorButtonForMakibishi", &Stage10PrefabController::OnClickDoorButtonForMakibishi);
}
ENGINE_REGISTER(Stage10PrefabController, StagePrefabController, "Stage10PrefabController")

void Stage22PrefabController::Describe(engine::ClassBuilder<Stage22PrefabController>&) {}
// Adds no fields or methods; the type exists to be registered under its own name with
// Stage10PrefabController as parent.
ENGINE_REGISTER(Stage22PrefabController, Stage10PrefabController, "Stage22PrefabController")

void Stage10PrefabController::OnClickDoorButtonForMakibishi() {
    InputLock(true);
    // The trap zone's drop target knows whether the caltrops were laid.
    auto* caltrops = trapZoneGameObject ? trapZoneGameObject->GetComponent<DropController>() : nullptr;
    // A missing trap zone, or one without a DropController, counts as not laid and so leads to the
    // caught ending.
    bool isLaid = caltrops && caltrops->IsSuccessFlg;
    engine::Log::Info(isLaid ? "True" : "False");
    DoorOpen();
    StartCoroutine(StageFinishForMakibishi(isLaid));
}

// Besides its answer, the check leaves isWarajiBad set for the caller. The loop doesn't stop at
// the boots, but they win over the sandals: with items 48 and 24 the flag is true, yet the result
// is true as well and the flag is never looked at.
bool Stage10PrefabController::isSuccessForMakibishi() {
    bool hasBoots = false;
    if (!stageSceneController) return false;
    for (auto& item : stageSceneController->UserItems) {
        auto* icon = item ? item->GetComponent<ItemPrefabController>() : nullptr;
        // Empty entries and objects without an item component are passed over.
        if (!icon) continue;
        if (icon->itemId == warajiItemId) isWarajiBad = true;
        if (icon->itemId == bootsItemId) hasBoots = true;
    }
    return hasBoots;
}

void Stage10PrefabController::CallbackCombineItems() {
    OnClickItem(combinedItemId);
}

// isSuccess means here that the trap was laid, not that the stage is won; the boots are checked
// further down.
engine::Routine Stage10PrefabController::StageFinishForMakibishi(bool isSuccess) {
    // The rival is at the door at once: no entrance wait here.
    engine::Ref<ZamokoPrefabController> zamoko = CloneZamoko(zamokoParentGamewObject.Get());
    if (!isSuccess) {
        StartCaughtEnding(zamoko);
        co_return;
    }
    // Has to run before isWarajiBad is read below, since this call is what sets it.
    if (isSuccessForMakibishi()) {
        co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlayMakibishiDamage);
        SetShown(veruBootsGameObject, true);
        // The controller is taken from the boots object itself, which is a different figure from
        // the hurt ones.
        engine::Ref<VeruPrefabController> veru =
            veruBootsGameObject ? veruBootsGameObject->GetComponent<VeruPrefabController>() : nullptr;
        if (veru) co_await veru->StartCoroutine(veru->PlaySuccess());
        ShowGameClearAndUnlock();
        co_return;
    }
    engine::Ref<engine::GameObject> hurt =
        isWarajiBad ? veruMakibishiAndWarajiGameObject : veruMakibishiGameObject;
    SetShown(hurt, true);
    co_await engine::Wait(1);
    // The picture is captured by value and hidden from within the rival's sequence, at the point
    // where that sequence calls back. Awaiting the whole sequence keeps the game over dialog
    // behind it.
    ZamokoSequence makibishiBad = [hurt](ZamokoPrefabController& z) {
        return z.PlayMakibishiBad([hurt] { SetShown(hurt, false); });
    };
    co_await PlayZamoko(zamoko, makibishiBad);
    ShowGameOverAndUnlock();
}

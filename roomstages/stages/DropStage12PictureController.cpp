/*
 * Handles a picture dropped on one frame. The base class takes the picture first; then its id
 * decides the outcome. A match is recorded in the SuccessItemIds list on Stage12PrefabController,
 * which this frame adds to and measures to decide when the wrench appears. A mismatch runs
 * ShowAnimation, which ends in the game over.
 */
#include "roomstages/stages/DropStage12PictureController.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/PointerEventData.h"
#include "roomstages/framework/AudioManager.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "shell/common/ShowHide.h"

void DropStage12PictureController::Describe(engine::ClassBuilder<DropStage12PictureController>& c) {
    c.Field("stage12PrefabController", &DropStage12PictureController::stage12PrefabController)
        .Field("successItemId", &DropStage12PictureController::successItemId)
        .Field("crowAnimator", &DropStage12PictureController::crowAnimator)
        .Field("perchCrowGameObject", &DropStage12PictureController::perchCrowGameObject)
        .Field("veruSquatGameObject", &DropStage12PictureController::veruSquatGameObject)
        .Field("colliderGameObject", &DropStage12PictureController::colliderGameObject)
        .Field("wrenchGameObject", &DropStage12PictureController::wrenchGameObject);
}
ENGINE_REGISTER(DropStage12PictureController, DropController, "DropStage12PictureController")

void DropStage12PictureController::OnDrop(engine::PointerEventData& eventData) {
    ItemPrefabController* icon = ListedIcon(eventData);
    if (!icon) return;
    // The id is copied before the base class handles the drop, so the comparison below does not
    // depend on the icon afterwards.
    int itemId = icon->itemId;
    DropController::OnDrop(eventData);
    if (itemId != successItemId) {
        StartCoroutine(ShowAnimation());
        return;
    }
    SetShown(colliderGameObject, true);
    if (stage12PrefabController) {
        auto& hung = stage12PrefabController->SuccessItemIds;
        // The frame's id goes in only if it is absent, so hanging the same picture again does not
        // raise the count towards the wrench.
        if (std::find(hung.begin(), hung.end(), successItemId) == hung.end()) hung.push_back(successItemId);
        if (hung.size() == Stage12PrefabController::pictureCount && wrenchGameObject)
            wrenchGameObject->SetActive(true);
    }
    InputLock(false);
}

engine::Routine DropStage12PictureController::ShowAnimation() {
    // The lock stays on through the two-second attack and is lifted only once the game over has
    // been requested.
    InputLock(true);
    SetShown(perchCrowGameObject, false);
    SetShown(veruSquatGameObject, true);
    if (crowAnimator) crowAnimator->Play("Attack");
    co_await engine::Wait(2);
    if (stage12PrefabController) stage12PrefabController->ShowGameOver();
    if (auto* sounds = zamoko::AudioManager::Instance()) sounds->Stop();
    if (crowAnimator) crowAnimator->gameObject().SetActive(false);
    InputLock(false);
}

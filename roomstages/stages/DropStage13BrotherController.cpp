/*
 * Reacts to an item dropped on the brother. This OnDrop does not call the base version: it records
 * the dragged icon, acts on the two special ids and destroys the icon itself. The bat's outcome
 * runs on in playAngry, while the orange's is finished at once.
 */
#include "roomstages/stages/DropStage13BrotherController.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/PointerEventData.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "shell/common/ShowHide.h"

void DropStage13BrotherController::Describe(engine::ClassBuilder<DropStage13BrotherController>& c) {
    c.Field("stagePrefabController", &DropStage13BrotherController::stagePrefabController)
        .Field("brotherOrange", &DropStage13BrotherController::brotherOrange)
        .Field("moneyAngry", &DropStage13BrotherController::moneyAngry);
}
ENGINE_REGISTER(DropStage13BrotherController, DropController, "DropStage13BrotherController")

void DropStage13BrotherController::OnDrop(engine::PointerEventData& eventData) {
    engine::Log::Info("OnDrop");
    ItemPrefabController* icon = ListedIcon(eventData);
    if (!icon) return;
    tmpPointerDragData = &icon->gameObject();
    if (icon->itemId == angryItemId) StartCoroutine(playAngry());
    if (icon->itemId == orangeItemId) {
        SetShown(brotherOrange, true);
        // Switching off this object removes the angry brother together with his drop target;
        // brotherOrange takes his place.
        gameObject().SetActive(false);
        SetShown(moneyAngry, false);
        InputLock(false);
    }
    engine::Destroy(&icon->gameObject());
}

engine::Routine DropStage13BrotherController::playAngry() {
    // Input is held for the 1.5 seconds of the angry state, until the game over has been
    // requested.
    InputLock(true);
    if (auto* own = gameObject().GetComponent<engine::Animator>()) own->Play("Angry");
    co_await engine::Wait(1.5f);
    if (stagePrefabController) stagePrefabController->ShowGameOver();
    InputLock(false);
}

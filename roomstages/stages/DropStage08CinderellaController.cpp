/*
 * Takes an item dropped on Cinderella and then starts the follow-up scene that
 * Stage08PrefabController owns. A drop that is not accepted only lifts the input lock and ends
 * there.
 */
#include "roomstages/stages/DropStage08CinderellaController.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/PointerEventData.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/framework/NoTouchColliderManager.h"
#include "roomstages/stages/Stage08PrefabController.h"

void DropStage08CinderellaController::Describe(engine::ClassBuilder<DropStage08CinderellaController>& c) {
    c.Field("stage08PrefabController", &DropStage08CinderellaController::stage08PrefabController);
}
ENGINE_REGISTER(DropStage08CinderellaController, DropController, "DropStage08CinderellaController")

void DropStage08CinderellaController::OnDrop(engine::PointerEventData& eventData) {
    auto* icon =
        eventData.pointerDrag ? eventData.pointerDrag->GetComponent<ItemPrefabController>() : nullptr;
    // The item is tested here as well because the base OnDrop returns nothing: without this test,
    // a refused item would still start the scene below.
    if (!icon || !AcceptsItem(icon->itemId)) {
        if (auto* lock = NoTouchColliderManager::Instance()) lock->Show(false);
        return;
    }
    DropController::OnDrop(eventData);
    if (stage08PrefabController) StartCoroutine(stage08PrefabController->afterCinderellaAnimation());
}

/*
 * Hands an item dropped on one of the cat room's targets to the matching sequence of the stage
 * script. The item id picks the sequence, and this component runs it as a coroutine, so the waits
 * inside it are driven from here and not from the stage.
 */
#include "roomstages/stages/Stage18ItemDropController.h"

#include "engine/reflect/ClassBuilder.h"

void Stage18ItemDropController::Describe(engine::ClassBuilder<Stage18ItemDropController>& c) {
    c.Field("stage18PrefabController", &Stage18ItemDropController::stage18PrefabController);
}
ENGINE_REGISTER(Stage18ItemDropController, TemplateItemDropController, "Stage18ItemDropController")

void Stage18ItemDropController::DropItem(int itemId) {
    // A target with no stage linked ignores the drop.
    Stage18PrefabController* stage = stage18PrefabController.Get();
    if (!stage) return;
    switch (itemId) {
        case Stage18PrefabController::magicStickItemId:
            StartCoroutine(stage->OnDropMagicStickToCat());
            break;
        case Stage18PrefabController::catItemId:
            StartCoroutine(stage->OnDropCatToCatFoodBox());
            break;
        case Stage18PrefabController::lightItemId:
            StartCoroutine(stage->OnDropLightToZoomCat());
            break;
        case Stage18PrefabController::batItemId:
            StartCoroutine(stage->OnDropBatToCat());
            break;
        // An id outside the four above, such as 63, starts nothing.
        default:
            break;
    }
}

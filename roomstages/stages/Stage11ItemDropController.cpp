/*
 * Turns an item dropped on the bowl into a call on the stage script. OnDrop checks the id against
 * dropItemIds, destroys the icon and then picks the reaction by id; the template 25 subclass
 * changes nothing but the answer of TakesDogFood.
 */
#include "roomstages/stages/Stage11ItemDropController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/PointerEventData.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/framework/RoomStageAutomation.h"

void Stage11ItemDropController::Describe(engine::ClassBuilder<Stage11ItemDropController>& c) {
    c.Field("dropItemIds", &Stage11ItemDropController::dropItemIds)
        .Field("stage11PrefabController", &Stage11ItemDropController::stage11PrefabController);
}
ENGINE_REGISTER(Stage11ItemDropController, BaseBehaviour, "Stage11ItemDropController")

void Stage25ItemDropController::Describe(engine::ClassBuilder<Stage25ItemDropController>&) {}
ENGINE_REGISTER(Stage25ItemDropController, Stage11ItemDropController, "Stage25ItemDropController")

void Stage11ItemDropController::Init() {
    BaseBehaviour::Init();
    RoomStageAutomation::Register();
}

bool Stage11ItemDropController::AcceptsItem(int itemId) const {
    return std::find(dropItemIds.begin(), dropItemIds.end(), itemId) != dropItemIds.end();
}

void Stage11ItemDropController::OnDrop(engine::PointerEventData& eventData) {
    auto* icon =
        eventData.pointerDrag ? eventData.pointerDrag->GetComponent<ItemPrefabController>() : nullptr;
    // Returning before the Destroy leaves a refused item's icon untouched.
    if (!icon || !AcceptsItem(icon->itemId)) return;
    // The id is copied first because the icon component belongs to the object destroyed on the
    // next line.
    int itemId = icon->itemId;
    engine::Destroy(&icon->gameObject());
    if (!stage11PrefabController) {
        engine::Log::Error("Stage11ItemDropController: no stage script on \"" + gameObject().Path() + "\"");
        return;
    }
    if (itemId == catFoodItemId) {
        // DropCatFood is a routine and runs on the bowl, whereas DropDogFood is a plain call that
        // starts its own routine on the stage script.
        StartCoroutine(stage11PrefabController->DropCatFood());
    } else if (itemId == dogFoodItemId && TakesDogFood()) {
        // Where TakesDogFood is false, listed dog food is used up without any reaction.
        stage11PrefabController->DropDogFood();
    }
}

void Stage11ItemDropController::OnPointerEnter(engine::PointerEventData&) {
    engine::Log::Info("OnPointerEnter");
}

void Stage11ItemDropController::OnPointerExit(engine::PointerEventData&) {
    engine::Log::Info("OnPointerExit");
}

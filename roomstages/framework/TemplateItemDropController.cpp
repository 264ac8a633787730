/*
 * Takes a dragged item icon dropped on this target, checks its id against dropItemIds, removes the
 * icon and passes the id on to the virtual DropItem. AcceptsItem is the single test of what fits,
 * and OnDrop goes through it, so a subclass that overrides it changes what a drop does as well.
 * The hover handlers only log.
 */
#include "roomstages/framework/TemplateItemDropController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/PointerEventData.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/framework/RoomStageAutomation.h"

void TemplateItemDropController::Describe(engine::ClassBuilder<TemplateItemDropController>& c) {
    c.Field("dropItemIds", &TemplateItemDropController::dropItemIds);
}
ENGINE_REGISTER(TemplateItemDropController, BaseBehaviour, "TemplateItemDropController")

void TemplateItemDropController::Init() {
    BaseBehaviour::Init();
    RoomStageAutomation::Register();
}

// A linear search by exact id; an empty dropItemIds accepts nothing.
bool TemplateItemDropController::AcceptsItem(int itemId) const {
    return std::find(dropItemIds.begin(), dropItemIds.end(), itemId) != dropItemIds.end();
}

void TemplateItemDropController::OnDrop(engine::PointerEventData& eventData) {
    auto* icon =
        eventData.pointerDrag ? eventData.pointerDrag->GetComponent<ItemPrefabController>() : nullptr;
    // A drag that carries no item icon, or an unlisted one, leaves here before anything is
    // destroyed.
    if (!icon || !AcceptsItem(icon->itemId)) return;
    // The id is copied out first because the icon must not be read once its object has been given
    // to Destroy.
    int itemId = icon->itemId;
    engine::Destroy(&icon->gameObject());
    DropItem(itemId);
}

void TemplateItemDropController::OnPointerEnter(engine::PointerEventData&) {
    engine::Log::Info("OnPointerEnter");
}

void TemplateItemDropController::OnPointerExit(engine::PointerEventData&) {
    engine::Log::Info("OnPointerExit");
}

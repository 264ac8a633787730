/*
 * Lets one item icon be laid in the zone by changing the icon's own drag state instead of moving
 * it here. A child named "item" marks the zone as taken, and both OnDrop and AcceptsItem look for
 * that child, so the two must keep using the same name.
 */
#include "roomstages/framework/TrapZoneController.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/PointerEventData.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/framework/RoomStageAutomation.h"

void TrapZoneController::Describe(engine::ClassBuilder<TrapZoneController>&) {}
ENGINE_REGISTER(TrapZoneController, BaseBehaviour, "TrapZoneController")

void TrapZoneController::Init() {
    BaseBehaviour::Init();
    RoomStageAutomation::Register();
}

void TrapZoneController::OnDrop(engine::PointerEventData& eventData) {
    engine::Log::Info("OnDrop");
    // A taken zone leaves the icon untouched, so its parentTransform and isDrag stay as the drag
    // set them.
    if (gameObject().Find("item")) return;
    auto* icon =
        eventData.pointerDrag ? eventData.pointerDrag->GetComponent<ItemPrefabController>() : nullptr;
    if (!icon) return;
    // The icon's own end of drag, which comes next, parents it here and leaves it where it lies.
    icon->parentTransform = &gameObject();
    icon->isDrag = false;
}

void TrapZoneController::OnPointerEnter(engine::PointerEventData&) {
    engine::Log::Info("OnPointerEnter");
}

void TrapZoneController::OnPointerExit(engine::PointerEventData&) {
    engine::Log::Info("OnPointerExit");
}

// The id plays no part; only the presence of the "item" child decides.
bool TrapZoneController::AcceptsItem(int) const {
    return gameObject().Find("item") == nullptr;
}

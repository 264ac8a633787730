#pragma once

#include "engine/ui/PointerHandlers.h"
#include "roomstages/framework/BaseBehaviour.h"
#include "roomstages/framework/ItemDropTarget.h"

// The zone before a door where one item icon is laid and stays for good; the door decides by its id.
class TrapZoneController : public BaseBehaviour,
                           public ItemDropTarget,
                           public engine::DropHandler,
                           public engine::PointerEnterHandler,
                           public engine::PointerExitHandler {
    ENGINE_COMPONENT(TrapZoneController)
public:
    void Init() override;
    void OnDrop(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    // Any item, while the zone is empty.
    bool AcceptsItem(int itemId) const override;
};

#pragma once

#include <vector>

#include "engine/ui/PointerHandlers.h"
#include "roomstages/framework/BaseBehaviour.h"
#include "roomstages/framework/ItemDropTarget.h"

// The shape every template's own drop target shares: an icon whose item is listed in dropItemIds is
// destroyed and handed to DropItem, which starts that item's sequence on this target; anything else
// goes back to the bar at the end of its drag.
class TemplateItemDropController : public BaseBehaviour,
                                   public ItemDropTarget,
                                   public engine::DropHandler,
                                   public engine::PointerEnterHandler,
                                   public engine::PointerExitHandler {
    ENGINE_COMPONENT(TemplateItemDropController)
public:
    std::vector<int> dropItemIds;

    void Init() override;
    void OnDrop(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    bool AcceptsItem(int itemId) const override;

protected:
    // The listed item just dropped; its icon is already on its way out.
    virtual void DropItem(int /*itemId*/) {}
};

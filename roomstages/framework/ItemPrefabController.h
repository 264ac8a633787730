#pragma once

#include "engine/core/Math.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "roomstages/framework/BaseBehaviour.h"

// An item icon of the room stages' inventory. It follows the pointer while dragged and goes back to
// where it came from at the end, unless a trap zone has taken it (isDrag false) or it is worn
// (disableEvent), in which case it cannot be dragged at all.
class ItemPrefabController : public BaseBehaviour,
                             public engine::BeginDragHandler,
                             public engine::DragHandler,
                             public engine::EndDragHandler {
    ENGINE_COMPONENT(ItemPrefabController)
public:
    engine::Ref<engine::Image> itemImage;
    int itemId = 0;
    engine::Ref<engine::GameObject> parentTransform;
    engine::Ref<engine::GameObject> parentRectTransform;
    engine::Vector2 initLocalPosition;
    bool isDrag = true;
    bool disableEvent = false;

    void Init() override;
    // Shows the item's picture at the icon size.
    void Initialize();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void SetBlocksRaycasts(bool blocks);
};

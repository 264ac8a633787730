#pragma once

#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/TriggerHandler2D.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

// One slot of the scene-stage item bar, on the slot's icon. It follows the pointer while dragged,
// keeps the tag of the drop area its own trigger area is over, and on release asks the stage script
// whether the item was used there. An empty slot is hidden.
class DragItemController : public engine::Component,
                           public engine::BeginDragHandler,
                           public engine::DragHandler,
                           public engine::EndDragHandler,
                           public engine::TriggerHandler2D {
    ENGINE_COMPONENT(DragItemController)
public:
    // The icon sits this far in front while dragged.
    static constexpr float DragDepth = 10;

    engine::Vector3 startR;
    engine::Ref<engine::GameObject> myRectTransfrom;
    engine::Ref<engine::Image> img_item;
    std::optional<std::string> receivingObjTag;

    bool IsActive() const { return isActive_; }
    int ItemID() const { return itemID_; }

    void SetItemID(int itemID);
    void SetItemIcon(const engine::Sprite& sprite);
    void Reset();
    void UsedThisItem();

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    bool isActive_ = false;
    int itemID_ = 0;
};

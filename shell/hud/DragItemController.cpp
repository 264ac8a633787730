#include "shell/hud/DragItemController.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiQueries.h"
#include "shell/hud/ItemSwipeTarget.h"

void DragItemController::Describe(engine::ClassBuilder<DragItemController>& c) {
    c.Field("img_item", &DragItemController::img_item);
}
ENGINE_REGISTER(DragItemController, void, "DragItemController")

void DragItemController::SetItemID(int itemID) {
    itemID_ = itemID;
    isActive_ = true;
    gameObject().SetActive(true);
}

void DragItemController::SetItemIcon(const engine::Sprite& sprite) {
    if (img_item) img_item->sprite = sprite.address;
}

void DragItemController::Reset() {
    itemID_ = 0;
    isActive_ = false;
    if (img_item) img_item->sprite.clear();
    gameObject().SetActive(false);
}

void DragItemController::UsedThisItem() {
    Reset();
    receivingObjTag.reset();
}

void DragItemController::OnBeginDrag(engine::PointerEventData&) {
    myRectTransfrom = &gameObject();
    startR = transform().localPosition;
}

// The bar and the stage's drop areas share one world space (screen pixels), so the pointer's
// screen point is where the icon goes.
void DragItemController::OnDrag(engine::PointerEventData& data) {
    gameObject().SetWorldPosition(engine::ScreenToWorldPoint(data.position, DragDepth));
}

void DragItemController::OnEndDrag(engine::PointerEventData&) {
    if (receivingObjTag) {
        int itemID = itemID_;
        ItemSwipeTarget* stage = engine::FindObjectOfType<ItemSwipeTarget>();
        if (stage && stage->Swipe(itemID, *receivingObjTag)) {
            Reset();
            receivingObjTag.reset();
            engine::Engine::Current().trace().Add("item", "use " + std::to_string(itemID));
        }
    }
    transform().localPosition = startR;
}

// The last area entered wins; leaving clears the tag only when it is the one that left.
void DragItemController::OnTriggerEnter2D(engine::Collider2D& other) {
    receivingObjTag = other.tag();
}

void DragItemController::OnTriggerExit2D(engine::Collider2D& other) {
    if (receivingObjTag && *receivingObjTag == other.tag()) receivingObjTag.reset();
}

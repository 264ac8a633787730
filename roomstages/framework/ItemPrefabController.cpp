/*
 * Shows an item's icon and lets it be dragged out of the bar. OnBeginDrag stores the parent and
 * position and lets raycasts through, OnDrag follows the pointer, and OnEndDrag puts everything
 * back. The flags isDrag and disableEvent are read at each stage, so a change during a drag takes
 * effect at once.
 */
#include "roomstages/framework/ItemPrefabController.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiGeometry.h"
#include "roomstages/framework/RoomStageAutomation.h"

void ItemPrefabController::Describe(engine::ClassBuilder<ItemPrefabController>& c) {
    c.Field("itemImage", &ItemPrefabController::itemImage)
        .Field("itemId", &ItemPrefabController::itemId)
        .Field("parentTransform", &ItemPrefabController::parentTransform)
        .Field("parentRectTransform", &ItemPrefabController::parentRectTransform)
        .Field("initLocalPosition", &ItemPrefabController::initLocalPosition)
        .Field("isDrag", &ItemPrefabController::isDrag)
        .Field("disableEvent", &ItemPrefabController::disableEvent)
        .Method("Initialize", &ItemPrefabController::Initialize);
}
ENGINE_REGISTER(ItemPrefabController, BaseBehaviour, "ItemPrefabController")

void ItemPrefabController::Init() {
    BaseBehaviour::Init();
    RoomStageAutomation::Register();
}

void ItemPrefabController::Initialize() {
    if (!itemImage) {
        engine::Log::Error("ItemPrefabController: no itemImage on \"" + gameObject().Path() + "\"");
        return;
    }
    // The sprite is chosen by itemId, which must therefore be set before this call: id 7 loads
    // "Sprite/ItemImage/item_7". The size is then fixed, whatever the picture's own size.
    itemImage->sprite =
        engine::Resources::LoadSprite("Sprite/ItemImage/item_" + std::to_string(itemId)).address;
    itemImage->transform().size = {150, 150};
}

void ItemPrefabController::SetBlocksRaycasts(bool blocks) {
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    // The group is added on first use, so the icon's prefab need not have one.
    if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = blocks;
}

void ItemPrefabController::OnBeginDrag(engine::PointerEventData& eventData) {
    // Refused outright: the engine would still deliver the drop and the end of a drag whose begin
    // merely returned, and a worn or laid item must not reach a target.
    if (disableEvent || !isDrag) {
        eventData.CancelDrag();
        return;
    }
    engine::Vector3 at = transform().localPosition;
    // The position is taken before OnDrag first moves the icon, as OnEndDrag needs it for the way
    // back.
    initLocalPosition = {at.x, at.y};
    parentTransform = gameObject().parent();
    parentRectTransform = gameObject().parent();
    // While dragged, the icon lies under the pointer; if it blocked raycasts, the drop target
    // beneath would not be hit.
    SetBlocksRaycasts(false);
}

void ItemPrefabController::OnDrag(engine::PointerEventData& eventData) {
    if (!isDrag || disableEvent) return;
    engine::Log::Info("ben");
    if (!parentRectTransform) return;
    engine::Vector2 local;
    // The pointer is in screen coordinates and localPosition is relative to the parent, so it is
    // converted first. If the conversion fails, the icon stays where it was.
    if (engine::ScreenPointToLocalPoint(*parentRectTransform, eventData.position, local))
        transform().localPosition = {local.x, local.y, 0};
}

void ItemPrefabController::OnEndDrag(engine::PointerEventData&) {
    // An icon disabled during the drag is not sent back: its parent, position and raycast setting
    // stay as they are.
    if (disableEvent) return;
    // The parent is restored before the position, because the stored position is relative to that
    // parent.
    if (parentTransform) gameObject().SetParent(parentTransform.Get());
    if (isDrag) transform().localPosition = {initLocalPosition.x, initLocalPosition.y, 0};
    SetBlocksRaycasts(true);
}

/*
 * Handles an item icon dropped on this object. OnDrop locks the input, checks the dragged icon
 * against beforeItemIds and turns its item id into a position, which then selects both the
 * animation and the object to reveal. Without an animator the result is shown at once; with one,
 * the end methods registered by name finish the job. Each path that ends a drop has to release the
 * input lock, or the player stays blocked.
 */
#include "roomstages/framework/DropController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiQueries.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/framework/NoTouchColliderManager.h"
#include "roomstages/framework/RoomStageAutomation.h"
#include "shell/common/ShowHide.h"

void DropController::Describe(engine::ClassBuilder<DropController>& c) {
    c.Field("beforeItemIds", &DropController::beforeItemIds)
        .Field("animator", &DropController::animator)
        .Field("afterItemGameObject", &DropController::afterItemGameObject)
        .Field("isOwnObjectHide", &DropController::isOwnObjectHide)
        .Field("HideOwnObject", &DropController::HideOwnObject)
        .Field("dropZone", &DropController::dropZone)
        .Field("tmpPointerDragData", &DropController::tmpPointerDragData)
        .Field("IsSuccessFlg", &DropController::IsSuccessFlg)
        .Field("dropEndSuccessed", &DropController::dropEndSuccessed)
        .Field("stagePrefabForBadEnd", &DropController::stagePrefabForBadEnd)
        .Field("cure", &DropController::cure)
        .Field("isLevedUseItem", &DropController::isLevedUseItem)
        .Field("DropEndEvent", &DropController::DropEndEvent)
        .Method("EndAnimationEvent", &DropController::EndAnimationEvent)
        .Method("EndAnimationForEndFlg", &DropController::EndAnimationForEndFlg)
        .Method("BadEnd", &DropController::BadEnd)
        .Method("OnEventNext", &DropController::OnEventNext);
}
ENGINE_REGISTER(DropController, BaseBehaviour, "DropController")

void DropController::InputLock(bool on) {
    if (auto* lock = NoTouchColliderManager::Instance()) lock->Show(on);
}

void DropController::Init() {
    // Overriding Init replaces the base step, so it is called here to keep the Bootstrap scene
    // being pulled in.
    BaseBehaviour::Init();
    RoomStageAutomation::Register();
}

// Gives the first match, so an id listed twice always uses its earlier position, and -1 when the
// id is not listed.
int DropController::IndexOf(int itemId) const {
    auto it = std::find(beforeItemIds.begin(), beforeItemIds.end(), itemId);
    return it == beforeItemIds.end() ? -1 : static_cast<int>(it - beforeItemIds.begin());
}

// Returns null when nothing is dragged, the object is no item icon or its id is not listed. It
// then also releases the lock that OnDrop took, so the caller can simply return.
ItemPrefabController* DropController::ListedIcon(const engine::PointerEventData& eventData) const {
    auto* icon =
        eventData.pointerDrag ? eventData.pointerDrag->GetComponent<ItemPrefabController>() : nullptr;
    if (icon && IndexOf(icon->itemId) >= 0) return icon;
    InputLock(false);
    return nullptr;
}

// Asks the same question as ListedIcon but leaves the input lock alone, so it can be called
// outside a drop.
bool DropController::AcceptsItem(int itemId) const {
    return IndexOf(itemId) >= 0;
}

void DropController::OnDrop(engine::PointerEventData& eventData) {
    engine::Log::Info("OnDrop");
    InputLock(true);
    ItemPrefabController* icon = ListedIcon(eventData);
    if (!icon) return;
    int i = IndexOf(icon->itemId);
    icon->gameObject().SetActive(false);
    // Must be set before execOptions, which without an animator reaches ItemShow in the same call
    // and destroys the icon through this reference. Until then the icon is only hidden.
    tmpPointerDragData = &icon->gameObject();
    execOptions(i);
}

// With beforeItemIds {5, 9}, dropping item 9 gives i = 1: "Action" becomes 2, and entry 1 of
// afterItemGameObject is the one to show.
void DropController::execOptions(int i) {
    if (stagePrefabForBadEnd && animator) animator->SetInteger("Action", i + 1);
    if (isOwnObjectHide) gameObject().SetActive(false);
    SetShown(HideOwnObject, false);
    SetShown(dropZone, false);
    // Success counts from the moment of the drop here; otherwise EndAnimationForEndFlg can set it
    // later.
    if (dropEndSuccessed) IsSuccessFlg = true;
    if (!animator) {
        ItemShow(i);
        engine::InvokeAll(DropEndEvent);
        return;
    }
    // Shifted by one because 0 is the value EndAnimationEvent resets to, so the first item needs a
    // 1 to be told apart from it.
    animator->SetInteger("Action", i + 1);
}

// Unlocks before the checks, so the early returns cannot leave the input blocked. Those returns
// also skip the destroy, and the dropped icon then stays hidden but alive.
void DropController::ItemShow(int i) {
    InputLock(false);
    if (afterItemGameObject.empty()) return;
    if (i < 0 || i >= static_cast<int>(afterItemGameObject.size())) {
        engine::Log::Error("DropController: afterItemGameObject of \"" + gameObject().Path() +
                           "\" has no entry " + std::to_string(i));
        return;
    }
    // An empty entry reveals nothing, yet the icon is still used up unless isLevedUseItem is set.
    if (auto& after = afterItemGameObject[i]) after->SetActive(true);
    if (!isLevedUseItem && tmpPointerDragData) engine::Destroy(tmpPointerDragData.Get());
}

// Takes the position in the list, not the "Action" value: the animation started by Action 2 has to
// pass 1.
void DropController::EndAnimationEvent(int index) {
    ItemShow(index);
    if (animator) animator->SetInteger("Action", 0);
    InputLock(false);
}

void DropController::EndAnimationForEndFlg() {
    IsSuccessFlg = true;
    InputLock(false);
}

// One message covers both a missing template and one where no component answers "ShowGameOver".
// The input is released in either case.
void DropController::BadEnd() {
    // The template's script is reached by name: it shows the game over through the scene controller.
    if (!stagePrefabForBadEnd || !stagePrefabForBadEnd->SendMessage("ShowGameOver"))
        engine::Log::Error("DropController: no stage template to show the game over from \"" +
                           gameObject().Path() + "\"");
    InputLock(false);
}

void DropController::OnEventNext() {
    // Only the second tutorial template listens; it is looked up by its registered name.
    auto* stage02 = engine::TypeRegistry::Get().Find("Stage02PrefabController");
    // The type is not registered, so no object can carry it and the search is skipped.
    if (!stage02) return;
    engine::ForEachObject([&](engine::GameObject& g) {
        for (auto& c : g.components()) {
            // Passes over components about to be destroyed and accepts derived types too. Only the
            // first match gets the call.
            if (c->DestroyPending() || !c->GetType().IsA(*stage02)) continue;
            engine::InvokeMethod(*c, "OnClickToNextStep", {});
            return false;
        }
        return true;
    });
}

void DropController::OnPointerEnter(engine::PointerEventData&) {
    engine::Log::Info("OnPointerEnter");
}

void DropController::OnPointerExit(engine::PointerEventData&) {
    engine::Log::Info("OnPointerExit");
}

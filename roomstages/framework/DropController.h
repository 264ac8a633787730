#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/object/Ref.h"
#include "engine/reflect/PersistentCall.h"
#include "engine/ui/PointerHandlers.h"
#include "roomstages/framework/BaseBehaviour.h"
#include "roomstages/framework/ItemDropTarget.h"
#include "roomstages/framework/ItemPrefabController.h"

// The generic drop target of a room. A dropped icon whose item is listed in beforeItemIds is
// hidden and, by its index there, either shows its after-object at once or drives the animator's
// "Action", whose states then call the events below. Anything else is given back.
class DropController : public BaseBehaviour,
                       public ItemDropTarget,
                       public engine::DropHandler,
                       public engine::PointerEnterHandler,
                       public engine::PointerExitHandler {
    ENGINE_COMPONENT(DropController)
public:
    std::vector<int> beforeItemIds;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::GameObject>> afterItemGameObject;
    bool isOwnObjectHide = false;
    engine::Ref<engine::GameObject> HideOwnObject;
    engine::Ref<engine::GameObject> dropZone;
    engine::Ref<engine::GameObject> tmpPointerDragData;
    bool IsSuccessFlg = false;
    bool dropEndSuccessed = false;
    engine::Ref<engine::GameObject> stagePrefabForBadEnd;
    std::vector<engine::Vector2> cure;  // template data: (time, value) keys
    bool isLevedUseItem = false;
    engine::CallList DropEndEvent;

    void Init() override;
    void OnDrop(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    // Called by the states of the target's animator.
    void EndAnimationEvent(int index);
    void EndAnimationForEndFlg();
    void BadEnd();
    void OnEventNext();

    bool AcceptsItem(int itemId) const override;

protected:
    static void InputLock(bool on);
    // The dragged item icon when its item is listed; otherwise none, and the input lock is released
    // (the icon's end of drag takes it back to the bar).
    ItemPrefabController* ListedIcon(const engine::PointerEventData& eventData) const;
    // The index of the item in beforeItemIds, or -1.
    int IndexOf(int itemId) const;
    void execOptions(int i);
    void ItemShow(int i);
};

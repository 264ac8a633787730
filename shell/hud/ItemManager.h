#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

class DragItemController;

// The scene-stage item bar: its slots in order, slot 0 first. Items enter through the item-get
// dialog or a stage's default items and leave when a drop uses them or a combination takes them.
// Nothing of it is saved: each stage starts from its default items.
class ItemManager : public engine::Component {
    ENGINE_COMPONENT(ItemManager)
public:
    std::vector<engine::Ref<DragItemController>> dragItems;

    // Fills slot i from entry i of a comma list of item ids; an empty or unknown entry leaves its
    // slot empty, and the slots after the list are emptied.
    void SetDefaultItems(const std::string& defaultItems);
    void ResetItems();
    // Into the first empty slot; a full bar drops the item. Without a picture the slot loads the
    // item's own.
    void SetItem(int itemID, const engine::Sprite& itemIcon);
    // Empties every slot holding one of the ids.
    void CloseItems(const std::vector<int>& items);
    // Moves the held items up to the front of the bar, in their order, so no empty slot lies
    // between them (after a combination took several of them at once).
    void CloseGaps();
    // Whether slot `index` is shown, i.e. holds an item.
    bool IsItemActive(int index) const;

    // The shown slot holding the item, for the scenario runner; none when no slot does.
    DragItemController* SlotHolding(int itemID) const;

    void Awake() override;

private:
    void Enter(DragItemController& slot, int itemID);
    // The picture at that address lands in the slot only if it still holds the item by then.
    void LoadIcon(DragItemController& slot, int itemID, const std::string& address);
};

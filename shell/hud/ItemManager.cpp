/*
 * Runs the item bar of the scene stages: fills slots from a stage's default list or one pickup at
 * a time, empties them when items are used, and closes gaps. Each slot holds its own item id and
 * active state, so the bar keeps no second list. Icons load asynchronously and are matched against
 * the slot's current item on arrival. The code also hooks the bar into the automation's item
 * checks, passing on to the earlier hook what the bar does not hold.
 */
#include "shell/hud/ItemManager.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/AddressableManager.h"
#include "shell/common/GameAutomation.h"
#include "shell/common/TextUtils.h"
#include "shell/data/ItemStaticData.h"
#include "shell/hud/DragItemController.h"
#include "shell/hud/UIManager.h"

void ItemManager::Describe(engine::ClassBuilder<ItemManager>& c) {
    c.Field("dragItems", &ItemManager::dragItems);
}
ENGINE_REGISTER(ItemManager, void, "ItemManager")

namespace {

// Looked up at each check, since the HUD may be absent; null then sends the check on to the
// previous hook.
ItemManager* HudBar() {
    UIManager* hud = UIManager::Instance();
    return hud ? hud->itemManager.Get() : nullptr;
}

// The runner's item checks look in the scene-stage bar first, then ask whatever was registered
// before (the room stages' inventory). Named types, so a second registration can tell ours is on.
struct BarHasItem {
    std::function<bool(int)> previous;
    bool operator()(int itemID) const {
        // SlotHolding ignores slots that are not visible, so a hidden bar also falls through to
        // the previous hook.
        if (ItemManager* bar = HudBar(); bar && bar->SlotHolding(itemID)) return true;
        return previous ? previous(itemID) : false;
    }
};

struct BarItemSlot {
    std::function<engine::GameObject*(int)> previous;
    engine::GameObject* operator()(int itemID) const {
        if (ItemManager* bar = HudBar())
            if (DragItemController* slot = bar->SlotHolding(itemID)) return &slot->gameObject();
        return previous ? previous(itemID) : nullptr;
    }
};

void RegisterAutomation() {
    auto& automation = GameAutomation();
    // Without this test, each Awake would wrap our own hook in another copy and lengthen the
    // chain. The old hook is copied into the new one before being replaced.
    if (!automation.hasItem.target<BarHasItem>()) automation.hasItem = BarHasItem{automation.hasItem};
    if (!automation.itemSlot.target<BarItemSlot>()) automation.itemSlot = BarItemSlot{automation.itemSlot};
}

// Runs during static initialisation, so the hooks are in place without waiting for a bar to wake.
[[maybe_unused]] const bool registeredAtStart = (RegisterAutomation(), true);

}  // namespace

// Registered again should a later registration have replaced ours.
void ItemManager::Awake() {
    RegisterAutomation();
}

// New items from both the default list and pickups pass here, so each leaves one "get" in the
// trace. CloseGaps bypasses it, as a move is no new item.
void ItemManager::Enter(DragItemController& slot, int itemID) {
    slot.SetItemID(itemID);
    engine::Engine::Current().trace().Add("item", "get " + std::to_string(itemID));
}

void ItemManager::SetDefaultItems(const std::string& defaultItems) {
    if (defaultItems.empty()) {
        ResetItems();
        return;
    }
    std::vector<std::string> entries = SplitAtCommas(defaultItems);
    for (std::size_t i = 0; i < dragItems.size(); ++i) {
        DragItemController* slot = dragItems[i].Get();
        if (!slot) continue;
        // Entry and slot match by position: with three slots, "4,9" puts 4 in the first, 9 in the
        // second and clears the third. Entries beyond the last slot are ignored.
        std::optional<int> id = i < entries.size() ? ParseWholeNumber(entries[i]) : std::nullopt;
        const Item* row = id ? ItemStaticData::Instance().GetItemByID(*id) : nullptr;
        if (!row) {
            if (i < entries.size() && !entries[i].empty())
                engine::Log::Error("Default item \"" + entries[i] + "\" is no item; its slot stays empty");
            slot->Reset();
            continue;
        }
        // Clears the previous icon, which would otherwise show until the new one has loaded.
        slot->Reset();
        Enter(*slot, row->ID);
        LoadIcon(*slot, row->ID, row->Icon);
    }
}

void ItemManager::LoadIcon(DragItemController& slot, int itemID, const std::string& address) {
    engine::Ref<DragItemController> target(&slot);
    AddressableManager::LoadAssetAsync<engine::Sprite>(
        address,
        [target, itemID](engine::Sprite sprite) {
            // The slot may have been emptied or given another item during the load; a late picture
            // must not land on it.
            if (target && target->IsActive() && target->ItemID() == itemID) target->SetItemIcon(sprite);
        },
        this);
}

void ItemManager::ResetItems() {
    for (auto& slot : dragItems)
        if (slot) slot->Reset();
}

void ItemManager::SetItem(int itemID, const engine::Sprite& itemIcon) {
    for (auto& slot : dragItems) {
        // Takes the first free slot. Items are not compared, so the same id can fill two slots.
        if (!slot || slot->IsActive()) continue;
        Enter(*slot, itemID);
        slot->SetItemIcon(itemIcon);
        // No picture came with the item, so the one named in its table row is loaded.
        if (!itemIcon)
            if (const Item* row = ItemStaticData::Instance().GetItemByID(itemID))
                LoadIcon(*slot, itemID, row->Icon);
        return;
    }
    engine::Log::Warning("The item bar is full; item " + std::to_string(itemID) + " was not kept");
}

// Clears every active slot whose item is listed, duplicates included. The others stay where they
// are, so gaps can remain until CloseGaps runs.
void ItemManager::CloseItems(const std::vector<int>& items) {
    for (auto& slot : dragItems) {
        if (!slot || !slot->IsActive()) continue;
        int itemID = slot->ItemID();
        if (std::find(items.begin(), items.end(), itemID) == items.end()) continue;
        slot->Reset();
        engine::Engine::Current().trace().Add("item", "use " + std::to_string(itemID));
    }
}

// Moves items forward in order. With slots empty, 5, empty, 7, the 5 goes to the first slot and
// the 7 to the second, leaving the last two empty.
void ItemManager::CloseGaps() {
    std::size_t next = 0;
    for (std::size_t i = 0; i < dragItems.size(); ++i) {
        DragItemController* from = dragItems[i].Get();
        if (!from || !from->IsActive()) continue;
        while (next < i && (!dragItems[next] || dragItems[next]->IsActive())) ++next;
        // No free slot lies before this one, so its item stays.
        if (next >= i) continue;
        DragItemController& to = *dragItems[next];
        int itemID = from->ItemID();
        // Id and icon are copied out first because Reset wipes both.
        std::string icon = from->img_item ? from->img_item->sprite : std::string();
        from->Reset();
        to.SetItemID(itemID);
        if (to.img_item) to.img_item->sprite = icon;
        // A picture still on its way was meant for the old slot; ask for it again for the new one.
        if (icon.empty())
            if (const Item* row = ItemStaticData::Instance().GetItemByID(itemID))
                LoadIcon(to, itemID, row->Icon);
    }
}

bool ItemManager::IsItemActive(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= dragItems.size()) return false;
    const DragItemController* slot = dragItems[index].Get();
    // Looks only at the slot's own switch, so a filled slot counts even while a parent is hidden;
    // SlotHolding needs the whole hierarchy active.
    return slot && slot->gameObject().activeSelf();
}

DragItemController* ItemManager::SlotHolding(int itemID) const {
    for (auto& slot : dragItems)
        if (slot && slot->IsActive() && slot->ItemID() == itemID && slot->gameObject().activeInHierarchy())
            return slot.Get();
    return nullptr;
}

#include "roomstages/framework/RoomStageAutomation.h"

#include <functional>

#include "engine/object/GameObject.h"
#include "engine/ui/UiQueries.h"
#include "roomstages/framework/ItemDropTarget.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/framework/TrapZoneController.h"
#include "shell/common/GameAutomation.h"

namespace {

// An icon still held: in the bar or the worn list, not used up and not laid in a trap zone.
bool Held(const ItemPrefabController& icon, int itemId) {
    return icon.itemId == itemId && icon.isDrag && !icon.gameObject().DestroyPending();
}

// The icon a player would drag for the item: a draggable one first, else a worn one.
ItemPrefabController* FindIcon(int itemId) {
    ItemPrefabController* worn = nullptr;
    for (auto* icon : engine::FindObjectsOfType<ItemPrefabController>()) {
        if (!Held(*icon, itemId)) continue;
        if (!icon->disableEvent) return icon;
        if (!worn) worn = icon;
    }
    return worn;
}

// Targets that list their items come before trap zones, which take any item while empty.
engine::GameObject* FindDropTarget(int itemId) {
    for (bool zones : {false, true}) {
        engine::GameObject* found = nullptr;
        engine::ForEachObject([&](engine::GameObject& g) {
            for (auto& c : g.components()) {
                auto* target = dynamic_cast<ItemDropTarget*>(c.get());
                if (!target || !c->enabled() || c->DestroyPending()) continue;
                if ((dynamic_cast<TrapZoneController*>(c.get()) != nullptr) != zones) continue;
                if (target->AcceptsItem(itemId)) {
                    found = &g;
                    return false;
                }
            }
            return true;
        });
        if (found) return found;
    }
    return nullptr;
}

// The entries are named types so that a later look can tell whether ours is still installed.
struct HasItemEntry {
    std::function<bool(int)> previous;
    bool operator()(int itemId) const {
        if (FindIcon(itemId)) return true;
        return previous ? previous(itemId) : false;
    }
};

struct ItemSlotEntry {
    std::function<engine::GameObject*(int)> previous;
    engine::GameObject* operator()(int itemId) const {
        if (auto* icon = FindIcon(itemId)) return &icon->gameObject();
        return previous ? previous(itemId) : nullptr;
    }
};

struct DropTargetEntry {
    std::function<engine::GameObject*(int)> previous;
    engine::GameObject* operator()(int itemId) const {
        if (auto* target = FindDropTarget(itemId)) return target;
        return previous ? previous(itemId) : nullptr;
    }
};

// At start-up, so that the runner can ask before any icon exists.
[[maybe_unused]] const bool registeredAtStart = (RoomStageAutomation::Register(), true);

}  // namespace

void RoomStageAutomation::Register() {
    auto& automation = GameAutomation();
    if (!automation.hasItem.target<HasItemEntry>()) automation.hasItem = HasItemEntry{automation.hasItem};
    if (!automation.itemSlot.target<ItemSlotEntry>())
        automation.itemSlot = ItemSlotEntry{automation.itemSlot};
    if (!automation.dropTargetFor.target<DropTargetEntry>())
        automation.dropTargetFor = DropTargetEntry{automation.dropTargetFor};
}

#include "roomstages/framework/RoomStageAutomation.h"

#include <functional>

#include "engine/object/GameObject.h"
#include "engine/testing/Automation.h"
#include "engine/ui/UiQueries.h"
#include "roomstages/framework/ItemDropTarget.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/framework/TrapZoneController.h"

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

}  // namespace

void RoomStageAutomation::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    auto& automation = engine::GameAutomation();
    auto hasItem = automation.hasItem;
    auto itemSlot = automation.itemSlot;
    auto dropTargetFor = automation.dropTargetFor;
    automation.hasItem = [hasItem](int itemId) {
        if (FindIcon(itemId)) return true;
        return hasItem ? hasItem(itemId) : false;
    };
    automation.itemSlot = [itemSlot](int itemId) -> engine::GameObject* {
        if (auto* icon = FindIcon(itemId)) return &icon->gameObject();
        return itemSlot ? itemSlot(itemId) : nullptr;
    };
    automation.dropTargetFor = [dropTargetFor](int itemId) -> engine::GameObject* {
        if (auto* target = FindDropTarget(itemId)) return target;
        return dropTargetFor ? dropTargetFor(itemId) : nullptr;
    };
}

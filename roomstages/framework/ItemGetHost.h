#pragma once

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

// What the room-stage scene controller (on the scene object "StageSceneController") offers the
// framework's pick-ups: its item-get, item-full and game-over dialogs and the inventory they fill.
class ItemGetHost {
public:
    virtual ~ItemGetHost() = default;
    virtual void ItemGetDialog(int itemId) = 0;
    virtual void ShowItemFullDialog() = 0;
    virtual void ShowGameOverDialog() = 0;
    // Every icon made in the scene, in pick-up order; a destroyed one reads as none.
    virtual const std::vector<engine::Ref<engine::GameObject>>& GetUserItems() const = 0;
    // The item bar's content, whose children are the icons in the bar.
    virtual engine::GameObject* GetItemList() const = 0;
};

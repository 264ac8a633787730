#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

// The scene-stage item bar. So far only the entry point the HUD calls when it binds a stage; the
// slots, pick-ups and dragging join this class.
class ItemManager : public engine::Component {
    ENGINE_COMPONENT(ItemManager)
public:
    // Fills the bar from the stage's comma list of item ids.
    void SetDefaultItems(const std::string& defaultItems);
};

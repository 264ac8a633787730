#include "shell/hud/ItemManager.h"

#include "engine/reflect/ClassBuilder.h"

void ItemManager::Describe(engine::ClassBuilder<ItemManager>&) {}
ENGINE_REGISTER(ItemManager, void, "ItemManager")

// The bar's slots are not built yet, so there is nothing to fill.
void ItemManager::SetDefaultItems(const std::string&) {}

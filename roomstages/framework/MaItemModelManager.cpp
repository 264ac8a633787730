/*
 * Finds an item record by scanning the list from the front. The result points into the vector, so
 * refilling or growing the list invalidates it.
 */
#include "roomstages/framework/MaItemModelManager.h"

#include "engine/reflect/ClassBuilder.h"

void MaItemModelManager::Describe(engine::ClassBuilder<MaItemModelManager>&) {}
ENGINE_REGISTER(MaItemModelManager, void, "MaItemModelManager")

const MaItemModel* MaItemModelManager::Find(int id) const {
    for (const auto& model : MaItemModels)
        if (model.id == id) return &model;
    return nullptr;
}

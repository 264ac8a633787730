/*
 * Finds a stage record by a front-to-back scan. The pointer belongs to the vector and must not be
 * kept across a change to it.
 */
#include "roomstages/framework/MaStageModelManager.h"

#include "engine/reflect/ClassBuilder.h"

void MaStageModelManager::Describe(engine::ClassBuilder<MaStageModelManager>&) {}
ENGINE_REGISTER(MaStageModelManager, void, "MaStageModelManager")

const MaStageModel* MaStageModelManager::Find(int id) const {
    for (const auto& model : MaStageModels)
        if (model.id == id) return &model;
    return nullptr;
}

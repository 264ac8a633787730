/*
 * Adds a log entry to the shared key-chain drop handling for template 20, whose script the
 * header's Template() returns.
 */
#include "roomstages/stages/NewStage20ItemDropController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"

void NewStage20ItemDropController::Describe(engine::ClassBuilder<NewStage20ItemDropController>& c) {
    c.Field("stage20PrefabController", &NewStage20ItemDropController::stage20PrefabController);
}
ENGINE_REGISTER(NewStage20ItemDropController, KeyChainItemDropController, "NewStage20ItemDropController")

void NewStage20ItemDropController::DropItem(int itemId) {
    // Logged before the base class checks the template, so the id is written even if
    // stage20PrefabController is unset.
    engine::Log::Info("itemPrefabController.itemId: " + std::to_string(itemId));
    KeyChainItemDropController::DropItem(itemId);
}

/*
 * Registers a key-chain drop target that adds only its stage reference, a Stage24PrefabController
 * despite the field's name.
 */
#include "roomstages/stages/Stage20ItemDropController.h"

#include "engine/reflect/ClassBuilder.h"

void Stage20ItemDropController::Describe(engine::ClassBuilder<Stage20ItemDropController>& c) {
    c.Field("stage20PrefabController", &Stage20ItemDropController::stage20PrefabController);
}
ENGINE_REGISTER(Stage20ItemDropController, KeyChainItemDropController, "Stage20ItemDropController")

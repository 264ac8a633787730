/*
 * Registers a key-chain drop target that adds only its stage reference, a Stage21PrefabController
 * despite the field's name.
 */
#include "roomstages/stages/Stage21ItemDropController.h"

#include "engine/reflect/ClassBuilder.h"

void Stage21ItemDropController::Describe(engine::ClassBuilder<Stage21ItemDropController>& c) {
    c.Field("stage20PrefabController", &Stage21ItemDropController::stage20PrefabController);
}
ENGINE_REGISTER(Stage21ItemDropController, KeyChainItemDropController, "Stage21ItemDropController")

/*
 * Exposes the one reference that Template() hands to the inherited drop code, so that template
 * data can fill it by name.
 */
#include "roomstages/stages/Stage28ItemDropController.h"

#include "engine/reflect/ClassBuilder.h"

void Stage28ItemDropController::Describe(engine::ClassBuilder<Stage28ItemDropController>& c) {
    c.Field("Stage28PrefabController", &Stage28ItemDropController::Stage28PrefabController);
}
ENGINE_REGISTER(Stage28ItemDropController, Stage16ItemDropController, "Stage28ItemDropController")

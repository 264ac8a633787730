/*
 * Exposes the one reference that Template() returns to the inherited drop code, so that template
 * data can supply the script.
 */
#include "roomstages/stages/Stage29ItemDropController.h"

#include "engine/reflect/ClassBuilder.h"

void Stage29ItemDropController::Describe(engine::ClassBuilder<Stage29ItemDropController>& c) {
    c.Field("stage29PrefabController", &Stage29ItemDropController::stage29PrefabController);
}
ENGINE_REGISTER(Stage29ItemDropController, Stage19ItemDropController, "Stage29ItemDropController")

/*
 * Registers an empty subclass of Stage05PrefabController, adding no fields or handlers.
 */
#include "roomstages/stages/Stage23PrefabController.h"

#include "engine/reflect/ClassBuilder.h"

void Stage23PrefabController::Describe(engine::ClassBuilder<Stage23PrefabController>&) {}
ENGINE_REGISTER(Stage23PrefabController, Stage05PrefabController, "Stage23PrefabController")

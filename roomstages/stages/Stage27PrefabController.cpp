/*
 * Registers the type with the engine on top of its base, adding no field or handler of its own.
 */
#include "roomstages/stages/Stage27PrefabController.h"

#include "engine/reflect/ClassBuilder.h"

void Stage27PrefabController::Describe(engine::ClassBuilder<Stage27PrefabController>&) {}
ENGINE_REGISTER(Stage27PrefabController, Stage13PrefabController, "Stage27PrefabController")

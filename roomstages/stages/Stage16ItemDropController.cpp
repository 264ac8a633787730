/*
 * Passes a dropped sun or cloud on to the stage script that Template() returns, which shows it and
 * remembers it for the door.
 */
#include "roomstages/stages/Stage16ItemDropController.h"

#include "engine/reflect/ClassBuilder.h"

void Stage16ItemDropController::Describe(engine::ClassBuilder<Stage16ItemDropController>& c) {
    c.Field("stage16PrefabController", &Stage16ItemDropController::stage16PrefabController);
}
ENGINE_REGISTER(Stage16ItemDropController, TemplateItemDropController, "Stage16ItemDropController")

void Stage16ItemDropController::DropItem(int itemId) {
    Stage16PrefabController* stage = Template();
    // Without a stage script the drop has no effect here, and item ids other than the two below
    // are ignored.
    if (!stage) return;
    if (itemId == Stage16PrefabController::cloudItemId) {
        stage->OnDropCloud();
    } else if (itemId == Stage16PrefabController::sunItemId) {
        stage->OnDropSun();
    }
}

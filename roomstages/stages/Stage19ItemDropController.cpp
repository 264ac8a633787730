/*
 * Routes an item dropped on a target of the picture frame room to the stage script. The frame and
 * screwdriver drops act at once as plain calls, while the two make-up drops are routines that this
 * component has to start.
 */
#include "roomstages/stages/Stage19ItemDropController.h"

#include "engine/reflect/ClassBuilder.h"

void Stage19ItemDropController::Describe(engine::ClassBuilder<Stage19ItemDropController>& c) {
    c.Field("stage19PrefabController", &Stage19ItemDropController::stage19PrefabController);
}
ENGINE_REGISTER(Stage19ItemDropController, TemplateItemDropController, "Stage19ItemDropController")

void Stage19ItemDropController::DropItem(int itemId) {
    // Asked through a virtual call, so a derived target can supply another stage; with none, the
    // drop is ignored.
    Stage19PrefabController* stage = Template();
    if (!stage) return;
    switch (itemId) {
        case Stage19PrefabController::driverItemId:
            stage->OnDropDriverToPicture();
            break;
        case Stage19PrefabController::oshiroiItemId:
            StartCoroutine(stage->OnDropOshiroiToMirror());
            break;
        case Stage19PrefabController::magicItemId:
            // OnDropMarker is virtual too: the stage, not this target, decides what the marker
            // does.
            StartCoroutine(stage->OnDropMarker());
            break;
        case Stage19PrefabController::gakuItemId:
            stage->OnDropGakuToWall();
            break;
        default:
            break;
    }
}

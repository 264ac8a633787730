/*
 * Adds one tap handler to the inherited template, which starts the shared FloorMove routine with
 * this template's own two references.
 */
#include "roomstages/stages/Stage28PrefabController.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/stages/FloorMove.h"

void Stage28PrefabController::Describe(engine::ClassBuilder<Stage28PrefabController>& c) {
    // Template data binds to these strings, so they must stay as they are even if the members are
    // renamed.
    c.Field("floorAnimator", &Stage28PrefabController::floorAnimator)
        .Field("floorChocorate", &Stage28PrefabController::floorChocorate)
        .Method("OnClickLeftButton", &Stage28PrefabController::OnClickLeftButton);
}
ENGINE_REGISTER(Stage28PrefabController, Stage16PrefabController, "Stage28PrefabController")

void Stage28PrefabController::OnClickLeftButton() {
    StartCoroutine(FloorMove(floorAnimator, floorChocorate));
}

/*
 * Plays the rival's television animation under the input lock and ends the stage in a game over.
 */
#include "roomstages/stages/Stage04PrefabController.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/stages/TemplateProps.h"

void Stage04PrefabController::Describe(engine::ClassBuilder<Stage04PrefabController>& c) {
    c.Field("zamokoTvAnimator", &Stage04PrefabController::zamokoTvAnimator)
        .Method("OnClickTvZamoko", &Stage04PrefabController::OnClickTvZamoko);
}
ENGINE_REGISTER(Stage04PrefabController, StagePrefabController, "Stage04PrefabController")

void Stage04PrefabController::OnClickTvZamoko() {
    StartCoroutine(showTvZamoko());
}

engine::Routine Stage04PrefabController::showTvZamoko() {
    InputLock(true);
    TemplateProps::Play(zamokoTvAnimator, "Tv");
    // The lock taken above is held across these 2.5 seconds, until ShowGameOverAndUnlock.
    co_await engine::Wait(2.5);
    ShowGameOverAndUnlock();
}

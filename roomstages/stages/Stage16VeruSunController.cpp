/*
 * Hides the sun when OnCatchSunFromAnimator is called by its registered name, so the animation
 * sets the moment and no wait has to be kept in step here.
 */
#include "roomstages/stages/Stage16VeruSunController.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/ShowHide.h"

void Stage16VeruSunController::Describe(engine::ClassBuilder<Stage16VeruSunController>& c) {
    c.Field("sun", &Stage16VeruSunController::sun)
        .Method("OnCatchSunFromAnimator", &Stage16VeruSunController::OnCatchSunFromAnimator);
}
ENGINE_REGISTER(Stage16VeruSunController, void, "Stage16VeruSunController")

void Stage16VeruSunController::OnCatchSunFromAnimator() {
    SetShown(sun, false);
}

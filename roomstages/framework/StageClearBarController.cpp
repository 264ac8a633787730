/*
 * Shows the next-stage button when EndAnimation is called. Nothing in this class hides the button
 * beforehand, so it has to start hidden for the call to make a visible difference.
 */
#include "roomstages/framework/StageClearBarController.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/ShowHide.h"

void StageClearBarController::Describe(engine::ClassBuilder<StageClearBarController>& c) {
    c.Field("nextStageButton", &StageClearBarController::nextStageButton)
        .Method("EndAnimation", &StageClearBarController::EndAnimation);
}
ENGINE_REGISTER(StageClearBarController, void, "StageClearBarController")

void StageClearBarController::EndAnimation() {
    SetShown(nextStageButton, true);
}

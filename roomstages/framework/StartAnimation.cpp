/*
 * Ends the splash in one of two ways, by showing the opening and starting its page flips or by
 * passing straight to the start button's handler, and hides the splash in both.
 */
#include "roomstages/framework/StartAnimation.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/DataManager.h"
#include "roomstages/framework/SaveFileKeyConsts.h"
#include "roomstages/framework/StartSceneController.h"
#include "shell/common/ShowHide.h"
#include "shell/services/BackController.h"

void StartAnimation::Describe(engine::ClassBuilder<StartAnimation>& c) {
    c.Field("audioSource", &StartAnimation::audioSource)
        .Field("startButton", &StartAnimation::startButton)
        .Field("splash", &StartAnimation::splash)
        .Field("opening", &StartAnimation::opening)
        .Field("startSceneController", &StartAnimation::startSceneController)
        .Method("EndSplash", &StartAnimation::EndSplash)
        .Method("ShowStartButton", &StartAnimation::ShowStartButton);
}
ENGINE_REGISTER(StartAnimation, BaseBehaviour, "StartAnimation")

void StartAnimation::EndSplash() {
    BackController* back = BackController::Instance();
    bool titleVideo = back && back->TitleVideo;
    // TitleVideo is a one-time request: it is cleared as it is honoured, so the next start with
    // CheckOpening saved skips the opening again. OnClickStartButton is what saves CheckOpening,
    // so leaving during the opening shows it again.
    if (!DataManager::Instance()->GetData<bool>(SaveFileKeyConsts::CheckOpening) || titleVideo) {
        if (back) back->TitleVideo = false;
        SetShown(opening, true);
        if (startSceneController) startSceneController->OnFlip();
    } else if (startSceneController) {
        startSceneController->OnClickStartButton(false);
    }
    SetShown(splash, false);
}

void StartAnimation::ShowStartButton() {
    SetShown(startButton, true);
}

/*
 * Closes the confirmation dialog and starts the room's sound again when its OK button is pressed.
 * The work is all in OnClickOk, which deactivates the object the component sits on; the hint rows
 * are not touched here.
 */
#include "roomstages/framework/HintConfirmDialogController.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/AudioManager.h"
#include "roomstages/framework/HintDialogController.h"
#include "roomstages/framework/StageSceneController.h"

void HintConfirmDialogController::Describe(engine::ClassBuilder<HintConfirmDialogController>& c) {
    c.Field("hintDialogController", &HintConfirmDialogController::hintDialogController)
        .Field("adStirMovieRewardManager", &HintConfirmDialogController::adStirMovieRewardManager)
        .Field("stageSceneController", &HintConfirmDialogController::stageSceneController)
        .Field("networkErrorDialog", &HintConfirmDialogController::networkErrorDialog)
        .Field("adwErrorDialog", &HintConfirmDialogController::adwErrorDialog)
        .Field("isAdstirStarted", &HintConfirmDialogController::isAdstirStarted)
        .Field("isClicked", &HintConfirmDialogController::isClicked)
        .Method("OnClickOk", &HintConfirmDialogController::OnClickOk);
}
ENGINE_REGISTER(HintConfirmDialogController, void, "HintConfirmDialogController")

void HintConfirmDialogController::OnClickOk() {
    // The sound starts before the dialog is deactivated, and a scene without this audio manager
    // still gets its dialog closed. The qualified name matters: other scene code uses a different
    // AudioManager, in the hv namespace.
    if (auto* audio = zamoko::AudioManager::Instance()) audio->Play();
    // The scene controller's own source is never muted here (our sources have no mute), so only the
    // set's player needs starting again.
    gameObject().SetActive(false);
}

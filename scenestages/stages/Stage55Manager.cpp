/*
 * Plays a cut scene as a chain of coroutines in which each stage starts the next as its last step.
 * A load cover stays up for 3 s, two pictures then alternate to music, and a fade panel finally
 * darkens the view before the next scene loads. The only state passed along is what is shown on
 * screen, so the timing rests entirely on the waits.
 */
#include "scenestages/stages/Stage55Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/SceneMgr.h"
#include "shell/hud/UIManager.h"

using hv::AudioManager;

void Stage55Manager::Describe(engine::ClassBuilder<Stage55Manager>& c) {
    c.Field("sceneLoadPanel", &Stage55Manager::sceneLoadPanel)
        .Field("fadePanel", &Stage55Manager::fadePanel)
        .Field("fadeRect", &Stage55Manager::fadeRect)
        .Field("sweat1", &Stage55Manager::sweat1)
        .Field("sweat2", &Stage55Manager::sweat2);
}
ENGINE_REGISTER(Stage55Manager, StageManager::BaseStageManager, "Stage55Manager")

// In place of the base's start: the cut scene neither binds the HUD nor reports a level.
void Stage55Manager::EnterStage() {
    if (UIManager* ui = UIManager::Instance()) ui->CloseAllPanel();
    SetShown(sceneLoadPanel, true);
    StartCoroutine(LoadFinish());
    AudioManager::Instance()->ChangeBGM(AudioManager::BGMType::NO);
}

engine::Routine Stage55Manager::LoadFinish() {
    co_await engine::Wait(3);
    SetShown(sceneLoadPanel, false);
    StartCoroutine(SweatChange());
}

// Eleven cycles of 0.6 s; the last frame left on is sweat2.
engine::Routine Stage55Manager::SweatChange() {
    AudioManager::Instance()->ChangeBGM(AudioManager::BGMType::ST0);
    for (int i = 0; i <= 10; ++i) {
        Swap(sweat2, sweat1);
        co_await engine::Wait(0.3);
        Swap(sweat1, sweat2);
        co_await engine::Wait(0.3);
    }
    // The fade starts once the loop has run its full 11 x 0.6 = 6.6 s, so picture swaps and fade
    // do not overlap.
    StartCoroutine(FadeControl());
}

engine::Routine Stage55Manager::FadeControl() {
    SetShown(fadePanel, true);
    Fade(fadeRect, 1, 2);
    // Waits one second longer than the 2 s fade, so the scene changes from a view that is already
    // fully covered.
    co_await engine::Wait(3);
    SceneMgr::GoToStageBySceneID(thisStageNo + 1);
}

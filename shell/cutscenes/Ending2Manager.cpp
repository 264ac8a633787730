/*
 * Runs a timed ending as one coroutine, then leaves through a button. Start changes the music and
 * launches BeforeMove, which shows the exit button as its last step, about 20.4 s in. TapExitBtn
 * stores the result and loads the stage select; leaving_ lets only the first tap through.
 */
#include "shell/cutscenes/Ending2Manager.h"

#include <string>

#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/SceneMgr.h"
#include "shell/common/ShowHide.h"
#include "shell/cutscenes/CutsceneMotion.h"
#include "shell/data/PlayerData.h"
#include "shell/data/PreferencesManager.h"
#include "shell/sdk/AnalysisManager.h"

using hv::AudioManager;

void Ending2Manager::Describe(engine::ClassBuilder<Ending2Manager>& c) {
    c.Field("buka42", &Ending2Manager::buka42)
        .Field("bossB7", &Ending2Manager::bossB7)
        .Field("youngBoss4", &Ending2Manager::youngBoss4)
        .Field("bossSerif", &Ending2Manager::bossSerif)
        .Field("game1", &Ending2Manager::game1)
        .Field("exitBtn", &Ending2Manager::exitBtn)
        .Field("dialog", &Ending2Manager::dialog)
        .Method("TapExitBtn", &Ending2Manager::TapExitBtn);
}
ENGINE_REGISTER(Ending2Manager, void, "Ending2Manager")

void Ending2Manager::Start() {
    AudioManager::Instance()->ChangeBGM(AudioManager::BGMType::END);
    StartCoroutine(BeforeMove());
}

engine::Routine Ending2Manager::BeforeMove() {
    AudioManager::Instance()->SoundSE(AudioManager::SoundType::STAGE, 35);
    // Two positions in turn make a simple two-frame motion: 13 rounds of 0.8 s last 10.4 s.
    for (int i = 0; i < 13; ++i) {
        PlaceAt(game1.Get(), -265, -166);
        co_await engine::Wait(0.4);
        PlaceAt(game1.Get(), -257, -128);
        co_await engine::Wait(0.4);
    }
    SetShown(game1.Get(), false);
    SetShown(bossSerif.Get(), true);
    // A cross-fade of the two pictures that runs on while the routine continues. It ends together
    // with the fade of buka42 below, since 7 s of waiting plus 3 s make its 10 s.
    CutsceneMotion::Fade(youngBoss4.Get(), 0, 10);
    CutsceneMotion::Fade(bossB7.Get(), 1, 10);
    co_await engine::Wait(7);
    SetShown(bossSerif.Get(), false);
    CutsceneMotion::Fade(buka42.Get(), 1, 3);
    co_await engine::Wait(3);
    SetShown(dialog.Get(), true);
    SetShown(exitBtn.Get(), true);
    CutsceneMotion::Pulse(exitBtn.Get());
    AudioManager::Instance()->SoundSE(AudioManager::SoundType::SYSTEM, 0);
}

void Ending2Manager::TapExitBtn() {
    if (leaving_) return;
    // Set before anything is stored, so a repeated tap can't record or report the clear twice.
    leaving_ = true;
    AudioManager::Instance()->SoundSE(AudioManager::SoundType::SYSTEM, 0);
    // The episode's scenes never run a stage clear, so a first clear opens the next stage here.
    if (auto& player = PlayerData::Instance(); player.RecordClear(EpisodeStageID))
        player.UnlockNextStage(EpisodeStageID);
    AnalysisManager::Instance().FinishLevel(std::to_string(EpisodeStageID));
    // Saving comes after the clear and the unlock are recorded and before the scene change, so the
    // stage select starts from stored progress.
    PreferencesManager::Save();
    SceneMgr::GoToStageSelect();
    AudioManager::Instance()->ChangeBGM(AudioManager::BGMType::NORMAL);
}

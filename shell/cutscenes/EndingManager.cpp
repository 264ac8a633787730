/*
 * Plays a picture sequence in two chained coroutines and then offers an exit. Start launches
 * BeforeMove, which hands over to AfterMove as its last step; the exit button appears about 25.5 s
 * after the start. TapExitBtn records the clear, saves and picks the next scene, with leaving_
 * blocking further taps.
 */
#include "shell/cutscenes/EndingManager.h"

#include <string>

#include "engine/reflect/ClassBuilder.h"
#include "engine/tween/Tween.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/SceneMgr.h"
#include "shell/common/ShowHide.h"
#include "shell/cutscenes/CutsceneMotion.h"
#include "shell/data/PlayerData.h"
#include "shell/data/PreferencesManager.h"
#include "shell/sdk/AnalysisManager.h"

using hv::AudioManager;

void EndingManager::Describe(engine::ClassBuilder<EndingManager>& c) {
    c.Field("background", &EndingManager::background)
        .Field("buka42", &EndingManager::buka42)
        .Field("buka43", &EndingManager::buka43)
        .Field("buka44", &EndingManager::buka44)
        .Field("buka45", &EndingManager::buka45)
        .Field("buka46", &EndingManager::buka46)
        .Field("bossSerif", &EndingManager::bossSerif)
        .Field("game1", &EndingManager::game1)
        .Field("game2", &EndingManager::game2)
        .Field("exitBtn", &EndingManager::exitBtn)
        .Method("TapExitBtn", &EndingManager::TapExitBtn);
}
ENGINE_REGISTER(EndingManager, void, "EndingManager")

void EndingManager::Start() {
    AudioManager::Instance()->ChangeBGM(AudioManager::BGMType::END);
    StartCoroutine(BeforeMove());
}

engine::Routine EndingManager::BeforeMove() {
    AudioManager::Instance()->SoundSE(AudioManager::SoundType::STAGE, 35);
    // Ten rounds of 0.8 s move game1 between two positions for 8 s before game2 takes its place.
    for (int i = 0; i < 10; ++i) {
        PlaceAt(game1.Get(), 29, -128);
        co_await engine::Wait(0.4);
        PlaceAt(game1.Get(), 30, -165);
        co_await engine::Wait(0.4);
    }
    Swap(game1.Get(), game2.Get());
    AudioManager::Instance()->SoundSE(AudioManager::SoundType::STAGE, 36);
    co_await engine::Wait(1);
    Swap(buka42.Get(), buka43.Get());
    co_await engine::Wait(2.5);
    // game2 has been up for 1 + 2.5 = 3.5 s by now, across the change from buka42 to buka43.
    SetShown(game2.Get(), false);
    Swap(buka43.Get(), buka44.Get());
    AudioManager::Instance()->SoundSE(AudioManager::SoundType::STAGE, 10);
    co_await engine::Wait(1.5);
    // The tween doesn't hold up the routine. The wait is half a second longer than the 2 s pan, so
    // the background rests before the next picture comes.
    engine::Tween::LocalMove(background.Get(), engine::Vector3{180, 0, 0}, 2);
    co_await engine::Wait(2.5);
    StartCoroutine(AfterMove());
}

// Continues from the picture that BeforeMove left showing, buka44, so it must run after it. Its
// waits add up to 10 s before the button appears.
engine::Routine EndingManager::AfterMove() {
    Swap(buka44.Get(), buka45.Get());
    AudioManager::Instance()->SoundSE(AudioManager::SoundType::STAGE, 3);
    co_await engine::Wait(2.5);
    Swap(buka45.Get(), buka46.Get());
    co_await engine::Wait(2.5);
    SetShown(bossSerif.Get(), true);
    co_await engine::Wait(3);
    SetShown(bossSerif.Get(), false);
    co_await engine::Wait(2);
    // The button is shown only here, at the end, so the scene can't be left through it earlier.
    SetShown(exitBtn.Get(), true);
    CutsceneMotion::Pulse(exitBtn.Get());
    AudioManager::Instance()->SoundSE(AudioManager::SoundType::SYSTEM, 0);
}

void EndingManager::TapExitBtn() {
    if (leaving_) return;
    // Set first, so a repeated tap neither reports the level again nor starts a second scene load.
    leaving_ = true;
    AudioManager::Instance()->ChangeBGM(AudioManager::BGMType::NORMAL);
    // The episode's scenes never run a stage clear, so a first clear opens the next stage here.
    if (auto& player = PlayerData::Instance(); player.RecordClear(EpisodeStageID))
        player.UnlockNextStage(EpisodeStageID);
    AnalysisManager::Instance().FinishLevel(std::to_string(EpisodeStageID));
    // Saved before the scene change, while the clear and the unlock are already recorded.
    PreferencesManager::Save();
    // EpisodeStageID + 1 is 84: a player who has not cleared it goes straight on to it, others
    // choose for themselves.
    if (PreferencesManager::IsStageClear(EpisodeStageID + 1))
        SceneMgr::GoToStageSelect();
    else
        SceneMgr::GoToStageByStageID(EpisodeStageID + 1);
}

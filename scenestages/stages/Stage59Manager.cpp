/*
 * Runs a scene with a single outcome: picking up the lights and dropping them on the target starts
 * the ending. LightToOta launches three coroutines side by side, and of these only Otagei_Boss
 * carries the scene on, calling FadeControl(false) when its figure has left. That call darkens the
 * picture, runs AudioFadeout next to it and loads the ending. The parallel parts share no flag and
 * stay in step purely through their waits, so a changed duration in one must be checked against
 * the others.
 */
#include "scenestages/stages/Stage59Manager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/SceneMgr.h"

using hv::AudioManager;

void Stage59Manager::Describe(engine::ClassBuilder<Stage59Manager>& c) {
    c.Field("fadePanel", &Stage59Manager::fadePanel)
        .Field("fadeRect", &Stage59Manager::fadeRect)
        .Field("bossB0", &Stage59Manager::bossB0)
        .Field("bossB2", &Stage59Manager::bossB2)
        .Field("bossB6", &Stage59Manager::bossB6)
        .Field("gori1", &Stage59Manager::gori1)
        .Field("ota2", &Stage59Manager::ota2)
        .Field("ota20", &Stage59Manager::ota20)
        .Field("trash1", &Stage59Manager::trash1)
        .Field("trash2", &Stage59Manager::trash2)
        .Field("lights", &Stage59Manager::lights);
    c.Method("TapTrash", &Stage59Manager::TapTrash).Method("TapLight", &Stage59Manager::TapLight);
}
ENGINE_REGISTER(Stage59Manager, StageManager::BaseStageManager, "Stage59Manager")

// Arrives behind the opaque cover that scene 58 faded in.
void Stage59Manager::EnterStage() {
    BaseStageManager::EnterStage();
    ShowStagePanel(false);
    SetShown(fadePanel, true);
    StartCoroutine(FadeControl(true));
}

// ---- handlers ----

// Every tap rattles the can again.
void Stage59Manager::TapTrash() {
    Swap(trash1, trash2);
    SoundStage(31);
}

void Stage59Manager::TapLight() {
    Remove(lights);
    // Passes 0 although the drop is tested against 38: the two calls number items differently.
    TapItem(0);
}

// ---- drops ----

bool Stage59Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == 38 && dropObj == "drop1") {
        LightToOta();
        return true;
    }
    return false;
}

void Stage59Manager::LightToOta() {
    // Blocks input for the whole finale, so the lights cannot be dropped a second time and start a
    // second set of coroutines.
    SetUntouchable();
    SetShown(ota2, false);
    SetShown(bossB0, false);
    SetShown(ota20, true);
    SetShown(bossB6, true);
    // The three run together. The passer-by needs 0.5 + 3.5 = 4 s, bossB6 dances five rounds of
    // 0.8 s, also 4 s, and ota20 dances nine rounds, 7.2 s. The darkening starts at about 4 + 1 +
    // 1.5 + 1 = 7.5 s, so ota20 is still dancing while the boss leaves and stops just before the
    // fade.
    StartCoroutine(GoriAway());
    StartCoroutine(Otagei_Ota());
    StartCoroutine(Otagei_Boss());
}

// ---- sequences ----

// The ending scene starts with input open, so the block panel goes down before it loads.
engine::Routine Stage59Manager::FadeControl(bool open) {
    co_await engine::Wait(1);
    if (open) {
        Fade(fadeRect, 0, 2);
        co_await engine::Wait(2);
        SetShown(fadePanel, false);
        StartCoroutine(StageAwake());
    } else {
        // Started, not awaited, so the music sinks during the 2 s picture fade and does not delay
        // it.
        StartCoroutine(AudioFadeout());
        ShowStagePanel(false);
        SetShown(fadePanel, true);
        Fade(fadeRect, 1, 2);
        co_await engine::Wait(2);
        ShowBlockPanel(false);
        SceneMgr::GoToEnding();
    }
}

engine::Routine Stage59Manager::StageAwake() {
    ShowBlockPanel(true);
    SoundSystem(2);
    MoveTo(bossB2, -500, -63, 1);
    // Leaves half a second after the 1 s walk before the standing figure appears and input opens.
    co_await engine::Wait(1.5);
    Swap(bossB2, bossB0);
    ShowBlockPanel(false);
    ShowStagePanel(true);
}

// Starts nothing when it ends; the scene goes on from Otagei_Boss.
engine::Routine Stage59Manager::GoriAway() {
    SetShown(gori1, true);
    co_await engine::Wait(0.5);
    MoveTo(gori1, 237, 28, 3);
    co_await engine::Wait(3.5);
}

engine::Routine Stage59Manager::Otagei_Ota() {
    for (int i = 0; i < 9; ++i) {
        // One round goes 132 units to one side, turns, comes back and turns again: 0.3 + 0.1 + 0.3
        // + 0.1 = 0.8 s. Each move gets a wait of its own length, so the turn happens at the end
        // point.
        MoveTo(ota20, -151, 45, 0.3f);
        co_await engine::Wait(0.3);
        Mirror(ota20, true);
        co_await engine::Wait(0.1);
        SoundStage(1);
        MoveTo(ota20, -283, 45, 0.3f);
        co_await engine::Wait(0.3);
        Mirror(ota20, false);
        co_await engine::Wait(0.1);
        SoundStage(1);
    }
}

engine::Routine Stage59Manager::Otagei_Boss() {
    // Runs five times, for i from 0 to 4, with the same 132-unit swing and 0.8 s round as
    // Otagei_Ota, which keeps both dancers in time.
    for (int i = 0; i <= 4; ++i) {
        MoveTo(bossB6, -438, 48, 0.3f);
        co_await engine::Wait(0.3);
        Mirror(bossB6, true);
        co_await engine::Wait(0.1);
        MoveTo(bossB6, -570, 48, 0.3f);
        co_await engine::Wait(0.3);
        Mirror(bossB6, false);
        co_await engine::Wait(0.1);
    }
    // bossB2 still stands at x -500, where the walk-in put it, and lies within the dance's range
    // of -438 to -570, so the change of figure needs no placing.
    Swap(bossB6, bossB2);
    Mirror(bossB2, false);
    co_await engine::Wait(1);
    SoundSystem(2);
    MoveTo(bossB2, -1500, -63, 2);
    co_await engine::Wait(1.5);
    StartCoroutine(FadeControl(false));
}

// A third of the full scale a second; it stops with the scene, so the ending starts at about a
// third. The music manager gives the next scene its volume back.
engine::Routine Stage59Manager::AudioFadeout() {
    // Leaves paused music alone; its volume is not touched.
    if (AudioManager::Instance()->IsPause()) co_return;
    while (AudioManager::Instance()->GetAudioVolume() > 0) {
        float volume = AudioManager::Instance()->GetAudioVolume();
        // Scaled by frame time, so the fade runs equally fast at any frame rate. At 60 frames a
        // second a step is about 0.0056, and the 2 s until the scene changes take off about 0.67.
        float step = static_cast<float>(engine::Engine::Current().DeltaTime() / 3);
        // The clamp makes the last step land on exactly 0, which ends the loop: a volume of 0.002
        // less 0.0056 gives 0, not a negative value.
        AudioManager::Instance()->SetAudioVolume(std::max(0.0f, volume - step));
        // Without this wait the loop would run down to 0 within a single frame and the music would
        // cut off instead of fading.
        co_await engine::NextFrame();
    }
}

/*
 * Plays a fixed timeline of about 27 s that takes no input: 3 s of cover and fade, 5 s of panning,
 * 14 s at the door and 5 s of walking out. Four coroutines hand over to one another in that order,
 * each starting the next after its last wait. Moves run in the background, so the wait after each
 * one decides whether the next step overlaps it.
 */
#include "scenestages/stages/Stage56Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/SceneMgr.h"

using hv::AudioManager;

void Stage56Manager::Describe(engine::ClassBuilder<Stage56Manager>& c) {
    c.Field("fadePanel", &Stage56Manager::fadePanel)
        .Field("fadeRect", &Stage56Manager::fadeRect)
        .Field("background", &Stage56Manager::background)
        .Field("buka40", &Stage56Manager::buka40)
        .Field("buka41", &Stage56Manager::buka41)
        .Field("boss28", &Stage56Manager::boss28)
        .Field("boss29", &Stage56Manager::boss29)
        .Field("boss30", &Stage56Manager::boss30)
        .Field("bossB2", &Stage56Manager::bossB2)
        .Field("gori1", &Stage56Manager::gori1)
        .Field("door", &Stage56Manager::door)
        .Field("door2", &Stage56Manager::door2);
}
ENGINE_REGISTER(Stage56Manager, StageManager::BaseStageManager, "Stage56Manager")

// In place of the base's start: arrives behind the opaque cover that scene 55 faded in.
void Stage56Manager::EnterStage() {
    SetShown(fadePanel, true);
    StartCoroutine(FadeControl());
    AudioManager::Instance()->ChangeBGM(AudioManager::BGMType::NO);
}

engine::Routine Stage56Manager::FadeControl() {
    co_await engine::Wait(1);
    Fade(fadeRect, 0, 2);
    // Matches the length of the fade, so the cover is switched off only when it has become
    // transparent and does not vanish with a jump.
    co_await engine::Wait(2);
    SetShown(fadePanel, false);
    StartCoroutine(BackMove());
}

engine::Routine Stage56Manager::BackMove() {
    MoveTo(background, -360, 0, 5);
    // Lasts exactly as long as the pan, so the door opens when the view has come to rest.
    co_await engine::Wait(5);
    StartCoroutine(BossMove());
}

engine::Routine Stage56Manager::BossMove() {
    ShowPicture(door, door2);
    SoundStage(12);
    co_await engine::Wait(0.5);
    Swap(boss28, boss29);
    co_await engine::Wait(0.5);
    SetShown(buka40, true);
    SoundStage(1);
    MoveTo(buka40, 485, 119, 1.5f);
    // The walk takes 1.5 s, which leaves one second of standing still before the picture changes
    // to buka41. A shorter wait than the walk would swap the figure in mid-step.
    co_await engine::Wait(2.5);
    Swap(buka40, buka41);
    AudioManager::Instance()->SoundSE(AudioManager::SoundType::RESULT, 0);
    co_await engine::Wait(0.5);
    MoveTo(buka41, 875, 80, 1.5f);
    co_await engine::Wait(2);
    Swap(boss29, boss28);
    co_await engine::Wait(3.5);
    Swap(boss28, boss30);
    co_await engine::Wait(1);
    MoveTo(boss30, -140, -151, 1);
    co_await engine::Wait(3.5);
    StartCoroutine(BossAway());
}

// The hand-over to scene 57 has no fade: its load cover takes over at once.
engine::Routine Stage56Manager::BossAway() {
    SetShown(bossB2, true);
    SoundSystem(2);
    MoveTo(bossB2, 900, -168, 2);
    // The first walk ends after 2 s and the next figure appears at 2.5 s, so the two leave one
    // after the other with a half-second gap. The same wait after the second walk lets it finish
    // before the scene changes.
    co_await engine::Wait(2.5);
    SetShown(gori1, true);
    SoundStage(3);
    MoveTo(gori1, 900, -33, 2);
    co_await engine::Wait(2.5);
    SceneMgr::GoToStageBySceneID(thisStageNo + 1);
}

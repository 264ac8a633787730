/*
 * Plays a stage from its loading cover to the change of scene. EnterStage starts LoadFinish, which
 * starts StageAwake, and that hands the picture over to the player. Tap_LockerR_2 is the winning
 * tap: SenseiAway plays the walk past and starts FadeControl, which loads the next scene without
 * calling StageClear. Tap_LockerL_1 and Tap_Door both end in OutAfter, with Out2 and Out1.
 */
#include "scenestages/stages/Stage30Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/SceneMgr.h"

using hv::AudioManager;
using StageManager::OutType;

void Stage30Manager::Describe(engine::ClassBuilder<Stage30Manager>& c) {
    c.Field("sceneLoadPanel", &Stage30Manager::sceneLoadPanel)
        .Field("fadePanel", &Stage30Manager::fadePanel)
        .Field("fadeRect", &Stage30Manager::fadeRect)
        .Field("youngBoss0", &Stage30Manager::youngBoss0)
        .Field("youngBoss2", &Stage30Manager::youngBoss2)
        .Field("youngBoss3", &Stage30Manager::youngBoss3)
        .Field("youngBoss5", &Stage30Manager::youngBoss5)
        .Field("sensei2", &Stage30Manager::sensei2)
        .Field("door2", &Stage30Manager::door2)
        .Field("lockerR_1", &Stage30Manager::lockerR_1)
        .Field("lockerL_1", &Stage30Manager::lockerL_1);
    c.Method("Tap_LockerR_1", &Stage30Manager::Tap_LockerR_1)
        .Method("Tap_LockerR_2", &Stage30Manager::Tap_LockerR_2)
        .Method("Tap_LockerL_1", &Stage30Manager::Tap_LockerL_1)
        .Method("Tap_Door", &Stage30Manager::Tap_Door);
}
ENGINE_REGISTER(Stage30Manager, StageManager::BaseStageManager, "Stage30Manager")

// The episode plays its own track from its start, behind a loading cover.
void Stage30Manager::EnterStage() {
    BaseStageManager::EnterStage();
    ShowStagePanel(false);
    AudioManager::Instance()->ChangeBGM(AudioManager::BGMType::ST24);
    SetShown(sceneLoadPanel, true);
    StartCoroutine(LoadFinish());
    SoundSystem(2);
}

// ---- handlers ----

void Stage30Manager::Tap_LockerR_1() {
    SetShown(lockerR_1, false);
    SoundStage(11);
}

void Stage30Manager::Tap_LockerR_2() {
    SetShown(lockerR_1, false);
    Swap(youngBoss0, youngBoss3);
    SoundStage(1);
    StartCoroutine(SenseiAway());
}

void Stage30Manager::Tap_LockerL_1() {
    SetUntouchable();
    SetShown(lockerL_1, false);
    Swap(youngBoss0, youngBoss2);
    SoundStage(11);
    StartCoroutine(Tap_LockerR_1_2());
}

void Stage30Manager::Tap_Door() {
    SetUntouchable();
    SetShown(door2, true);
    Swap(youngBoss0, youngBoss2);
    PlaceAt(youngBoss2, -440, 126);
    SoundStage(3);
    StartCoroutine(Tap_Door_2());
}

// ---- sequences ----

engine::Routine Stage30Manager::LoadFinish() {
    // The cover stays for 2.5 s, and StageAwake adds 1 s and 1.5 s, so the stage panel comes up
    // about 5 s after entry.
    co_await engine::Wait(2.5);
    SetShown(sceneLoadPanel, false);
    StartCoroutine(StageAwake());
}

engine::Routine Stage30Manager::StageAwake() {
    ShowBlockPanel(true);
    co_await engine::Wait(1);
    SoundSystem(2);
    MoveX(youngBoss5, -500, 1);
    // The walk takes 1 s of this 1.5 s, so youngBoss5 stands for half a second before youngBoss0
    // takes its place.
    co_await engine::Wait(1.5);
    Swap(youngBoss5, youngBoss0);
    ShowBlockPanel(false);
    ShowStagePanel(true);
}

engine::Routine Stage30Manager::SenseiAway() {
    SetUntouchable();
    co_await engine::Wait(1);
    // lockerR_1 is shown again for the 3 s in which sensei2 crosses, then hidden as youngBoss5
    // replaces youngBoss3.
    SetShown(lockerR_1, true);
    SoundStage(11);
    SetShown(sensei2, true);
    MoveX(sensei2, 1200, 3);
    co_await engine::Wait(3);
    SetShown(lockerR_1, false);
    SetShown(youngBoss3, false);
    SetShown(youngBoss5, true);
    // StageAwake has already moved youngBoss5, so its position is set anew before it walks again.
    PlaceAt(youngBoss5, 300, -53);
    Mirror(youngBoss5, true);
    SoundStage(1);
    co_await engine::Wait(1);
    SoundSystem(2);
    MoveX(youngBoss5, -200, 1);
    co_await engine::Wait(1);
    ShowStagePanel(false);
    StartCoroutine(FadeControl());
}

// The block panel stays up through the load; scene 31's intro takes it down.
engine::Routine Stage30Manager::FadeControl() {
    SetShown(fadePanel, true);
    Fade(fadeRect, 1, 2);
    // The wait equals the fade time; a shorter one would change the scene before the cover is
    // finished.
    co_await engine::Wait(2);
    SceneMgr::GoToStageBySceneID(thisStageNo + 1);
}

engine::Routine Stage30Manager::Tap_Door_2() {
    // Not a coroutine itself: it has no co_await and passes on the routine that OutAfter makes.
    return OutAfter(OutType::Out1);
}

engine::Routine Stage30Manager::Tap_LockerR_1_2() {
    return OutAfter(OutType::Out2);
}

engine::Routine Stage30Manager::OutAfter(OutType outType) {
    co_await engine::Wait(1);
    // The track started in EnterStage is switched to NO just before the out, 1 s into the routine.
    AudioManager::Instance()->ChangeBGM(AudioManager::BGMType::NO);
    StageOut(outType);
}

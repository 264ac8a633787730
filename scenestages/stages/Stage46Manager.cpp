/*
 * Turns taps and drops into one of three endings: a clear when item 14 lands on drop1, Out1 from
 * either hiding point, Out2 from the right locker. The handler for an ending first calls
 * SetUntouchable, then sets up the scene and starts a coroutine, which reports the result after
 * its waits. The left locker and the paper end nothing; they lead up to the winning drop and share
 * lockerNo and getPaper.
 */
#include "scenestages/stages/Stage46Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage46Manager::Describe(engine::ClassBuilder<Stage46Manager>& c) {
    c.Field("buka0", &Stage46Manager::buka0)
        .Field("buka3", &Stage46Manager::buka3)
        .Field("buka4", &Stage46Manager::buka4)
        .Field("buka16", &Stage46Manager::buka16)
        .Field("buka17", &Stage46Manager::buka17)
        .Field("buka18", &Stage46Manager::buka18)
        .Field("boss1", &Stage46Manager::boss1)
        .Field("boss2", &Stage46Manager::boss2)
        .Field("paper", &Stage46Manager::paper)
        .Field("garbage", &Stage46Manager::garbage)
        .Field("lockerImg", &Stage46Manager::lockerImg)
        .Field("locker4", &Stage46Manager::locker4)
        .Field("locker1", &Stage46Manager::locker1)
        .Field("locker2", &Stage46Manager::locker2);
    c.Method("TapLocker_L", &Stage46Manager::TapLocker_L)
        .Method("TapPaper", &Stage46Manager::TapPaper)
        .Method("TapLocker_R", &Stage46Manager::TapLocker_R)
        .Method("TapPoint", &Stage46Manager::TapPoint)
        .Method("TapPoint2", &Stage46Manager::TapPoint2);
}
ENGINE_REGISTER(Stage46Manager, StageManager::BaseStageManager, "Stage46Manager")

// ---- handlers ----

// The paper lies inside the left locker: it shows, and can be taken, only while the door is open.
void Stage46Manager::TapLocker_L() {
    if (lockerNo == 1) {
        if (lockerImg) lockerImg->sprite = locker2;
        lockerNo = 2;
    } else {
        if (lockerImg) lockerImg->sprite = locker1;
        lockerNo = 1;
    }
    SoundStage(11);
    // After TapPaper has set getPaper the door still swings, but this line is skipped, so opening
    // it again does not bring the paper back.
    if (!getPaper) SetShown(paper, lockerNo == 2);
}

void Stage46Manager::TapPaper() {
    Remove(paper);
    TapItem(0);
    getPaper = true;
}

void Stage46Manager::TapLocker_R() {
    SetUntouchable();
    SoundStage(11);
    // locker2 serves both doors: the right locker has its own image but no picture string of its
    // own.
    if (locker4) locker4->sprite = locker2;
    SetShown(garbage, true);
    Swap(buka0, buka16);
    StartCoroutine(OutFlow());
}

void Stage46Manager::TapPoint() {
    HideAt(buka3);
}

void Stage46Manager::TapPoint2() {
    HideAt(buka4);
}

// Both hiding points are in the boss's way.
void Stage46Manager::HideAt(const engine::Ref<engine::GameObject>& pose) {
    // The pose is the only difference between the two points; lock, sound, boss and ending are
    // shared, so a change here alters both.
    SetUntouchable();
    SoundStage(4);
    Swap(buka0, pose);
    SetShown(boss1, true);
    StartCoroutine(BossStop());
}

// ---- drops ----

bool Stage46Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == 14 && dropObj == "drop1") {
        PaperToPoint();
        return true;
    }
    return false;
}

void Stage46Manager::PaperToPoint() {
    SetUntouchable();
    SoundStage(9);
    Swap(buka0, buka18);
    SetShown(boss1, true);
    StartCoroutine(BossAway());
}

// ---- sequences ----

engine::Routine Stage46Manager::BossAway() {
    PlaceAt(boss1, -1110, -81);
    // PlaceAt comes first so that the walk starts at x -1110. The wait of 3.5 outlasts the move's
    // 3 by half a second before the stage clears.
    MoveTo(boss1, 390, -81, 3);
    co_await engine::Wait(3.5);
    StageClear();
}

engine::Routine Stage46Manager::BossStop() {
    MoveTo(boss1, -410, -81, 1.4f);
    co_await engine::Wait(2.1);
    // The wait of 2.1 is 0.7 longer than the move, so boss2 replaces boss1 after the walk is over;
    // Out1 follows one second later.
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage46Manager::OutFlow() {
    co_await engine::Wait(1);
    Swap(buka16, buka17);
    SoundStage(10);
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

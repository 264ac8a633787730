/*
 * Runs a stage in which the player builds a trap and then tests it by taking his stand. Giving the
 * yankee the bento brings out the banana, and the drops of hurdle and banana set three flags that
 * record what was placed and in which order. TapStand reads them to send the boss walking or
 * running, and BossRunJump reads them again to decide whether he falls or catches the player. The
 * stage clears only with the hurdle placed first and the banana second.
 */
#include "scenestages/stages/Stage45Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"

using hv::AudioManager;
using StageManager::OutType;

void Stage45Manager::Describe(engine::ClassBuilder<Stage45Manager>& c) {
    c.Field("buka0", &Stage45Manager::buka0)
        .Field("buka2", &Stage45Manager::buka2)
        .Field("buka15", &Stage45Manager::buka15)
        .Field("boss1", &Stage45Manager::boss1)
        .Field("boss2", &Stage45Manager::boss2)
        .Field("boss9", &Stage45Manager::boss9)
        .Field("boss10", &Stage45Manager::boss10)
        .Field("boss11", &Stage45Manager::boss11)
        .Field("boss12", &Stage45Manager::boss12)
        .Field("boss15", &Stage45Manager::boss15)
        .Field("ota2", &Stage45Manager::ota2)
        .Field("ota4", &Stage45Manager::ota4)
        .Field("yanA3", &Stage45Manager::yanA3)
        .Field("yanA11", &Stage45Manager::yanA11)
        .Field("yanA12", &Stage45Manager::yanA12)
        .Field("bento1", &Stage45Manager::bento1)
        .Field("banana2", &Stage45Manager::banana2)
        .Field("hurdle_1", &Stage45Manager::hurdle_1)
        .Field("hurdle_2", &Stage45Manager::hurdle_2)
        .Field("point1", &Stage45Manager::point1)
        .Field("point2", &Stage45Manager::point2);
    c.Method("TapHurdles", &Stage45Manager::TapHurdles)
        .Method("TapBento", &Stage45Manager::TapBento)
        .Method("TapBanana", &Stage45Manager::TapBanana)
        .Method("TapStand", &Stage45Manager::TapStand);
}
ENGINE_REGISTER(Stage45Manager, StageManager::BaseStageManager, "Stage45Manager")

// ---- handlers ----

// The hurdle picture stays hidden in the scene to come back as the placed hurdle; its second part
// and its tap area go.
void Stage45Manager::TapHurdles() {
    SetShown(hurdle_1, false);
    Remove(hurdle_2);
    Remove(point1);
    TapItem(0);
}

void Stage45Manager::TapBento() {
    Remove(bento1);
    TapItem(1);
}

void Stage45Manager::TapBanana() {
    // Hidden rather than removed, since BananaToPoint shows the same object again where it is
    // dropped. Its tap area is not needed a second time and goes.
    SetShown(banana2, false);
    Remove(point2);
    TapItem(2);
}

void Stage45Manager::TapStand() {
    SetUntouchable();
    Swap(buka0, buka15);
    SoundStage(30);
    // Anything on the ground makes the boss run, even a wrong set-up; only an empty track makes
    // him walk. Whether the run ends well is left to BossRunJump.
    if (setBanana_R || setHurdle || setBanana_L) {
        SetShown(boss9, true);
        StartCoroutine(BossRunJump());
    } else {
        SetShown(boss1, true);
        StartCoroutine(BossStop());
    }
}

// ---- drops ----

bool Stage45Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == 11 && dropObj == "drop1") {
        HurdleToPoint();
        return true;
    }
    if (itemID == 12 && dropObj == "drop2") {
        BentoToYan();
        return true;
    }
    // drop1 takes both the hurdle and the banana, so the item number alone decides which is
    // placed, while the bento is accepted only on drop2.
    if (itemID == 13 && dropObj == "drop1") {
        BananaToPoint();
        return true;
    }
    return false;
}

void Stage45Manager::HurdleToPoint() {
    SetShown(hurdle_1, true);
    PlaceAt(hurdle_1, 280, -150);
    setHurdle = true;
    SoundStage(4);
}

void Stage45Manager::BentoToYan() {
    // The panel raised here is lowered at the end of BentoToYan_2, so the two must stay paired or
    // input would remain blocked.
    ShowBlockPanel(true);
    Swap(yanA3, yanA11);
    StartCoroutine(BentoToYan_2());
    SoundStage(1);
}

// Dropped while the hurdle stands, the banana lands behind it and turns the lone hurdle into the
// trap; without the hurdle it lands in the near place.
void Stage45Manager::BananaToPoint() {
    SetShown(banana2, true);
    SoundStage(4);
    // setHurdle stands for a hurdle with no banana behind it, not for a hurdle being present.
    // Hurdle then banana leaves only setBanana_R true. Banana then hurdle leaves setBanana_L and
    // setHurdle true, which loses.
    if (setHurdle) {
        PlaceAt(banana2, 500, -220);
        setHurdle = false;
        setBanana_R = true;
    } else {
        PlaceAt(banana2, 312, -220);
        setBanana_L = true;
    }
}

// ---- sequences ----

engine::Routine Stage45Manager::BentoToYan_2() {
    co_await engine::Wait(1.5);
    Swap(yanA11, yanA12);
    // The banana and its tap area appear only now, which makes the bento a condition for the trap.
    SetShown(banana2, true);
    SetShown(point2, true);
    Swap(ota2, ota4);
    ShowBlockPanel(false);
    SoundStage(4);
}

engine::Routine Stage45Manager::BossRunJump() {
    MoveTo(boss9, 140, -120, 0.6f);
    co_await engine::Wait(0.6);
    Swap(boss9, boss10);
    SoundStage(1);
    // TapStand has made sure that at least one flag is set, so the other branch means setBanana_R
    // alone, the finished trap.
    if (setHurdle || setBanana_L) {
        StartCoroutine(OutFlow("hurdle"));
    } else {
        StartCoroutine(BossStack());
    }
}

engine::Routine Stage45Manager::BossStack() {
    co_await engine::Wait(0.5);
    SetShown(boss10, false);
    // The banana disappears in the same step as boss11 replaces the jumping boss10, so it does not
    // stay on the ground after the slip.
    SetShown(banana2, false);
    SetShown(boss11, true);
    SoundStage(10);
    co_await engine::Wait(1);
    Swap(boss11, boss12);
    AudioManager::Instance()->SoundSE(AudioManager::SoundType::RESULT, 2);
    co_await engine::Wait(0.5);
    // The player leaves his stand only after the fall has played out, 2 s into this routine. The
    // pause, the last move and the clear take another 2.5 s.
    Swap(buka15, buka2);
    SoundStage(1);
    co_await engine::Wait(1.5);
    SoundStage(2);
    MoveTo(buka2, -472, 41, 1);
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage45Manager::BossStop() {
    MoveTo(boss1, 500, -120, 1.32f);
    co_await engine::Wait(1.32);
    StartCoroutine(OutFlow("none"));
}

// The type tells which boss picture is on screen, boss10 after the run or boss1 after the walk, so
// that the right one is swapped out. It is taken by value because a coroutine keeps its own copy
// across the waits, while a reference to the caller's temporary would dangle.
engine::Routine Stage45Manager::OutFlow(std::string type) {
    co_await engine::Wait(1);
    if (type == "hurdle") {
        Swap(boss10, boss15);
        SoundStage(3);
    } else {
        Swap(boss1, boss2);
        SoundStage(0);
    }
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

/*
 * Runs a stage where tapped items are collected and later dropped on named targets, and where
 * sitting on the chair decides the outcome. Swipe matches an item ID with a drop name and passes
 * control to a handler, which swaps sprites and starts a coroutine for the timed ending. The
 * usedBattery flag links the two drops: set by the camera drop, it turns the sunglasses drop from
 * a failure into a clear. BossStop is the shared failure ending for the bare-faced sitter and the
 * sunglasses without a running camera.
 */
#include "scenestages/stages/Stage23Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage23Manager::Describe(engine::ClassBuilder<Stage23Manager>& c) {
    // usedBattery is not listed here, so it is plain runtime state that starts from its default in
    // the header.
    c.Field("buka0", &Stage23Manager::buka0)
        .Field("buka93", &Stage23Manager::buka93)
        .Field("buka94", &Stage23Manager::buka94)
        .Field("buka95", &Stage23Manager::buka95)
        .Field("buka105", &Stage23Manager::buka105)
        .Field("boss1", &Stage23Manager::boss1)
        .Field("boss2", &Stage23Manager::boss2)
        .Field("ota16", &Stage23Manager::ota16)
        .Field("cheerset", &Stage23Manager::cheerset)
        .Field("cardboard1", &Stage23Manager::cardboard1)
        .Field("battery", &Stage23Manager::battery)
        .Field("sunglasses", &Stage23Manager::sunglasses)
        .Field("locker2", &Stage23Manager::locker2)
        .Field("camera1", &Stage23Manager::camera1)
        .Field("camera2", &Stage23Manager::camera2);
    c.Method("Tap_Battery", &Stage23Manager::Tap_Battery)
        .Method("Tap_Cheerset", &Stage23Manager::Tap_Cheerset)
        .Method("Tap_Sunglasses", &Stage23Manager::Tap_Sunglasses)
        .Method("Tap_Locker1", &Stage23Manager::Tap_Locker1)
        .Method("Tap_Locker2", &Stage23Manager::Tap_Locker2)
        .Method("Tap_Cardboard4", &Stage23Manager::Tap_Cardboard4)
        .Method("Tap_Chair3", &Stage23Manager::Tap_Chair3);
}
ENGINE_REGISTER(Stage23Manager, StageManager::BaseStageManager, "Stage23Manager")

// ---- handlers ----

void Stage23Manager::Tap_Battery() {
    Remove(battery);
    // TapItem takes an index that restarts at 0 in each stage, while Swipe later sees a separate
    // item ID such as 80.
    TapItem(0);
}

void Stage23Manager::Tap_Cheerset() {
    Remove(cheerset);
    TapItem(1);
}

void Stage23Manager::Tap_Sunglasses() {
    Remove(sunglasses);
    TapItem(2);
}

void Stage23Manager::Tap_Locker1() {
    // Opening and closing only toggle this one object, so the locker can be used repeatedly
    // without touching other state.
    SetShown(locker2, true);
    SoundStage(11);
}

void Stage23Manager::Tap_Locker2() {
    SetShown(locker2, false);
    SoundStage(11);
}

void Stage23Manager::Tap_Cardboard4() {
    SetShown(cardboard1, true);
    SoundStage(5);
}

// Sitting down bare-faced: the boss walks up and sees him.
void Stage23Manager::Tap_Chair3() {
    // Nothing on this path unlocks input again, because BossStop ends the stage.
    SetUntouchable();
    Swap(buka0, buka93);
    SoundStage(4);
    StartCoroutine(BossStop());
}

// ---- drops ----

bool Stage23Manager::Swipe(int itemID, std::string dropObj) {
    // Both the ID and the target must match: item 80 on drop2 passes all three tests and returns
    // false. Items 79 and 97 share drop2 and are told apart by ID alone.
    if (itemID == 80 && dropObj == "drop1") {
        BatteryToCamera1();
        return true;
    }
    if (itemID == 79 && dropObj == "drop2") {
        SunglassesToChair3();
        return true;
    }
    if (itemID == 97 && dropObj == "drop2") {
        StartCoroutine(CheersetToChair3());
        return true;
    }
    return false;
}

void Stage23Manager::BatteryToCamera1() {
    Swap(camera1, camera2);
    // This must be set before the sunglasses are dropped, since SunglassesToChair3 reads it once
    // and does not look again.
    usedBattery = true;
    SoundStage(4);
}

// In sunglasses he passes for the model only while the camera is running.
void Stage23Manager::SunglassesToChair3() {
    SetUntouchable();
    Swap(buka0, buka94);
    SoundStage(4);
    // With the battery in place, BossAway clears after 3 seconds. Without it, OutFlow waits 1
    // second and BossStop another 3.5, so the stage fails after about 4.5.
    if (usedBattery) {
        StartCoroutine(BossAway());
    } else {
        StartCoroutine(OutFlow());
    }
}

// ---- sequences ----

engine::Routine Stage23Manager::BossAway() {
    SetShown(boss1, true);
    PlaceAt(boss1, -500, -188);
    MoveX(boss1, 1200, 3);
    // MoveX is not awaited, so this wait of the same length keeps the clear back until the walk is
    // over.
    co_await engine::Wait(3);
    StageClear();
}

engine::Routine Stage23Manager::BossStop() {
    SetShown(boss1, true);
    MoveX(boss1, 280, 2);
    // Two seconds of walking plus a half-second pause before the boss reacts.
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage23Manager::OutFlow() {
    co_await engine::Wait(1);
    Swap(buka94, buka95);
    SoundStage(0);
    // BossStop runs on as its own coroutine and OutFlow ends here. The input lock from
    // SunglassesToChair3 still holds.
    StartCoroutine(BossStop());
}

engine::Routine Stage23Manager::CheersetToChair3() {
    // Swipe starts this routine directly, so the lock is taken here rather than in a handler as
    // for the other chair endings.
    SetUntouchable();
    Swap(buka0, buka105);
    SetShown(ota16, true);
    SoundStage(4);
    MoveX(ota16, 120, 1);
    co_await engine::Wait(1.5);
    StageOut(OutType::Out2);
}

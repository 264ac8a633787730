/*
 * Runs one stage as short scripted scenes: apart from picking up the ruler, a tap or an accepted
 * drop blocks input, swaps poses and starts a coroutine that moves the boss and ends in StageClear
 * or StageOut. Only dropping item 42 on drop1 leads to the clear; the podium, door and eraser taps
 * lead to outs. The scenes share boss1, the doors and the player objects, so they depend on input
 * staying blocked once one of them has started.
 */
#include "scenestages/stages/Stage11Manager.h"

#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage11Manager::Describe(engine::ClassBuilder<Stage11Manager>& c) {
    c.Field("buka0", &Stage11Manager::buka0)
        .Field("buka2", &Stage11Manager::buka2)
        .Field("buka6", &Stage11Manager::buka6)
        .Field("buka7", &Stage11Manager::buka7)
        .Field("buka60", &Stage11Manager::buka60)
        .Field("buka61", &Stage11Manager::buka61)
        .Field("buka62", &Stage11Manager::buka62)
        .Field("boss1", &Stage11Manager::boss1)
        .Field("boss2", &Stage11Manager::boss2)
        .Field("boss6", &Stage11Manager::boss6)
        .Field("boss7", &Stage11Manager::boss7)
        .Field("boss37", &Stage11Manager::boss37)
        .Field("podium1", &Stage11Manager::podium1)
        .Field("podium2", &Stage11Manager::podium2)
        .Field("rular", &Stage11Manager::rular)
        .Field("eraser1", &Stage11Manager::eraser1)
        .Field("door1", &Stage11Manager::door1)
        .Field("door2", &Stage11Manager::door2)
        .Field("door3", &Stage11Manager::door3)
        .Field("smokes", &Stage11Manager::smokes);
    c.Method("Tap_Rular", &Stage11Manager::Tap_Rular)
        .Method("Tap_Podium1", &Stage11Manager::Tap_Podium1)
        .Method("Tap_Door1", &Stage11Manager::Tap_Door1)
        .Method("Tap_Eraser1", &Stage11Manager::Tap_Eraser1);
}
ENGINE_REGISTER(Stage11Manager, StageManager::BaseStageManager, "Stage11Manager")

// ---- handlers ----

void Stage11Manager::Tap_Rular() {
    Remove(rular);
    TapItem(0);
}

void Stage11Manager::Tap_Podium1() {
    SetUntouchable();
    SoundStage(5);
    SetShown(buka0, false);
    Swap(podium1, podium2);
    SetShown(boss1, true);
    // BossAway starts the same object from x -1200, so the start point is set here rather than
    // left to the scene.
    PlaceAt(boss1, -800, -88);
    StartCoroutine(BossStop());
}

void Stage11Manager::Tap_Door1() {
    SetUntouchable();
    Swap(buka0, buka6);
    StartCoroutine(Tap_Door1_2());
}

void Stage11Manager::Tap_Eraser1() {
    SetUntouchable();
    SetShown(eraser1, false);
    SetShown(buka0, false);
    // door3 takes over from door1 here, which is why Tap_Eraser1_2 later swaps door3, not door1,
    // for door2.
    Swap(door1, door3);
    SetShown(buka61, true);
    StartCoroutine(Tap_Eraser1_2());
}

// ---- drops ----

bool Stage11Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == 42 && dropObj == "drop1") {
        StartCoroutine(RularToEraser());
        return true;
    }
    return false;
}

void Stage11Manager::SetSmoke(std::size_t k, bool shown) {
    // With two entries, k = 0 and 1 pass and k = 2 is logged and skipped, so the sequence still
    // runs on to StageClear.
    if (k >= smokes.size()) {
        engine::Log::Error("Stage11Manager: smokes holds " + std::to_string(smokes.size()) +
                           " objects, puff " + std::to_string(k) + " is missing");
        return;
    }
    SetShown(smokes[k], shown);
}

// ---- sequences ----

engine::Routine Stage11Manager::RularToEraser() {
    SetUntouchable();
    Swap(buka0, buka60);
    SoundStage(26);
    co_await engine::Wait(1);
    // BossAway runs alongside this routine, so the boss is already walking while the puffs appear
    // at 1, 1.3 and 1.6 seconds after the drop. This routine ends with the last puff; BossAway is
    // the one that ends the stage.
    StartCoroutine(BossAway());
    SetSmoke(0, true);
    SoundStage(26);
    co_await engine::Wait(0.3);
    SetSmoke(1, true);
    SoundStage(26);
    co_await engine::Wait(0.3);
    SetSmoke(2, true);
    SoundStage(26);
    co_await engine::Wait(0.3);
}

engine::Routine Stage11Manager::BossAway() {
    SetShown(boss1, true);
    PlaceAt(boss1, -1200, 88);
    MoveX(boss1, 300, 3);
    co_await engine::Wait(3);
    // By now BossAway has run for 3 seconds and the last puff came up at 0.6, so none can reappear
    // after being hidden.
    for (std::size_t k = 0; k < 3; ++k) SetSmoke(k, false);
    Swap(buka60, buka2);
    SoundStage(1);
    co_await engine::Wait(1.5);
    SoundStage(2);
    MoveX(buka2, -980, 1);
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage11Manager::BossStop() {
    MoveX(boss1, 200, 2);
    // The walk takes 2 seconds and the wait 2.5, so the boss stands for half a second before the
    // pose changes.
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage11Manager::Tap_Door1_2() {
    co_await engine::Wait(0.8);
    Swap(door1, door2);
    SetShown(boss6, true);
    SoundStage(12);
    co_await engine::Wait(1);
    SetShown(boss6, false);
    SetShown(buka6, false);
    SetShown(boss7, true);
    SetShown(buka7, true);
    SoundStage(3);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage11Manager::Tap_Eraser1_2() {
    SoundStage(4);
    co_await engine::Wait(1);
    Swap(buka61, buka62);
    co_await engine::Wait(1);
    Swap(door3, door2);
    SetShown(boss37, true);
    SoundStage(12);
    co_await engine::Wait(1.5);
    StageOut(OutType::Out2);
}

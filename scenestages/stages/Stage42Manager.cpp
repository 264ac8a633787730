/*
 * Runs a small two-switch puzzle. The fan sets flagNo and the pole sets flagUp, independently and
 * in either order, and TapPoint reads the pair once to start the clearing walk or the losing one.
 * Fan changes are immediate, while the pole's move is a coroutine that holds input off until the
 * flag has arrived. Both walks end the round, so TapPoint cannot be taken back.
 */
#include "scenestages/stages/Stage42Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage42Manager::Describe(engine::ClassBuilder<Stage42Manager>& c) {
    c.Field("boss1", &Stage42Manager::boss1)
        .Field("boss2", &Stage42Manager::boss2)
        .Field("buka0", &Stage42Manager::buka0)
        .Field("buka2", &Stage42Manager::buka2)
        .Field("buka10", &Stage42Manager::buka10)
        .Field("buka14", &Stage42Manager::buka14)
        .Field("ota2", &Stage42Manager::ota2)
        .Field("ota3", &Stage42Manager::ota3)
        .Field("fan", &Stage42Manager::fan)
        .Field("flag1", &Stage42Manager::flag1)
        .Field("flag2", &Stage42Manager::flag2);
    c.Method("TapFan", &Stage42Manager::TapFan)
        .Method("TapPole", &Stage42Manager::TapPole)
        .Method("TapPoint", &Stage42Manager::TapPoint);
}
ENGINE_REGISTER(Stage42Manager, StageManager::BaseStageManager, "Stage42Manager")

// ---- handlers ----

// Each tap turns the fan the other way, so only the count's parity matters.
void Stage42Manager::TapFan() {
    // fanScale and flagNo change together: 1 goes with flagNo 1, and -1 with flagNo 2.
    if (fanScale == 1) {
        TurnRight();
        fanScale = -1;
    } else {
        TurnLeft();
        fanScale = 1;
    }
    SoundStage(4);
}

// The view buttons stay; the block panel in front of them keeps them from being pressed.
void Stage42Manager::TapPole() {
    ShowBlockPanel(true);
    Swap(buka0, buka14);
    StartCoroutine(FlagMove());
    SoundStage(9);
}

void Stage42Manager::TapPoint() {
    SetUntouchable();
    SoundStage(4);
    Swap(buka0, buka10);
    // The stage starts with flagUp true and flagNo 1, so one pole tap and one fan tap give false
    // and 2, which wins. A second tap on either one undoes its half.
    if (!flagUp && flagNo == 2) {
        StartCoroutine(BossAway());
    } else {
        StartCoroutine(BossStop());
    }
}

void Stage42Manager::TurnRight() {
    // A negative x scale mirrors the picture, so one fan object serves both directions.
    if (fan) fan->transform.localScale = {-1, 1, 1};
    Swap(ota2, ota3);
    Swap(flag1, flag2);
    flagNo = 2;
}

void Stage42Manager::TurnLeft() {
    if (fan) fan->transform.localScale = {1, 1, 1};
    Swap(ota3, ota2);
    Swap(flag2, flag1);
    flagNo = 1;
}

// ---- sequences ----

// Both flags travel together, so the shown one is at the right height whichever it is.
engine::Routine Stage42Manager::FlagMove() {
    // Both flags change height by the same 130, from 329 to 199 and from 383 to 253, which keeps
    // their offset to each other whichever way they go.
    if (flagUp) {
        MoveTo(flag1, 212, 199, 1.6f);
        MoveTo(flag2, 318, 253, 1.6f);
    } else {
        MoveTo(flag1, 212, 329, 1.6f);
        MoveTo(flag2, 318, 383, 1.6f);
    }
    // The flag flips as the move starts, ahead of what is on screen. The panel raised in TapPole
    // covers the gap and comes down only after the full 1.6 s.
    flagUp = !flagUp;
    co_await engine::Wait(1.6);
    Swap(buka14, buka0);
    ShowBlockPanel(false);
}

engine::Routine Stage42Manager::BossAway() {
    // The walk runs from -507 to 993, 1500 units in 3 s, passing the x of 293 where BossStop
    // halts.
    PlaceAt(boss1, -507, -82);
    SetShown(boss1, true);
    MoveTo(boss1, 993, -82, 3);
    co_await engine::Wait(3);
    Swap(buka10, buka2);
    SoundStage(1);
    co_await engine::Wait(1.5);
    SoundStage(2);
    MoveTo(buka2, -378, 72, 1);
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage42Manager::BossStop() {
    SetShown(boss1, true);
    // No start position is set here, so the walk begins wherever boss1 stands in the scene. The
    // wait is half a second longer than the move, a short halt before boss2 appears.
    MoveTo(boss1, 293, -82, 2);
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

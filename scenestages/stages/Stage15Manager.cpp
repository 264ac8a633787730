/*
 * Builds a stage around one item: tapping mannequinA1 gives the wig, and dropping item 65 on drop1
 * starts the only path to StageClear. Tapping mannequin C or B instead starts a losing sequence.
 * Each of these three blocks input first, because they all replace buka0 and end the stage and so
 * must not overlap.
 */
#include "scenestages/stages/Stage15Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

namespace {
constexpr int kWig = 65;
}  // namespace

void Stage15Manager::Describe(engine::ClassBuilder<Stage15Manager>& c) {
    c.Field("buka0", &Stage15Manager::buka0)
        .Field("buka2", &Stage15Manager::buka2)
        .Field("buka5", &Stage15Manager::buka5)
        .Field("buka6", &Stage15Manager::buka6)
        .Field("buka7", &Stage15Manager::buka7)
        .Field("buka81", &Stage15Manager::buka81)
        .Field("boss1", &Stage15Manager::boss1)
        .Field("boss2", &Stage15Manager::boss2)
        .Field("boss9", &Stage15Manager::boss9)
        .Field("boss41", &Stage15Manager::boss41)
        .Field("boss42", &Stage15Manager::boss42)
        .Field("mannequinA1", &Stage15Manager::mannequinA1)
        .Field("mannequinA2", &Stage15Manager::mannequinA2)
        .Field("mannequinC1", &Stage15Manager::mannequinC1)
        .Field("mannequinC2", &Stage15Manager::mannequinC2);
    c.Method("Tap_MannequinA1", &Stage15Manager::Tap_MannequinA1)
        .Method("Tap_MannequinC1", &Stage15Manager::Tap_MannequinC1)
        .Method("Tap_MannequinB", &Stage15Manager::Tap_MannequinB);
}
ENGINE_REGISTER(Stage15Manager, StageManager::BaseStageManager, "Stage15Manager")

// ---- handlers ----

// The mannequin stays; only its wig comes off.
void Stage15Manager::Tap_MannequinA1() {
    TapItem(0);
    Swap(mannequinA1, mannequinA2);
}

void Stage15Manager::Tap_MannequinC1() {
    SetUntouchable();
    Swap(buka0, buka5);
    SoundStage(4);
    StartCoroutine(BossStop());
}

void Stage15Manager::Tap_MannequinB() {
    SetUntouchable();
    Swap(buka0, buka6);
    // boss9 is shown explicitly here; boss1 gets no such call in this stage, so its starting
    // visibility is left to the scene.
    SetShown(boss9, true);
    SoundStage(4);
    StartCoroutine(OutFlow());
}

// ---- drops ----

bool Stage15Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == kWig && dropObj == "drop1") {
        Hair2ToMannequinC1();
        return true;
    }
    return false;
}

void Stage15Manager::Hair2ToMannequinC1() {
    SetUntouchable();
    // The mannequin changes look in the same call as the player, so both are in their new poses
    // before the boss walks in.
    Swap(mannequinC1, mannequinC2);
    Swap(buka0, buka81);
    SoundStage(1);
    StartCoroutine(ClearFlow());
}

// ---- sequences ----

engine::Routine Stage15Manager::ClearFlow() {
    // The start is set to -1500 for this scene alone; BossStop walks boss1 from wherever the scene
    // put it.
    PlaceAt(boss1, -1500, 63);
    MoveX(boss1, -500, 2);
    // The waits set the pace: 2.3 for the walk and a short pause, 1 and 0.5 for the boss's
    // reactions, 1.5 before the player runs and 1 for the run, 6.3 seconds in all.
    co_await engine::Wait(2.3);
    Swap(boss1, boss41);
    SoundStage(37);
    co_await engine::Wait(1);
    Swap(boss41, boss42);
    SoundStage(10);
    co_await engine::Wait(0.5);
    Swap(buka81, buka2);
    SoundStage(1);
    co_await engine::Wait(1.5);
    SoundStage(2);
    MoveX(buka2, -1150, 1);
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage15Manager::BossStop() {
    MoveX(boss1, -150, 2);
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage15Manager::OutFlow() {
    MoveX(boss9, 190, 1);
    co_await engine::Wait(1);
    Swap(buka6, buka7);
    SoundStage(3);
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

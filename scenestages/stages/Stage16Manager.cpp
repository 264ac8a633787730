/*
 * Turns taps in the room into hiding places or mistakes, and only hiding with the model in the bed
 * clears it. Tap_Bed1_L shows bed2, Model1ToBed2 adds bed5, and which of the two is tapped decides
 * between Tap_Bed2 (Out3) and Tap_Bed5 (clear). Those two run nearly the same boss sequence and
 * part after boss38 appears. boss1 and boss2 are shared by three sequences, so these rely on input
 * staying blocked once one begins.
 */
#include "scenestages/stages/Stage16Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

namespace {
constexpr int kModel = 6;
}  // namespace

void Stage16Manager::Describe(engine::ClassBuilder<Stage16Manager>& c) {
    c.Field("buka0", &Stage16Manager::buka0)
        .Field("buka6", &Stage16Manager::buka6)
        .Field("buka7", &Stage16Manager::buka7)
        .Field("buka78", &Stage16Manager::buka78)
        .Field("buka82", &Stage16Manager::buka82)
        .Field("boss1", &Stage16Manager::boss1)
        .Field("boss2", &Stage16Manager::boss2)
        .Field("boss38", &Stage16Manager::boss38)
        .Field("boss41", &Stage16Manager::boss41)
        .Field("boss44", &Stage16Manager::boss44)
        .Field("model1", &Stage16Manager::model1)
        .Field("bed2", &Stage16Manager::bed2)
        .Field("bed3", &Stage16Manager::bed3)
        .Field("bed4", &Stage16Manager::bed4)
        .Field("bed5", &Stage16Manager::bed5)
        .Field("bed6", &Stage16Manager::bed6);
    c.Method("Tap_Model1", &Stage16Manager::Tap_Model1)
        .Method("Tap_Bed1_L", &Stage16Manager::Tap_Bed1_L)
        .Method("Tap_Bed1_R", &Stage16Manager::Tap_Bed1_R)
        .Method("Tap_Weightscale", &Stage16Manager::Tap_Weightscale)
        .Method("Tap_Heightgauge", &Stage16Manager::Tap_Heightgauge)
        .Method("Tap_Bed2", &Stage16Manager::Tap_Bed2)
        .Method("Tap_Bed5", &Stage16Manager::Tap_Bed5);
}
ENGINE_REGISTER(Stage16Manager, StageManager::BaseStageManager, "Stage16Manager")

// ---- handlers ----

void Stage16Manager::Tap_Model1() {
    Remove(model1);
    TapItem(0);
}

void Stage16Manager::Tap_Bed1_L() {
    SetShown(bed2, true);
    SoundStage(9);
}

void Stage16Manager::Tap_Bed1_R() {
    SetUntouchable();
    Swap(buka0, buka6);
    StartCoroutine(OutFlow());
}

void Stage16Manager::Tap_Weightscale() {
    SetUntouchable();
    Swap(buka0, buka78);
    // Tap_Heightgauge uses buka78 where the scene put it; for the scale the same object is moved
    // to its own spot.
    PlaceAt(buka78, -555, 178);
    SoundStage(4);
    StartCoroutine(SetStageOut2());
}

void Stage16Manager::Tap_Heightgauge() {
    SetUntouchable();
    Swap(buka0, buka78);
    StartCoroutine(BossStop());
}

// The player hides in the empty bed; the sequence blocks input in this same frame.
void Stage16Manager::Tap_Bed2() {
    SetShown(buka0, false);
    SetShown(bed2, false);
    SoundStage(9);
    SetShown(boss1, true);
    PlaceAt(boss1, -307, -198);
    // The x of 193 matches the MoveX target in Tap_Bed2_2, so boss2 appears at the x where boss1
    // stopped.
    PlaceAt(boss2, 193, -210);
    StartCoroutine(Tap_Bed2_2());
}

// The model lies in the bed and the player hides elsewhere.
void Stage16Manager::Tap_Bed5() {
    SetShown(buka0, false);
    // Model1ToBed2 leaves bed2 shown along with bed5, so both have to be hidden here. bed5 comes
    // back in Tap_Bed5_2.
    SetShown(bed2, false);
    SetShown(bed5, false);
    SetShown(boss1, true);
    SetShown(buka82, true);
    SoundStage(9);
    PlaceAt(boss1, -307, -198);
    PlaceAt(boss2, 193, -210);
    StartCoroutine(Tap_Bed5_2());
}

// ---- drops ----

bool Stage16Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == kModel && dropObj == "drop1") {
        Model1ToBed2();
        return true;
    }
    return false;
}

void Stage16Manager::Model1ToBed2() {
    SetShown(bed5, true);
    SoundStage(4);
}

// ---- sequences ----

engine::Routine Stage16Manager::Tap_Bed5_2() {
    SetUntouchable();
    MoveX(boss1, 193, 1);
    co_await engine::Wait(1.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    Swap(boss2, boss38);
    co_await engine::Wait(1);
    // 3.5 seconds in, the bed is shown again with the model in it. At the same moment Tap_Bed2_2
    // shows bed6 instead and goes on to the out.
    SetShown(bed5, true);
    SoundStage(9);
    co_await engine::Wait(1);
    Swap(boss38, boss41);
    SoundStage(37);
    co_await engine::Wait(1.5);
    Swap(boss41, boss44);
    MoveX(boss44, -525, 1);
    SoundStage(40);
    // This matches the length of the boss44 move, so the clear comes as he reaches -525, 7 seconds
    // after the tap.
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage16Manager::Tap_Bed2_2() {
    SetUntouchable();
    MoveX(boss1, 193, 1);
    co_await engine::Wait(1.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    Swap(boss2, boss38);
    co_await engine::Wait(1);
    SetShown(bed6, true);
    SoundStage(9);
    co_await engine::Wait(1.5);
    StageOut(OutType::Out3);
}

engine::Routine Stage16Manager::OutFlow() {
    // No boss object takes part: bed3 and bed4 carry the whole reaction, and Out1 comes 2.5
    // seconds after the tap.
    co_await engine::Wait(0.5);
    SetShown(bed3, true);
    SoundStage(9);
    co_await engine::Wait(1);
    Swap(bed3, bed4);
    Swap(buka6, buka7);
    SoundStage(3);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage16Manager::SetStageOut2() {
    // The delay keeps the new pose on screen for a second before the out is reported.
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

engine::Routine Stage16Manager::BossStop() {
    SetUntouchable();
    SoundStage(4);
    SetShown(boss1, true);
    // Unlike in the bed scenes, boss1 starts from its scene position, as Tap_Heightgauge does not
    // place it.
    MoveX(boss1, -420, 2);
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out3);
}

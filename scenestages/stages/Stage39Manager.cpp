/*
 * Plays a stage with two places to pose, of which only the second can win. TapCable flips cableNo,
 * TapModel2 clears the second place by taking the model, and TapPoint2 reads cableNo to choose its
 * ending. BossStop serves both losing cases, told apart by its string argument, while winning runs
 * from BukaChange into BossAway and StageClear. The poses call SetUntouchable before their routine
 * starts, so the cable must be set beforehand.
 */
#include "scenestages/stages/Stage39Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage39Manager::Describe(engine::ClassBuilder<Stage39Manager>& c) {
    c.Field("buka0", &Stage39Manager::buka0)
        .Field("buka2", &Stage39Manager::buka2)
        .Field("buka3", &Stage39Manager::buka3)
        .Field("buka10", &Stage39Manager::buka10)
        .Field("buka11", &Stage39Manager::buka11)
        .Field("boss1", &Stage39Manager::boss1)
        .Field("boss2", &Stage39Manager::boss2)
        .Field("cable1", &Stage39Manager::cable1)
        .Field("cable2", &Stage39Manager::cable2)
        .Field("model2", &Stage39Manager::model2)
        .Field("point2", &Stage39Manager::point2);
    c.Method("TapCable", &Stage39Manager::TapCable)
        .Method("TapModel2", &Stage39Manager::TapModel2)
        .Method("TapPoint", &Stage39Manager::TapPoint)
        .Method("TapPoint2", &Stage39Manager::TapPoint2);
}
ENGINE_REGISTER(Stage39Manager, StageManager::BaseStageManager, "Stage39Manager")

// ---- handlers ----

void Stage39Manager::TapCable() {
    // Toggles between 1 and 2; any value other than 1 is treated as 2 and returns to 1. The swap
    // and the number must change together, since TapPoint2 looks only at the number.
    if (cableNo == 1) {
        Swap(cable1, cable2);
        cableNo = 2;
    } else {
        Swap(cable2, cable1);
        cableNo = 1;
    }
    SoundStage(4);
}

// The model's stand becomes a second spot.
void Stage39Manager::TapModel2() {
    Remove(model2);
    TapItem(0);
    SetShown(point2, true);
}

// Always loses, whatever the cable's position; the boss needs only the short walk of the "normal"
// case.
void Stage39Manager::TapPoint() {
    SetUntouchable();
    Swap(buka0, buka10);
    SetShown(boss1, true);
    StartCoroutine(BossStop("normal"));
    SoundStage(4);
}

// Only the cable's position at this moment counts.
void Stage39Manager::TapPoint2() {
    SetUntouchable();
    SoundStage(4);
    Swap(buka0, buka3);
    if (cableNo != 1) {
        StartCoroutine(BukaChange());
    } else {
        PlaceAt(boss1, -470, -200);
        SetShown(boss1, true);
        // boss2 is moved to x 330, where BossStop("moved") sends boss1, so the swap there does not
        // make him jump sideways.
        PlaceAt(boss2, 330, -211);
        StartCoroutine(BossStop("moved"));
    }
}

// ---- sequences ----

engine::Routine Stage39Manager::BossStop(std::string type) {
    // The string is taken by value, so the coroutine keeps its own copy and does not depend on the
    // caller's temporary. Anything but "normal" gets the walk to x 330.
    if (type == "normal") {
        MoveTo(boss1, -300, -200, 1.6f);
    } else {
        MoveTo(boss1, 330, -200, 1.6f);
    }
    // Outlasts the 1.6 walk by 0.9 before boss2 replaces boss1.
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage39Manager::BukaChange() {
    co_await engine::Wait(0.5);
    Swap(buka3, buka11);
    // Starts the boss at x -300 only after the player has changed to buka11, so he is not shown
    // during the change.
    PlaceAt(boss1, -300, -200);
    SetShown(boss1, true);
    // Runs on by itself; this routine ends right after the sound, and BossAway carries the stage
    // to its end.
    StartCoroutine(BossAway());
    SoundStage(16);
}

engine::Routine Stage39Manager::BossAway() {
    SetShown(boss1, true);
    MoveTo(boss1, 1200, -200, 3);
    // Keeps buka11 posed for the full walk of 1500 in x, from -300 to 1200. StageClear follows at
    // 5.5 here, or 6 counted from the tap with BukaChange's 0.5.
    co_await engine::Wait(3);
    Swap(buka11, buka2);
    SoundStage(1);
    co_await engine::Wait(1.5);
    SoundStage(2);
    MoveTo(buka2, -378, 72, 1);
    co_await engine::Wait(1);
    StageClear();
}

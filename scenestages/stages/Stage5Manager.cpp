/*
 * Runs a stage whose outcome depends on how home base is used. Tapping the fan uncovers the
 * catcher's gear, tapping the gear hands it over as an item, and dropping it on home base plays
 * BossAway and clears the stage. Tapping home base without using the gear plays BossStop and ends
 * in an out. Both endings replace buka0 and block input at once, so only the first one chosen can
 * run.
 */
#include "scenestages/stages/Stage5Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage5Manager::Describe(engine::ClassBuilder<Stage5Manager>& c) {
    c.Field("buka0", &Stage5Manager::buka0)
        .Field("buka63", &Stage5Manager::buka63)
        .Field("buka64", &Stage5Manager::buka64)
        .Field("boss1", &Stage5Manager::boss1)
        .Field("boss2", &Stage5Manager::boss2)
        .Field("ota2", &Stage5Manager::ota2)
        .Field("ota3", &Stage5Manager::ota3)
        .Field("ballboyB1", &Stage5Manager::ballboyB1)
        .Field("ballboyB2", &Stage5Manager::ballboyB2)
        .Field("catcher", &Stage5Manager::catcher)
        .Field("fan", &Stage5Manager::fan);
    c.Method("Tap_Fan", &Stage5Manager::Tap_Fan)
        .Method("Tap_Catcher", &Stage5Manager::Tap_Catcher)
        .Method("Tap_Homebase", &Stage5Manager::Tap_Homebase);
}
ENGINE_REGISTER(Stage5Manager, StageManager::BaseStageManager, "Stage5Manager")

// ---- handlers ----

// The fan turns once; its wind sends the ball boy after his cap and the otaku aside, which
// uncovers the catcher's gear.
void Stage5Manager::Tap_Fan() {
    // Makes the change one-way. A second pass would show the catcher again even after the player
    // had picked it up.
    if (changeFanDire) return;
    // A negative x scale mirrors the picture. If the fan is not set only this flip is skipped; the
    // rest still happens, so the gear stays reachable.
    if (fan) fan->transform.localScale = {-1, 1, 0};
    SoundStage(4);
    Swap(ballboyB1, ballboyB2);
    SetShown(catcher, true);
    SetShown(ota2, true);
    SetShown(ota3, false);
    changeFanDire = true;
}

void Stage5Manager::Tap_Catcher() {
    Remove(catcher);
    // Passes 0, whereas Swipe recognises the gear as item 45.
    TapItem(0);
}

void Stage5Manager::Tap_Homebase() {
    SetUntouchable();
    Swap(buka0, buka63);
    SetShown(boss1, true);
    SoundStage(4);
    StartCoroutine(BossStop());
}

// ---- drops ----

bool Stage5Manager::Swipe(int itemID, std::string dropObj) {
    // No check of changeFanDire is needed here: the gear is uncovered by the fan, so holding it
    // implies the fan was turned.
    if (itemID == 45 && dropObj == "drop1") {
        CatcherToHomebase();
        return true;
    }
    return false;
}

void Stage5Manager::CatcherToHomebase() {
    SetUntouchable();
    Swap(buka0, buka64);
    SoundStage(4);
    StartCoroutine(BossAway());
}

// ---- sequences ----

engine::Routine Stage5Manager::BossAway() {
    SetShown(boss1, true);
    MoveX(boss1, 100, 3);
    // Equals the length of the walk, so the clear is reported the moment boss1 reaches x 100.
    co_await engine::Wait(3);
    StageClear();
}

engine::Routine Stage5Manager::BossStop() {
    // Stops at x -400, while the winning walk goes on to 100. The wait adds half a second before
    // boss2 replaces him, and another second passes before the out is reported.
    MoveX(boss1, -400, 2);
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

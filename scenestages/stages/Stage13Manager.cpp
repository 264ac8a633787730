/*
 * Carries the player through digging, filling and hiding in a hole, one dropped item at a time.
 * Swipe accepts four exact pairs of item and target, and three of them swap the hole for its next
 * look: crack1, hole3, hole5, hole6. No flag records progress; the object on show does. The last
 * step starts BossAway and the clear, while using the water tap by hand or climbing into the dry
 * hole leads to an out.
 */
#include "scenestages/stages/Stage13Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage13Manager::Describe(engine::ClassBuilder<Stage13Manager>& c) {
    c.Field("buka0", &Stage13Manager::buka0)
        .Field("buka6", &Stage13Manager::buka6)
        .Field("buka7", &Stage13Manager::buka7)
        .Field("boss1", &Stage13Manager::boss1)
        .Field("boss2", &Stage13Manager::boss2)
        .Field("boss9", &Stage13Manager::boss9)
        .Field("shovel", &Stage13Manager::shovel)
        .Field("bamboostick", &Stage13Manager::bamboostick)
        .Field("bucket3", &Stage13Manager::bucket3)
        .Field("water2", &Stage13Manager::water2)
        .Field("crack1", &Stage13Manager::crack1)
        .Field("hole3", &Stage13Manager::hole3)
        .Field("hole4", &Stage13Manager::hole4)
        .Field("hole5", &Stage13Manager::hole5)
        .Field("hole6", &Stage13Manager::hole6);
    c.Method("Tap_Shovel", &Stage13Manager::Tap_Shovel)
        .Method("Tap_Bamboostick", &Stage13Manager::Tap_Bamboostick)
        .Method("Tap_Bucket3", &Stage13Manager::Tap_Bucket3)
        .Method("Tap_Suido", &Stage13Manager::Tap_Suido)
        .Method("Tap_Hole3", &Stage13Manager::Tap_Hole3);
}
ENGINE_REGISTER(Stage13Manager, StageManager::BaseStageManager, "Stage13Manager")

// ---- handlers ----

void Stage13Manager::Tap_Shovel() {
    Remove(shovel);
    TapItem(0);
}

void Stage13Manager::Tap_Bamboostick() {
    Remove(bamboostick);
    TapItem(1);
}

void Stage13Manager::Tap_Bucket3() {
    Remove(bucket3);
    TapItem(2);
}

void Stage13Manager::Tap_Suido() {
    SetUntouchable();
    Swap(buka0, buka6);
    SetShown(water2, true);
    SoundStage(15);
    StartCoroutine(OutFlow());
}

void Stage13Manager::Tap_Hole3() {
    SetUntouchable();
    // hole4 stands in for the player in the dry hole, so buka0 is hidden without another pose
    // taking its place.
    SetShown(buka0, false);
    Swap(hole3, hole4);
    SoundStage(4);
    StartCoroutine(BossStop());
}

// ---- drops ----

bool Stage13Manager::Swipe(int itemID, std::string dropObj) {
    // Both item and target must match: item 61 on drop1, for example, falls through every test and
    // returns false.
    if (itemID == 1 && dropObj == "drop1") {
        ShovelToCrack1();
        return true;
    }
    if (itemID == 60 && dropObj == "drop2") {
        // The empty bucket filled at the tap comes back as the bucket of water.
        TapItem(3);
        return true;
    }
    if (itemID == 61 && dropObj == "drop3") {
        Bucket4ToHole3();
        return true;
    }
    if (itemID == 62 && dropObj == "drop4") {
        BamboostickToHole5();
        return true;
    }
    return false;
}

void Stage13Manager::ShovelToCrack1() {
    Swap(crack1, hole3);
    SoundStage(7);
}

void Stage13Manager::Bucket4ToHole3() {
    Swap(hole3, hole5);
    SoundStage(14);
}

void Stage13Manager::BamboostickToHole5() {
    // Input is blocked from here, as it is in the losing flows; the digging and filling steps
    // leave it open so play can continue.
    SetUntouchable();
    SetShown(buka0, false);
    Swap(hole5, hole6);
    SoundStage(1);
    StartCoroutine(BossAway());
}

// ---- sequences ----

engine::Routine Stage13Manager::BossAway() {
    SetShown(boss1, true);
    MoveX(boss1, 850, 3);
    co_await engine::Wait(3);
    StageClear();
}

engine::Routine Stage13Manager::BossStop() {
    SetShown(boss1, true);
    MoveX(boss1, 350, 2);
    // The extra half second over the 2-second walk lets the boss stand still at 350 before boss2
    // replaces him; Out1 follows 3.5 seconds after the start.
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage13Manager::OutFlow() {
    MoveX(boss9, -600, 1);
    // The boss needs this second to reach the player, and buka6 changes to buka7 only then.
    co_await engine::Wait(1);
    Swap(buka6, buka7);
    SoundStage(3);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

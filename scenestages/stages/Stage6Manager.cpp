/*
 * Runs a stage governed by two flags, one for each figure sent off with a banana. usedBananaToOta
 * decides whether the seat can be used at all, and usedBananaToYan decides whether using it is
 * survived. With both set, dropping the referee's seat clears the stage, while tapping the seat
 * without it ends in Out2. With only the first set, either action ends in CrashBuka and Out1. The
 * bananas may be used in either order.
 */
#include "scenestages/stages/Stage6Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage6Manager::Describe(engine::ClassBuilder<Stage6Manager>& c) {
    c.Field("buka0", &Stage6Manager::buka0)
        .Field("buka65", &Stage6Manager::buka65)
        .Field("buka66", &Stage6Manager::buka66)
        .Field("buka67", &Stage6Manager::buka67)
        .Field("buka68", &Stage6Manager::buka68)
        .Field("buka69", &Stage6Manager::buka69)
        .Field("boss1", &Stage6Manager::boss1)
        .Field("boss2", &Stage6Manager::boss2)
        .Field("yanA19", &Stage6Manager::yanA19)
        .Field("yanA20", &Stage6Manager::yanA20)
        .Field("yanA21", &Stage6Manager::yanA21)
        .Field("yanA27", &Stage6Manager::yanA27)
        .Field("ota22", &Stage6Manager::ota22)
        .Field("ota23", &Stage6Manager::ota23)
        .Field("trash1", &Stage6Manager::trash1)
        .Field("trash2", &Stage6Manager::trash2)
        .Field("tennisball", &Stage6Manager::tennisball)
        .Field("tools1", &Stage6Manager::tools1)
        .Field("refereesit", &Stage6Manager::refereesit)
        .Field("banana_R", &Stage6Manager::banana_R)
        .Field("banana_L", &Stage6Manager::banana_L);
    c.Method("Tap_Tools1", &Stage6Manager::Tap_Tools1)
        .Method("Tap_Refereesit", &Stage6Manager::Tap_Refereesit)
        .Method("Tap_Trash1", &Stage6Manager::Tap_Trash1)
        .Method("Tap_Banana_R", &Stage6Manager::Tap_Banana_R)
        .Method("Tap_Banana_L", &Stage6Manager::Tap_Banana_L)
        .Method("Tap_Seat", &Stage6Manager::Tap_Seat);
}
ENGINE_REGISTER(Stage6Manager, StageManager::BaseStageManager, "Stage6Manager")

// ---- handlers ----

void Stage6Manager::Tap_Tools1() {
    SetShown(tools1, false);
    SoundStage(11);
}

void Stage6Manager::Tap_Refereesit() {
    Remove(refereesit);
    TapItem(0);
}

void Stage6Manager::Tap_Trash1() {
    Swap(trash1, trash2);
    SoundStage(31);
}

// Both bananas are the same item.
void Stage6Manager::Tap_Banana_R() {
    Remove(banana_R);
    // The 1 selects the pickup; the drops in Swipe see the same banana as item 3.
    TapItem(1);
}

void Stage6Manager::Tap_Banana_L() {
    Remove(banana_L);
    TapItem(1);
}

// The seat is taken while the otaku sits there; with the delinquent still about, he hits the player.
void Stage6Manager::Tap_Seat() {
    // While the otaku is there the tap does nothing and input stays open. Once he is gone, the
    // second flag picks the ending: Out2 through BossStop if the delinquent has left, Out1 through
    // CrashBuka if not.
    if (!usedBananaToOta) return;
    if (usedBananaToYan) {
        SetUntouchable();
        Swap(buka0, buka66);
        SetShown(boss1, true);
        SoundStage(1);
        StartCoroutine(BossStop());
    } else {
        StartCoroutine(CrashBuka());
    }
}

// ---- drops ----

bool Stage6Manager::Swipe(int itemID, std::string dropObj) {
    // The same item has two valid targets, and the target alone decides which figure goes and
    // which flag gets set.
    if (itemID == 3 && dropObj == "drop1") {
        BananaToOta22();
        return true;
    }
    if (itemID == 3 && dropObj == "drop3") {
        BananaToYanA19();
        return true;
    }
    if (itemID == 48 && dropObj == "drop2") {
        // Answers false, as for a wrong target, so the drop counts as not handled while the seat
        // is taken.
        if (!usedBananaToOta) return false;
        RefereesitToSeat();
        return true;
    }
    return false;
}

void Stage6Manager::BananaToOta22() {
    // Stays up until the coroutine has set the flag a second later. Without it, the player could
    // use the seat in that second and be judged by the old flag. Unlike SetUntouchable in the
    // endings, it is lowered again, because play goes on.
    ShowBlockPanel(true);
    Swap(ota22, ota23);
    SoundStage(4);
    StartCoroutine(BananaToOta22_2());
}

void Stage6Manager::BananaToYanA19() {
    ShowBlockPanel(true);
    Swap(yanA19, yanA27);
    SoundStage(4);
    StartCoroutine(BananaToYanA19_2());
}

void Stage6Manager::RefereesitToSeat() {
    SetUntouchable();
    // The item does not help while the delinquent is around. Returning here keeps buka0 in place,
    // which CrashBuka needs for its own swap.
    if (!usedBananaToYan) {
        StartCoroutine(CrashBuka());
        return;
    }
    Swap(buka0, buka65);
    StartCoroutine(BossAway());
}

// ---- sequences ----

engine::Routine Stage6Manager::BananaToOta22_2() {
    co_await engine::Wait(1);
    SetShown(ota23, false);
    // Set before the block panel goes down, so the first tap that gets through already finds the
    // seat free.
    usedBananaToOta = true;
    ShowBlockPanel(false);
}

engine::Routine Stage6Manager::BananaToYanA19_2() {
    co_await engine::Wait(1);
    SetShown(yanA27, false);
    // From here on the seat leads to BossAway or BossStop and no longer to CrashBuka.
    usedBananaToYan = true;
    ShowBlockPanel(false);
}

engine::Routine Stage6Manager::BossAway() {
    SoundStage(1);
    SetShown(boss1, true);
    MoveX(boss1, 400, 3);
    // As long as the walk to x 400, so the clear comes when boss1 arrives.
    co_await engine::Wait(3);
    StageClear();
}

engine::Routine Stage6Manager::CrashBuka() {
    // Repeats the call made in RefereesitToSeat, but is needed for the other way in: Tap_Seat
    // starts this sequence without blocking input.
    SetUntouchable();
    Swap(yanA19, yanA20);
    Swap(buka0, buka67);
    MoveY(buka67, -80, 0.5);
    // A tenth of a second shorter than the move of buka67, so the ball is struck just before the
    // player has settled.
    co_await engine::Wait(0.4);
    Swap(yanA20, yanA21);
    SetShown(tennisball, true);
    // The ball takes 0.1 s, and buka68 replaces buka67 without waiting for it, so throw and hit
    // look like one moment. The ball then stays visible for the rest of the second.
    MoveX(tennisball, -140, 0.1);
    Swap(buka67, buka68);
    SoundStage(33);
    co_await engine::Wait(1);
    SetShown(tennisball, false);
    Swap(buka68, buka69);
    SoundStage(10);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage6Manager::BossStop() {
    // Stops at x -100 after 2 s, short of the 400 reached in BossAway. Half a second later boss2
    // takes over, and the out follows after one more second.
    MoveX(boss1, -100, 2);
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    // A different out from CrashBuka's, so the two ways of losing at the seat are told apart.
    StageOut(OutType::Out2);
}

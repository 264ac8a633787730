/*
 * Steps through a chain of trades, with used100yen deciding how a drop is read. The first drop on
 * drop1 yields the bread, the bread on drop2 yields the wig, and the wig on drop1 starts the
 * clear; bread on drop3 and both taps are outs. BossStop serves both taps, with its argument
 * choosing where the boss goes.
 */
#include "scenestages/stages/Stage14Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

namespace {
constexpr int kCoin = 36;
constexpr int kBread = 63;
constexpr int kAfro = 64;
}  // namespace

void Stage14Manager::Describe(engine::ClassBuilder<Stage14Manager>& c) {
    c.Field("buka0", &Stage14Manager::buka0)
        .Field("buka6", &Stage14Manager::buka6)
        .Field("buka79", &Stage14Manager::buka79)
        .Field("buka80", &Stage14Manager::buka80)
        .Field("boss1", &Stage14Manager::boss1)
        .Field("boss2", &Stage14Manager::boss2)
        .Field("ossan2", &Stage14Manager::ossan2)
        .Field("ossan3", &Stage14Manager::ossan3);
    c.Method("Tap_Ossan2", &Stage14Manager::Tap_Ossan2)
        .Method("Tap_EventPoint", &Stage14Manager::Tap_EventPoint);
}
ENGINE_REGISTER(Stage14Manager, StageManager::BaseStageManager, "Stage14Manager")

// ---- handlers ----

void Stage14Manager::Tap_Ossan2() {
    SetUntouchable();
    Swap(buka0, buka80);
    SoundStage(4);
    StartCoroutine(BossStop(0));
}

void Stage14Manager::Tap_EventPoint() {
    SetUntouchable();
    Swap(buka0, buka6);
    SoundStage(4);
    StartCoroutine(BossStop(1));
}

// ---- drops ----

// Until the coin is spent, whatever is dropped pays for the bread.
bool Stage14Manager::Swipe(int itemID, std::string dropObj) {
    // Before payment, item 63 dropped on drop2 becomes 36, matches no branch and is refused; the
    // same item on drop1 is taken as the coin. Once used100yen is set, ids are read as they come.
    if (!used100yen) itemID = kCoin;
    if (itemID == kCoin && dropObj == "drop1") {
        TapItem(0);
        used100yen = true;
        return true;
    }
    if (itemID == kBread && dropObj == "drop2") {
        Bread2ToOssan2();
        return true;
    }
    if (itemID == kBread && dropObj == "drop3") {
        StageOut(OutType::Out2);
        return true;
    }
    if (itemID == kAfro && dropObj == "drop1") {
        AfroToEventPoint();
        return true;
    }
    return false;
}

void Stage14Manager::Bread2ToOssan2() {
    TapItem(1);
    Swap(ossan2, ossan3);
}

void Stage14Manager::AfroToEventPoint() {
    SetUntouchable();
    Swap(buka0, buka79);
    SoundStage(1);
    StartCoroutine(BossAway());
}

// ---- sequences ----

engine::Routine Stage14Manager::BossAway() {
    SetShown(boss1, true);
    MoveX(boss1, 990, 3);
    co_await engine::Wait(3);
    StageClear();
}

// i 0: the boss comes in from the far left to the man; otherwise he walks to the stall.
engine::Routine Stage14Manager::BossStop(int i) {
    float targetX = 490;
    if (i == 0) {
        PlaceAt(boss1, -1280, -200);
        // boss2 waits at x -280, the same x boss1 walks to, so the later swap does not make him
        // jump sideways. From -1280 that is 1000 units in 2 seconds.
        PlaceAt(boss2, -280, -212);
        targetX = -280;
    }
    SetShown(boss1, true);
    MoveX(boss1, targetX, 2);
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

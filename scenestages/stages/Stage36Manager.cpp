/*
 * Plays a stage where the kind of bucket dropped on one point decides between winning and losing.
 * Swipe sends item 5 to BossAway and StageClear, and item 39 to BossStop and Out1; the door leads
 * through OutFlow to Out2. One item comes from yankee A in a chain that spans several methods:
 * TapYanA starts GetBuckets, which gives the item and sets getBuckets, and Update then starts
 * YanAway when the dialog has closed. The block panel goes up and down twice along that chain,
 * leaving the dialog itself free for input.
 */
#include "scenestages/stages/Stage36Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage36Manager::Describe(engine::ClassBuilder<Stage36Manager>& c) {
    c.Field("buka0", &Stage36Manager::buka0)
        .Field("buka2", &Stage36Manager::buka2)
        .Field("buka6", &Stage36Manager::buka6)
        .Field("buka7", &Stage36Manager::buka7)
        .Field("buka8", &Stage36Manager::buka8)
        .Field("buka56", &Stage36Manager::buka56)
        .Field("boss1", &Stage36Manager::boss1)
        .Field("boss2", &Stage36Manager::boss2)
        .Field("yanA1", &Stage36Manager::yanA1)
        .Field("yanA2", &Stage36Manager::yanA2)
        .Field("door1", &Stage36Manager::door1)
        .Field("buckets2", &Stage36Manager::buckets2);
    c.Method("TapBuckets2", &Stage36Manager::TapBuckets2)
        .Method("TapYanA", &Stage36Manager::TapYanA)
        .Method("TapDoor", &Stage36Manager::TapDoor);
}
ENGINE_REGISTER(Stage36Manager, StageManager::BaseStageManager, "Stage36Manager")

// Yankee A leaves once his item's dialog is closed.
void Stage36Manager::Update() {
    UIManager* ui = UIManager::Instance();
    // No UIManager means no decision: getBuckets keeps its value and the check is repeated on a
    // later Update.
    if (!ui) return;
    if (getBuckets && !ui->IsOpeningItemDialog()) {
        ShowBlockPanel(true);
        // Cleared here so that the next Update does not start a second YanAway.
        getBuckets = false;
        // Undoes the pose from TapYanA: buka6 goes and buka0 returns, which the drop handlers need
        // because they swap from buka0.
        SetShown(buka6, false);
        SetShown(yanA1, false);
        SetShown(yanA2, true);
        SetShown(buka0, true);
        StartCoroutine(YanAway());
    }
}

// ---- handlers ----

void Stage36Manager::TapBuckets2() {
    Remove(buckets2);
    TapItem(0);
}

void Stage36Manager::TapYanA() {
    ShowBlockPanel(true);
    SetShown(buka0, false);
    // TapYanA and TapDoor share buka6 at different spots, so each places it before showing it.
    // Without this it could appear where the other handler left it.
    PlaceAt(buka6, 333, 140);
    SetShown(buka6, true);
    SoundStage(4);
    StartCoroutine(GetBuckets());
}

// A losing tap: input is shut off for good, since OutFlow always ends in StageOut.
void Stage36Manager::TapDoor() {
    SetUntouchable();
    SetShown(buka0, false);
    PlaceAt(buka6, -464, 200);
    SetShown(buka6, true);
    SoundStage(4);
    StartCoroutine(OutFlow());
}

// ---- drops ----

bool Stage36Manager::Swipe(int itemID, std::string dropObj) {
    // Both items aim at the same target, so the item id alone picks the outcome.
    if (itemID == 5 && dropObj == "drop1") {
        BucketSetToPoint();
        return true;
    }
    if (itemID == 39 && dropObj == "drop1") {
        BucketsToPoint();
        return true;
    }
    return false;
}

void Stage36Manager::BucketSetToPoint() {
    SetUntouchable();
    Swap(buka0, buka8);
    SetShown(boss1, true);
    StartCoroutine(BossAway());
    SoundStage(4);
}

void Stage36Manager::BucketsToPoint() {
    SetUntouchable();
    Swap(buka0, buka56);
    SetShown(boss1, true);
    StartCoroutine(BossStop());
    SoundStage(4);
}

// ---- sequences ----

engine::Routine Stage36Manager::GetBuckets() {
    co_await engine::Wait(1);
    // The panel is lowered before the item is given, so that it does not cover the dialog that
    // Update waits for.
    ShowBlockPanel(false);
    TapItem(1);
    // Must come after TapItem. Set earlier, for example in TapYanA, it would let Update find no
    // open dialog and send yankee A away before the item was handed over.
    getBuckets = true;
}

engine::Routine Stage36Manager::YanAway() {
    hv::AudioManager::Instance()->SoundSE(hv::AudioManager::SoundType::RESULT, 0);
    co_await engine::Wait(1);
    MoveTo(yanA2, -200, 91, 0.8f);
    // Matches the move's 0.8, so yanA2 disappears on arrival. Input comes back after 1.8 in total.
    co_await engine::Wait(0.8);
    SetShown(yanA2, false);
    ShowBlockPanel(false);
}

engine::Routine Stage36Manager::OutFlow() {
    co_await engine::Wait(1);
    SetShown(door1, false);
    SoundStage(12);
    co_await engine::Wait(0.5);
    Swap(buka6, buka7);
    SoundStage(3);
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

engine::Routine Stage36Manager::BossStop() {
    // Fixes the start, so the boss covers 700 in x, from -500 to 200, within 1.4 and then stands
    // for 0.5 before the swap to boss2.
    PlaceAt(boss1, -500, -61);
    MoveTo(boss1, 200, -61, 1.4f);
    co_await engine::Wait(1.9);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage36Manager::BossAway() {
    MoveTo(boss1, 1297, -61, 3);
    // The bucket pose is held for the whole walk; only then does buka2 replace buka8. StageClear
    // follows at 3 + 1.5 + 1 = 5.5.
    co_await engine::Wait(3);
    Swap(buka8, buka2);
    SoundStage(1);
    co_await engine::Wait(1.5);
    SoundStage(2);
    MoveTo(buka2, -434, 158, 1);
    co_await engine::Wait(1);
    StageClear();
}

/*
 * Runs a stage where the door opens only after a fixed order of events. Dropping the hair piece
 * sets usedHair, the next press of the right button lets Update call BossSetting, and that sets
 * doorTapOK, which TapDoor checks. Splitting this over two flags keeps the drop and the boss's
 * reaction apart in time. The bucket and the boss end the round through short coroutines that only
 * wait or move one object.
 */
#include "scenestages/stages/Stage44Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage44Manager::Describe(engine::ClassBuilder<Stage44Manager>& c) {
    c.Field("buka0", &Stage44Manager::buka0)
        .Field("buka2", &Stage44Manager::buka2)
        .Field("buka7", &Stage44Manager::buka7)
        .Field("boss6", &Stage44Manager::boss6)
        .Field("boss7", &Stage44Manager::boss7)
        .Field("boss8", &Stage44Manager::boss8)
        .Field("otsu1", &Stage44Manager::otsu1)
        .Field("hair", &Stage44Manager::hair)
        .Field("bucket1", &Stage44Manager::bucket1)
        .Field("bucket2", &Stage44Manager::bucket2)
        .Field("door1", &Stage44Manager::door1)
        .Field("door2", &Stage44Manager::door2);
    c.Method("TapHair", &Stage44Manager::TapHair)
        .Method("TapBucket1", &Stage44Manager::TapBucket1)
        .Method("TapBoss", &Stage44Manager::TapBoss)
        .Method("TapDoor", &Stage44Manager::TapDoor);
}
ENGINE_REGISTER(Stage44Manager, StageManager::BaseStageManager, "Stage44Manager")

// The decoy works when the player next scrolls to the right, not at the drop.
void Stage44Manager::Update() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // A right press made before the drop does not count, because usedHair is still false then.
    // Clearing the flag afterwards makes BossSetting run once per drop.
    if (usedHair && ui->RightBtnTapped()) {
        BossSetting();
        usedHair = false;
    }
}

// ---- handlers ----

// The hair piece stays in the scene, hidden, to come back as the decoy.
void Stage44Manager::TapHair() {
    SetShown(hair, false);
    TapItem(0);
}

void Stage44Manager::TapBucket1() {
    SetUntouchable();
    SoundStage(31);
    Swap(bucket1, bucket2);
    Swap(buka0, buka7);
    SetShown(otsu1, true);
    StartCoroutine(OtsuStop());
}

void Stage44Manager::TapBoss() {
    SetUntouchable();
    SoundStage(3);
    SetShown(buka0, false);
    SetShown(buka7, true);
    // buka7 is moved next to the boss here, whereas the bucket path shows it at its place in the
    // scene.
    PlaceAt(buka7, 246, 86);
    Swap(boss6, boss7);
    StartCoroutine(SetStageOut2());
}

void Stage44Manager::TapDoor() {
    // Until the boss is fooled, a tap on the door has no effect and does not end the round.
    if (!doorTapOK) return;
    SetUntouchable();
    SoundStage(1);
    if (door1) door1->sprite = door2;
    Swap(buka0, buka2);
    StartCoroutine(SetStageClear());
}

// ---- drops ----

bool Stage44Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == 10 && dropObj == "drop1") {
        HairToPoint();
        return true;
    }
    return false;
}

// The decoy on its spot is no pick-up any more: tapping it must not hand out a second hair piece.
void Stage44Manager::HairToPoint() {
    SetShown(hair, true);
    // Either the object or its image may be absent, and then the step is skipped. Turning off
    // raycastTarget takes the picture out of pointer hits while it stays visible.
    if (auto* picture = hair ? hair->GetComponent<engine::Image>() : nullptr) picture->raycastTarget = false;
    PlaceAt(hair, 593, 172);
    usedHair = true;
    SoundStage(4);
}

// The decoy goes away in the same step as boss6 gives way to boss8, and from here on the door
// accepts a tap.
void Stage44Manager::BossSetting() {
    SetShown(hair, false);
    Swap(boss6, boss8);
    doorTapOK = true;
}

// ---- sequences ----

engine::Routine Stage44Manager::OtsuStop() {
    MoveTo(otsu1, -630, 63, 0.8f);
    // The move lasts 0.8 s, so otsu stands for half a second before the round ends.
    co_await engine::Wait(1.3);
    StageOut(OutType::Out1);
}

engine::Routine Stage44Manager::SetStageOut2() {
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

engine::Routine Stage44Manager::SetStageClear() {
    co_await engine::Wait(1.5);
    StageClear();
}

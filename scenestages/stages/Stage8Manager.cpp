/*
 * Runs a stage where two pick-ups merge into a third item, and where the item dropped on the event
 * spot decides the ending. Update polls for two things: both pick-ups held with no dialog open,
 * and the first tap on the left view button. Swipe then sends the pompon alone to BossStop and the
 * merged set to BossAway, which clears the stage. Tapping the cheer squad or Ota25 ends it early
 * through a short coroutine.
 */
#include "scenestages/stages/Stage8Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

// Registers references and tap handlers by name. Handlers may take an argument: the lockers get an
// int and Tap_Cheer a string, which lets one method serve several objects.
void Stage8Manager::Describe(engine::ClassBuilder<Stage8Manager>& c) {
    c.Field("buka0", &Stage8Manager::buka0)
        .Field("buka6", &Stage8Manager::buka6)
        .Field("buka7", &Stage8Manager::buka7)
        .Field("buka71", &Stage8Manager::buka71)
        .Field("buka72", &Stage8Manager::buka72)
        .Field("buka73", &Stage8Manager::buka73)
        .Field("boss1", &Stage8Manager::boss1)
        .Field("boss2", &Stage8Manager::boss2)
        .Field("gori1", &Stage8Manager::gori1)
        .Field("tools3", &Stage8Manager::tools3)
        .Field("pompon", &Stage8Manager::pompon)
        .Field("cheerA", &Stage8Manager::cheerA)
        .Field("costume", &Stage8Manager::costume)
        .Field("locker1_R", &Stage8Manager::locker1_R)
        .Field("locker1_L", &Stage8Manager::locker1_L);
    c.Method("Tap_Tools3", &Stage8Manager::Tap_Tools3)
        .Method("Tap_Pompon", &Stage8Manager::Tap_Pompon)
        .Method("Tap_Costume", &Stage8Manager::Tap_Costume)
        .Method("Tap_Locker_R", &Stage8Manager::Tap_Locker_R)
        .Method("Tap_Locker_L", &Stage8Manager::Tap_Locker_L)
        .Method("Tap_Cheer", &Stage8Manager::Tap_Cheer)
        .Method("Tap_Ota25", &Stage8Manager::Tap_Ota25);
}
ENGINE_REGISTER(Stage8Manager, StageManager::BaseStageManager, "Stage8Manager")

// ---- per frame ----

void Stage8Manager::Update() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // Waits for the second pick-up's dialog to close, so both items are in the bar when they go.
    if (getPompon && getCostume && !ui->IsOpeningItemDialog()) SyntheticCheerset();
    // Happens once: the first left tap clears checkViewChange, then trades cheerA for the costume.
    // Without the flag, a later left tap would show the costume again after it was picked up.
    if (checkViewChange && ui->LeftBtnTapped()) {
        checkViewChange = false;
        SetShown(cheerA, false);
        SetShown(costume, true);
    }
}

void Stage8Manager::SyntheticCheerset() {
    // Both flags are cleared first, or Update would merge again on the next frame.
    getPompon = false;
    getCostume = false;
    // 52 and 53 are the pompon and the costume. They leave the bar before TapItem adds the set,
    // which Swipe knows as item 97.
    if (UIManager* ui = UIManager::Instance()) ui->CloseItems({52, 53});
    TapItem(0);
}

// ---- handlers ----

void Stage8Manager::Tap_Tools3() {
    SetShown(tools3, false);
    SoundStage(11);
}

void Stage8Manager::Tap_Pompon() {
    Remove(pompon);
    TapItem(1);
    getPompon = true;
}

void Stage8Manager::Tap_Costume() {
    Remove(costume);
    TapItem(2);
    getCostume = true;
}

void Stage8Manager::Tap_Locker_R(int no) {
    // 1 hides the object and any other number shows it, so one handler serves both directions.
    SetShown(locker1_R, no != 1);
    SoundStage(11);
}

void Stage8Manager::Tap_Locker_L(int no) {
    SetShown(locker1_L, no != 1);
    SoundStage(11);
}

// Cheer "A" stands at the far end of the squad, where the gorilla comes in from the edge.
void Stage8Manager::Tap_Cheer(std::string type) {
    SetUntouchable();
    Swap(buka0, buka6);
    SoundStage(4);
    if (type == "A") {
        // Both player poses are moved because GoriStop swaps buka6 for buka7 midway; moving one
        // alone would make the player jump. The gorilla is placed while still to be shown, and
        // runs from -910 to -660, 250 units in half a second.
        PlaceAt(buka6, -543, 75);
        PlaceAt(buka7, -440, 28);
        PlaceAt(gori1, -910, 110);
        StartCoroutine(GoriStop(-660, 0.5f));
    } else {
        // Here the poses and the gorilla keep their scene positions; only the end point and the
        // longer run time differ.
        StartCoroutine(GoriStop(-360, 1));
    }
}

void Stage8Manager::Tap_Ota25() {
    SetUntouchable();
    Swap(buka0, buka73);
    SoundStage(4);
    StartCoroutine(SetStageOut());
}

// ---- drops ----

bool Stage8Manager::Swipe(int itemID, std::string dropObj) {
    // Both items go to the same spot and differ only in the outcome. The costume alone, 53,
    // matches nothing and stays in the bar.
    if (itemID == 52 && dropObj == "drop1") {
        PomponToEvent();
        return true;
    }
    if (itemID == 97 && dropObj == "drop1") {
        CheersetToEvent();
        return true;
    }
    return false;
}

void Stage8Manager::PomponToEvent() {
    SetUntouchable();
    Swap(buka0, buka71);
    SoundStage(6);
    StartCoroutine(BossStop());
}

void Stage8Manager::CheersetToEvent() {
    SetUntouchable();
    Swap(buka0, buka72);
    SoundStage(6);
    StartCoroutine(BossAway());
}

// ---- sequences ----

engine::Routine Stage8Manager::GoriStop(float endPos, float runTime) {
    co_await engine::Wait(0.5);
    Swap(buka6, buka7);
    SetShown(gori1, true);
    SoundStage(3);
    MoveX(gori1, endPos, runTime);
    // Waits exactly as long as the run, so the out comes on arrival: 1 second after the tap for
    // "A", 1.5 seconds for the others.
    co_await engine::Wait(runTime);
    StageOut(OutType::Out1);
}

engine::Routine Stage8Manager::SetStageOut() {
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

engine::Routine Stage8Manager::BossAway() {
    // The boss walks on to 100 without stopping, whereas BossStop halts him at -400.
    MoveX(boss1, 100, 3);
    co_await engine::Wait(3);
    StageClear();
}

engine::Routine Stage8Manager::BossStop() {
    MoveX(boss1, -400, 2);
    // The walk takes 2 seconds; the extra half second is a pause before boss2 and the sound. With
    // the last wait, Out3 comes after 3.5 seconds.
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out3);
}

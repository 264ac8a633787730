/*
 * Runs a stage with one win and one loss, plus a three-bubble tutorial. Tapping the bibs picks
 * them up; dropping item 20 on drop1 calls BibsToMobs, whose BossAway ends in a clear, while
 * tapping the bench starts BossStop, which ends in Out1. Both routes show boss1 and differ in
 * where it walks: to 1200 for the win, to -350 for the loss.
 */
#include "scenestages/stages/Stage33Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage33Manager::Describe(engine::ClassBuilder<Stage33Manager>& c) {
    c.Field("buka0", &Stage33Manager::buka0)
        .Field("buka2", &Stage33Manager::buka2)
        .Field("buka4", &Stage33Manager::buka4)
        .Field("buka51", &Stage33Manager::buka51)
        .Field("boss1", &Stage33Manager::boss1)
        .Field("boss2", &Stage33Manager::boss2)
        .Field("bibs", &Stage33Manager::bibs);
    c.Method("TapBibs", &Stage33Manager::TapBibs).Method("TapBench", &Stage33Manager::TapBench);
}
ENGINE_REGISTER(Stage33Manager, StageManager::BaseStageManager, "Stage33Manager")

// ---- tutorial ----

void Stage33Manager::StartTutorial() {
    tutorialStart = BeginTutorial(tutorialSteps);
}

// The second bubble follows the right view button, the third the first item in the bar. Both checks
// run in the same frame, so bibs picked up early bring the third bubble straight after the second.
void Stage33Manager::Update() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (tutorialStart && ui->RightBtnTapped()) {
        tutorialStart = false;
        tutorialStart2 = true;
        ShowTutorialStep(tutorialSteps, 1);
    }
    if (tutorialStart2 && ui->IsGetItemByIndex(0)) {
        tutorialStart2 = false;
        ShowTutorialStep(tutorialSteps, 2);
    }
}

// ---- handlers ----

void Stage33Manager::TapBibs() {
    Remove(bibs);
    TapItem(0);
}

void Stage33Manager::TapBench() {
    SetUntouchable();
    Swap(buka0, buka4);
    SetShown(boss1, true);
    StartCoroutine(BossStop());
    SoundStage(4);
}

// ---- drops ----

bool Stage33Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == 20 && dropObj == "drop1") {
        BibsToMobs();
        return true;
    }
    return false;
}

void Stage33Manager::BibsToMobs() {
    SetUntouchable();
    Swap(buka0, buka51);
    SetShown(boss1, true);
    // The walk starts from a fixed point at x -300 and keeps y at -113, so boss1 moves level all
    // the way to 1200.
    PlaceAt(boss1, -300, -113);
    StartCoroutine(BossAway());
    SoundStage(6);
}

// ---- sequences ----

engine::Routine Stage33Manager::BossAway() {
    SetShown(boss1, true);
    MoveTo(boss1, 1200, -113, 3);
    co_await engine::Wait(3);
    // buka51 is the pose that BibsToMobs swapped in, so this routine depends on having been
    // started from there.
    Swap(buka51, buka2);
    SoundStage(1);
    co_await engine::Wait(1.5);
    SoundStage(2);
    MoveTo(buka2, -453, -52, 1);
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage33Manager::BossStop() {
    MoveTo(boss1, -350, -113, 2);
    // The walk takes 2 s, leaving 0.5 s before boss2 replaces boss1; Out1 follows 3.5 s after the
    // start.
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

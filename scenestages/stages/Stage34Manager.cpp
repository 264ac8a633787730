/*
 * Runs a stage in which two dropped items prepare a trap and a tap on the bench tests it. Taps
 * hand out the shovel and the sheet, Swipe matches a dropped item to its target, and SheetToHole
 * sets usedSheet, which BossStop later reads to choose between StageClear and StageOut with Out1.
 * TapHole is a separate losing path that ends in Out2. Both endings run as coroutines, so their
 * timing lives in the waits and not in the handlers.
 */
#include "scenestages/stages/Stage34Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage34Manager::Describe(engine::ClassBuilder<Stage34Manager>& c) {
    c.Field("buka0", &Stage34Manager::buka0)
        .Field("buka2", &Stage34Manager::buka2)
        .Field("buka4", &Stage34Manager::buka4)
        .Field("buka21", &Stage34Manager::buka21)
        .Field("boss1", &Stage34Manager::boss1)
        .Field("boss2", &Stage34Manager::boss2)
        .Field("boss3", &Stage34Manager::boss3)
        .Field("boss15", &Stage34Manager::boss15)
        .Field("hole1", &Stage34Manager::hole1)
        .Field("hole2", &Stage34Manager::hole2)
        .Field("sheet", &Stage34Manager::sheet)
        .Field("shovel", &Stage34Manager::shovel)
        .Field("tools1", &Stage34Manager::tools1)
        .Field("crack", &Stage34Manager::crack);
    c.Method("TapTools", &Stage34Manager::TapTools)
        .Method("TapShovel", &Stage34Manager::TapShovel)
        .Method("TapSheet", &Stage34Manager::TapSheet)
        .Method("TapBench", &Stage34Manager::TapBench)
        .Method("TapHole", &Stage34Manager::TapHole);
}
ENGINE_REGISTER(Stage34Manager, StageManager::BaseStageManager, "Stage34Manager")

// ---- tutorial ----

void Stage34Manager::StartTutorial() {
    // Keeps whether BeginTutorial reported a start; when it returns false, Update never asks for
    // the second step.
    tutorialStart = BeginTutorial(tutorialSteps);
}

// The second bubble follows as soon as the first is closed.
void Stage34Manager::Update() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (tutorialStart && !ui->IsOpeningTutorialPanel()) {
        // Clearing the flag makes this fire once instead of on each Update while no panel is open.
        tutorialStart = false;
        ShowTutorialStep(tutorialSteps, 1);
    }
}

// ---- handlers ----

void Stage34Manager::TapTools() {
    SetShown(tools1, false);
    SoundStage(11);
}

void Stage34Manager::TapShovel() {
    Remove(shovel);
    TapItem(0);
}

void Stage34Manager::TapSheet() {
    Remove(sheet);
    TapItem(1);
}

// Starts the ending whatever has been prepared so far; the outcome is decided later, inside
// BossStop.
void Stage34Manager::TapBench() {
    SoundStage(4);
    SetUntouchable();
    Swap(buka0, buka4);
    SetShown(boss1, true);
    StartCoroutine(BossStop());
}

// The view buttons stay shown: only the block panel goes up.
void Stage34Manager::TapHole() {
    ShowBlockPanel(true);
    Swap(buka0, buka21);
    StartCoroutine(SetStageOut2());
    SoundStage(8);
}

// ---- drops ----

bool Stage34Manager::Swipe(int itemID, std::string dropObj) {
    // Item ids differ from the TapItem indexes: the shovel is TapItem(0) but arrives here as 1,
    // the sheet is TapItem(1) but arrives as 2. False means that no pair matched and nothing was
    // changed.
    if (itemID == 1 && dropObj == "drop1") {
        ShovelToCrack();
        return true;
    }
    if (itemID == 2 && dropObj == "drop2") {
        SheetToHole();
        return true;
    }
    return false;
}

void Stage34Manager::ShovelToCrack() {
    Swap(crack, hole1);
    SoundStage(7);
}

// Starts from hole1, which ShovelToCrack swaps in, so this step builds on the dig.
void Stage34Manager::SheetToHole() {
    Swap(hole1, hole2);
    usedSheet = true;
    SoundStage(9);
}

// ---- sequences ----

// Whether the boss falls in is read when he starts his charge.
engine::Routine Stage34Manager::BossStop() {
    MoveTo(boss1, 316, -138, 1.4f);
    // The wait exceeds the 1.4 given to MoveTo by 0.5, which leaves boss1 standing for a moment
    // before the swap.
    co_await engine::Wait(1.9);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(0.5);
    Swap(boss2, boss15);
    SoundStage(3);
    // Reached after waits of 1.9 and 0.5, so at 2.4. Without the sheet the charge carries on to x
    // 552 and the stage ends at 3.6; co_return keeps the winning steps below from running.
    if (!usedSheet) {
        MoveTo(boss15, 552, -7, 0.7f);
        co_await engine::Wait(1.2);
        StageOut(OutType::Out1);
        co_return;
    }
    // With the sheet the charge ends earlier, at x 357. The wait equals the move's 0.5, so boss15
    // and the covered hole give way to boss3 on arrival.
    MoveTo(boss15, 357, -40, 0.5f);
    co_await engine::Wait(0.5);
    SetShown(boss15, false);
    SetShown(hole2, false);
    SetShown(boss3, true);
    SoundStage(8);
    co_await engine::Wait(1);
    Swap(buka4, buka2);
    SoundStage(1);
    co_await engine::Wait(1.5);
    SoundStage(2);
    MoveTo(buka2, -446, 99, 1);
    // Matches the move's 1, so buka2 finishes its exit before StageClear, 6.4 after the routine
    // began.
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage34Manager::SetStageOut2() {
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

/*
 * Runs the first stage together with its short tutorial. The tutorial is armed by StartTutorial
 * and advanced by Update when the right view button is tapped. The basket tap plays BossAway and
 * clears the stage; the tool tap and the second window tap play routines ending in Out1 and Out2,
 * while the first window tap only hides an object.
 */
#include "scenestages/stages/Stage1Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage1Manager::Describe(engine::ClassBuilder<Stage1Manager>& c) {
    c.Field("boss1", &Stage1Manager::boss1)
        .Field("buka0", &Stage1Manager::buka0)
        .Field("buka2", &Stage1Manager::buka2)
        .Field("buka6", &Stage1Manager::buka6)
        .Field("buka7", &Stage1Manager::buka7)
        .Field("buka19", &Stage1Manager::buka19)
        .Field("tools3", &Stage1Manager::tools3)
        .Field("ballbasket1", &Stage1Manager::ballbasket1)
        .Field("ballbasket2", &Stage1Manager::ballbasket2)
        .Field("window1", &Stage1Manager::window1);
    c.Method("Tap_Ballbusket1", &Stage1Manager::Tap_Ballbusket1)
        .Method("Tap_Tool3", &Stage1Manager::Tap_Tool3)
        .Method("Tap_Window1", &Stage1Manager::Tap_Window1)
        .Method("Tap_Window2", &Stage1Manager::Tap_Window2);
}
ENGINE_REGISTER(Stage1Manager, StageManager::BaseStageManager, "Stage1Manager")

// ---- tutorial ----

void Stage1Manager::StartTutorial() {
    // The result of BeginTutorial decides whether Update watches for the button at all; if it is
    // false, the second step is not shown.
    tutorialStart = BeginTutorial(tutorialSteps);
}

void Stage1Manager::Update() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (tutorialStart && ui->RightBtnTapped()) {
        // Cleared before the step is shown, so further taps on the button do not show it again.
        tutorialStart = false;
        // Index 1 needs at least two entries. With a single step the tutorial just ends here,
        // since the flag is already down.
        if (tutorialSteps.size() > 1) ShowTutorialStep(tutorialSteps, 1);
    }
}

// ---- handlers ----

void Stage1Manager::Tap_Ballbusket1() {
    SetUntouchable();
    SetShown(buka0, false);
    Swap(ballbasket1, ballbasket2);
    SoundStage(11);
    StartCoroutine(BossAway());
}

void Stage1Manager::Tap_Tool3() {
    SetUntouchable();
    Swap(buka0, buka6);
    StartCoroutine(Tap_Tools3_2());
}

void Stage1Manager::Tap_Window1() {
    SetShown(window1, false);
    SoundStage(12);
}

void Stage1Manager::Tap_Window2() {
    SetUntouchable();
    Swap(buka0, buka19);
    SoundStage(1);
    StartCoroutine(Tap_Window2_2());
}

// ---- sequences ----

engine::Routine Stage1Manager::BossAway() {
    SetShown(boss1, true);
    MoveTo(boss1, 1200, -113, 3);
    // This wait equals the boss's 3 second move, so the player comes out of the basket only once
    // he has arrived at x 1200.
    co_await engine::Wait(3);
    Swap(ballbasket2, ballbasket1);
    SetShown(buka2, true);
    SoundStage(1);
    co_await engine::Wait(1.5);
    SoundStage(2);
    MoveTo(buka2, -453, -52, 1);
    // Lets buka2 finish its 1 second move before the clear, which comes 3 + 1.5 + 1 = 5.5 seconds
    // after the start.
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage1Manager::Tap_Tools3_2() {
    SoundStage(11);
    SetShown(tools3, false);
    co_await engine::Wait(1);
    // Needs buka6 in place, which Tap_Tool3 sees to before starting this routine.
    Swap(buka6, buka7);
    SoundStage(3);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage1Manager::Tap_Window2_2() {
    co_await engine::Wait(1);
    SetShown(buka19, false);
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

/*
 * Plays a stage built on two pieces of state, the direction of the hose in hoseNo and whether the
 * jet runs in waterShot. TapEventPoint turns the hose, TapSuido works the tap, and TapBench starts
 * BossStop, which reads waterShot to choose between StageClear and Out1. Opening the tap with the
 * hose at yankee A runs OutFlow and ends in Out2. In this code waterShot is true only while hoseNo
 * is 2, and the handlers depend on that.
 */
#include "scenestages/stages/Stage38Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage38Manager::Describe(engine::ClassBuilder<Stage38Manager>& c) {
    c.Field("buka0", &Stage38Manager::buka0)
        .Field("buka2", &Stage38Manager::buka2)
        .Field("buka4", &Stage38Manager::buka4)
        .Field("buka6", &Stage38Manager::buka6)
        .Field("buka7", &Stage38Manager::buka7)
        .Field("boss1", &Stage38Manager::boss1)
        .Field("boss2", &Stage38Manager::boss2)
        .Field("boss4", &Stage38Manager::boss4)
        .Field("yanA3", &Stage38Manager::yanA3)
        .Field("yanA4", &Stage38Manager::yanA4)
        .Field("hose", &Stage38Manager::hose)
        .Field("hose1", &Stage38Manager::hose1)
        .Field("hose2", &Stage38Manager::hose2)
        .Field("water1", &Stage38Manager::water1)
        .Field("water2", &Stage38Manager::water2)
        .Field("dialog1", &Stage38Manager::dialog1)
        .Field("dialog2", &Stage38Manager::dialog2);
    c.Method("TapEventPoint", &Stage38Manager::TapEventPoint)
        .Method("TapSuido", &Stage38Manager::TapSuido)
        .Method("TapBench", &Stage38Manager::TapBench);
}
ENGINE_REGISTER(Stage38Manager, StageManager::BaseStageManager, "Stage38Manager")

// The first look to the right changes what the bubbles say, once.
void Stage38Manager::Update() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // rightTapped is never reset here, so later taps on the button leave dialog2 in place.
    if (!rightTapped && ui->RightBtnTapped()) {
        rightTapped = true;
        Swap(dialog1, dialog2);
    }
}

// ---- handlers ----

// The hose cannot be turned while it sprays.
void Stage38Manager::TapEventPoint() {
    // Turning to 1 with the jet on would send the next TapSuido into its first branch, and water2
    // would never be switched off. Example: from 1, a tap here gives 2, TapSuido starts the jet,
    // taps here are ignored, and a second TapSuido frees the hose again.
    if (waterShot) return;
    SoundStage(4);
    if (hoseNo == 2) {
        // An unset hose skips the picture only; hoseNo still changes.
        if (hose) hose->sprite = hose1;
        hoseNo = 1;
    } else if (hoseNo == 1) {
        if (hose) hose->sprite = hose2;
        hoseNo = 2;
    }
}

// Aimed at yankee A the water ends the stage; aimed at the path it starts or stops the jet.
void Stage38Manager::TapSuido() {
    Swap(buka0, buka6);
    // The panel stays up until BukaMove has put buka0 back, because TapSuido and TapBench both
    // swap from buka0. In the branch for hoseNo 1 it is not lowered, since the stage ends there.
    ShowBlockPanel(true);
    if (hoseNo == 1) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowViewChangeButton(UIManager::ShowButtonType::None);
        SetShown(water1, true);
        StartCoroutine(OutFlow());
        SoundStage(15);
    } else if (hoseNo == 2 && !waterShot) {
        SetShown(water2, true);
        // Takes effect at once and not after BukaMove's wait, so the state is already right when
        // input returns.
        waterShot = true;
        StartCoroutine(BukaMove());
        SoundStage(15);
    } else if (hoseNo == 2) {
        SetShown(water2, false);
        waterShot = false;
        StartCoroutine(BukaMove());
    }
}

// Does not look at the hose or the jet; a tap with the water off is accepted and loses.
void Stage38Manager::TapBench() {
    SetUntouchable();
    Swap(buka0, buka4);
    SetShown(boss1, true);
    StartCoroutine(BossStop());
    SoundStage(4);
}

// ---- sequences ----

engine::Routine Stage38Manager::BukaMove() {
    co_await engine::Wait(1.5);
    ShowBlockPanel(false);
    Swap(buka6, buka0);
}

engine::Routine Stage38Manager::OutFlow() {
    co_await engine::Wait(2);
    SetShown(water1, false);
    SetShown(buka6, false);
    SetShown(yanA3, false);
    SetShown(buka7, true);
    SetShown(yanA4, true);
    SoundStage(3);
    co_await engine::Wait(1.5);
    StageOut(OutType::Out2);
}

// The boss walks into the jet when it runs, else he finds the player at the bench.
engine::Routine Stage38Manager::BossStop() {
    SetShown(boss1, true);
    MoveTo(boss1, 150, -13, 1.4f);
    co_await engine::Wait(1.9);
    // Checked when the boss has arrived and stood for 0.5, not when the bench is tapped. With the
    // jet on, StageClear comes at 1.9 + 0.5 + 1.5 + 1 = 4.9; without it, Out1 comes at 2.9.
    if (waterShot) {
        SetShown(water2, false);
        Swap(boss1, boss4);
        SoundStage(14);
        co_await engine::Wait(0.5);
        Swap(buka4, buka2);
        SoundStage(1);
        co_await engine::Wait(1.5);
        SoundStage(2);
        MoveTo(buka2, -570, 40, 1);
        // As long as the move, so buka2 completes its exit before StageClear.
        co_await engine::Wait(1);
        StageClear();
    } else {
        Swap(boss1, boss2);
        SoundStage(0);
        co_await engine::Wait(1);
        StageOut(OutType::Out1);
    }
}

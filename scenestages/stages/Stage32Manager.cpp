/*
 * Runs a stage won by a single tap, with a two-bubble tutorial beside it. TapStatue swaps the
 * figure's pose and starts BukaHide, which starts BossAway, which clears the stage; there is no
 * branch to an out.
 */
#include "scenestages/stages/Stage32Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

void Stage32Manager::Describe(engine::ClassBuilder<Stage32Manager>& c) {
    c.Field("buka0", &Stage32Manager::buka0)
        .Field("buka2", &Stage32Manager::buka2)
        .Field("buka3", &Stage32Manager::buka3)
        .Field("boss1", &Stage32Manager::boss1);
    c.Method("TapStatue", &Stage32Manager::TapStatue);
}
ENGINE_REGISTER(Stage32Manager, StageManager::BaseStageManager, "Stage32Manager")

// ---- tutorial ----

void Stage32Manager::StartTutorial() {
    tutorialStart = BeginTutorial(tutorialSteps);
}

// The second bubble follows the first use of the right view button.
void Stage32Manager::Update() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (tutorialStart && ui->RightBtnTapped()) {
        // Cleared before the bubble is asked for, so later presses of the button do not bring it
        // up again.
        tutorialStart = false;
        ShowTutorialStep(tutorialSteps, 1);
    }
}

// ---- handlers ----

void Stage32Manager::TapStatue() {
    SetUntouchable();
    Swap(buka0, buka3);
    StartCoroutine(BukaHide());
    SoundStage(4);
}

// ---- sequences ----

engine::Routine Stage32Manager::BukaHide() {
    co_await engine::Wait(1);
    MoveTo(buka3, 358, 207, 1);
    // Waits out the 1 s move, so that boss1 appears only when buka3 is in place.
    co_await engine::Wait(1);
    StartCoroutine(BossAway());
}

engine::Routine Stage32Manager::BossAway() {
    SetShown(boss1, true);
    MoveTo(boss1, 1200, -29, 3);
    co_await engine::Wait(3);
    Swap(buka3, buka2);
    SoundStage(1);
    co_await engine::Wait(1.5);
    SoundStage(2);
    MoveTo(buka2, -437, 198, 1);
    co_await engine::Wait(1);
    StageClear();
}

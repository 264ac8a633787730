/*
 * Shows a two-step tutorial and turns taps and drops into one of three endings. The shovel, item 1
 * on drop1, replaces the crack with the hole, which then offers two ways on: the cone, item 43 on
 * drop2, clears the stage, while tapping the hole ends in Out2. The event point needs no
 * preparation and ends in Out1. The coroutines report these results after their moves, with input
 * already locked by the handler.
 */
#include "scenestages/stages/Stage4Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage4Manager::Describe(engine::ClassBuilder<Stage4Manager>& c) {
    c.Field("buka0", &Stage4Manager::buka0)
        .Field("buka63", &Stage4Manager::buka63)
        .Field("boss1", &Stage4Manager::boss1)
        .Field("boss2", &Stage4Manager::boss2)
        .Field("gori1", &Stage4Manager::gori1)
        .Field("crack1", &Stage4Manager::crack1)
        .Field("hole3", &Stage4Manager::hole3)
        .Field("hole4", &Stage4Manager::hole4)
        .Field("shovel", &Stage4Manager::shovel)
        .Field("cone1", &Stage4Manager::cone1)
        .Field("cone2", &Stage4Manager::cone2);
    c.Method("Tap_Shovel", &Stage4Manager::Tap_Shovel)
        .Method("Tap_Cone1", &Stage4Manager::Tap_Cone1)
        .Method("Tap_EventPoint", &Stage4Manager::Tap_EventPoint)
        .Method("Tap_Hole3", &Stage4Manager::Tap_Hole3);
}
ENGINE_REGISTER(Stage4Manager, StageManager::BaseStageManager, "Stage4Manager")

// ---- tutorial ----

void Stage4Manager::StartTutorial() {
    // The result is kept because Update acts on it: if it is false, the second step is not shown
    // from there.
    tutorialStart = BeginTutorial(tutorialSteps);
}

// The second bubble follows as soon as the first is closed.
void Stage4Manager::Update() {
    UIManager* ui = UIManager::Instance();
    // Leaving here keeps tutorialStart as it is, so the check is simply made again on the next
    // update.
    if (!ui) return;
    if (tutorialStart && !ui->IsOpeningTutorialPanel()) {
        // Cleared before the step is shown, so the second bubble opens once and not again on later
        // updates when the panel is closed.
        tutorialStart = false;
        ShowTutorialStep(tutorialSteps, 1);
    }
}

// ---- handlers ----

void Stage4Manager::Tap_Shovel() {
    Remove(shovel);
    TapItem(0);
}

void Stage4Manager::Tap_Cone1() {
    Remove(cone1);
    TapItem(1);
}

void Stage4Manager::Tap_EventPoint() {
    SetUntouchable();
    Swap(buka0, buka63);
    SoundStage(4);
    StartCoroutine(Tap_EventPoint_2());
}

void Stage4Manager::Tap_Hole3() {
    SetUntouchable();
    SetShown(buka0, false);
    Swap(hole3, hole4);
    SoundStage(4);
    StartCoroutine(BossStop());
}

// ---- drops ----

bool Stage4Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == 1 && dropObj == "drop1") {
        ShovelToCrack();
        return true;
    }
    if (itemID == 43 && dropObj == "drop2") {
        ConeToHole();
        return true;
    }
    return false;
}

void Stage4Manager::ShovelToCrack() {
    // From here on hole3 is in view, the object that both Tap_Hole3 and ConeToHole take away
    // again.
    Swap(crack1, hole3);
    SoundStage(7);
}

void Stage4Manager::ConeToHole() {
    SetUntouchable();
    SetShown(buka0, false);
    SetShown(hole3, false);
    SetShown(cone2, true);
    SetShown(boss1, true);
    SoundStage(4);
    StartCoroutine(BossAway());
}

// ---- sequences ----

engine::Routine Stage4Manager::BossAway() {
    SetShown(boss1, true);
    // Only x is given, so the boss keeps his height while he walks past the cone; the clear comes
    // as the 3 s end.
    MoveX(boss1, 870, 3);
    co_await engine::Wait(3);
    StageClear();
}

engine::Routine Stage4Manager::Tap_EventPoint_2() {
    MoveX(gori1, -540, 1);
    // The gorilla's move takes 1, which leaves half a second before Out1.
    co_await engine::Wait(1.5);
    StageOut(OutType::Out1);
}

engine::Routine Stage4Manager::BossStop() {
    SetShown(boss1, true);
    // The boss is put at x -250 before he moves to 250, so his run has a fixed start. After 1.5 s
    // boss2 replaces him, and Out2 follows at 2.5 s.
    PlaceAt(boss1, -250, -88);
    MoveX(boss1, 250, 1);
    co_await engine::Wait(1.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

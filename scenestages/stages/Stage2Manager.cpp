/*
 * Runs a stage whose door opens only after an item is used, and steps a tutorial alongside it.
 * Dropping item 44 on drop1 starts ControllerToFan, which sets usedCont near its end. From then on
 * Tap_Door1 clears the stage and Tap_Hair does nothing; before that the door ignores taps and the
 * hair leads to Out1. Tapping boss6 leads to Out2. Update moves the tutorial along through four
 * flags, and the one that is set marks what it waits for.
 */
#include "scenestages/stages/Stage2Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage2Manager::Describe(engine::ClassBuilder<Stage2Manager>& c) {
    c.Field("buka0", &Stage2Manager::buka0)
        .Field("buka2", &Stage2Manager::buka2)
        .Field("buka6", &Stage2Manager::buka6)
        .Field("buka7", &Stage2Manager::buka7)
        .Field("boss6", &Stage2Manager::boss6)
        .Field("boss7", &Stage2Manager::boss7)
        .Field("boss9", &Stage2Manager::boss9)
        .Field("boss38", &Stage2Manager::boss38)
        .Field("hair", &Stage2Manager::hair)
        .Field("controller", &Stage2Manager::controller)
        .Field("door1", &Stage2Manager::door1)
        .Field("door2", &Stage2Manager::door2)
        .Field("bust1", &Stage2Manager::bust1)
        .Field("bust3", &Stage2Manager::bust3)
        .Field("fanAnim", &Stage2Manager::fanAnim);
    c.Method("Tap_Controller", &Stage2Manager::Tap_Controller)
        .Method("Tap_Door1", &Stage2Manager::Tap_Door1)
        .Method("Tap_Hair", &Stage2Manager::Tap_Hair)
        .Method("Tap_Boss6", &Stage2Manager::Tap_Boss6);
}
ENGINE_REGISTER(Stage2Manager, StageManager::BaseStageManager, "Stage2Manager")

// ---- tutorial ----

void Stage2Manager::StartTutorial() {
    tutorialStart = BeginTutorial(tutorialSteps);
}

void Stage2Manager::Step(std::size_t k) {
    if (ShowTutorialStep(tutorialSteps, k)) return;
    tutorialStart = tutorialStart2 = tutorialStart3 = tutorialStart4 = false;
}

// Step 2 follows step 1 in the same frame, so the bar's own bubble replaces the pick-up one at once.
void Stage2Manager::Update() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (tutorialStart && ui->IsGetItemByIndex(0)) {
        // The next flag is set before Step is called, because Step clears all four when the bubble
        // cannot be shown; setting it afterwards would revive a tutorial that has ended.
        tutorialStart = false;
        tutorialStart2 = true;
        Step(1);
    }
    if (tutorialStart2) {
        tutorialStart2 = false;
        tutorialStart3 = true;
        Step(2);
    }
    if (tutorialStart3 && ui->RightBtnTapped()) {
        tutorialStart3 = false;
        tutorialStart4 = true;
        Step(3);
    }
    // Waits for the left button and for item 0 to be no longer reported, so the press alone is not
    // enough while the item is still there.
    if (tutorialStart4 && ui->LeftBtnTapped() && !ui->IsGetItemByIndex(0)) {
        tutorialStart4 = false;
        Step(4);
    }
}

// ---- handlers ----

void Stage2Manager::Tap_Controller() {
    Remove(controller);
    TapItem(0);
}

void Stage2Manager::Tap_Door1() {
    if (!usedCont) return;
    SetUntouchable();
    SoundStage(1);
    Swap(door1, door2);
    Swap(buka0, buka2);
    StartCoroutine(SetStageClear());
}

void Stage2Manager::Tap_Hair() {
    if (usedCont) return;
    SetUntouchable();
    Swap(buka0, buka6);
    StartCoroutine(Tap_Hair_2());
}

void Stage2Manager::Tap_Boss6() {
    SetUntouchable();
    Swap(boss6, boss7);
    Swap(buka0, buka7);
    PlaceAt(buka7, -361, 128);
    SoundStage(3);
    StartCoroutine(Tap_Boss6_2());
}

// ---- drops ----

bool Stage2Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == 44 && dropObj == "drop1") {
        StartCoroutine(ControllerToFan());
        return true;
    }
    return false;
}

// ---- sequences ----

engine::Routine Stage2Manager::ControllerToFan() {
    // The animation is optional: without it the rest of the routine still runs and the door can
    // still be opened.
    if (fanAnim) fanAnim->Play();
    ShowBlockPanel(true);
    MoveTo(hair, -300, 330, 1);
    SoundStage(40);
    co_await engine::Wait(1);
    Swap(bust1, bust3);
    Swap(boss6, boss38);
    // Set only once the 1 s move of the hair is over. The block panel is up during that second and
    // comes down after the flag is in place.
    usedCont = true;
    ShowBlockPanel(false);
}

engine::Routine Stage2Manager::SetStageClear() {
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage2Manager::Tap_Hair_2() {
    Swap(boss6, boss9);
    MoveX(boss9, 80, 1);
    SoundStage(4);
    co_await engine::Wait(1);
    Swap(buka6, buka7);
    SoundStage(3);
    co_await engine::Wait(0.8);
    StageOut(OutType::Out1);
}

engine::Routine Stage2Manager::Tap_Boss6_2() {
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

/*
 * Runs a short stage with one way to clear it and three outs. The scene handlers block input, swap
 * the player's pose and start a coroutine that ends the stage after a delay. The tako drop skips
 * all that and ends the stage directly. No progress flags are needed, since each of these actions
 * is final.
 */
#include "scenestages/stages/Stage9Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

// Tap handlers are registered by name; ParachuteToStand is not, as it is reached through Swipe.
void Stage9Manager::Describe(engine::ClassBuilder<Stage9Manager>& c) {
    c.Field("buka0", &Stage9Manager::buka0)
        .Field("buka9", &Stage9Manager::buka9)
        .Field("buka63", &Stage9Manager::buka63)
        .Field("buka74", &Stage9Manager::buka74)
        .Field("buka75", &Stage9Manager::buka75)
        .Field("parachute", &Stage9Manager::parachute)
        .Field("tako", &Stage9Manager::tako);
    c.Method("Tap_Parachute", &Stage9Manager::Tap_Parachute)
        .Method("Tap_Tako", &Stage9Manager::Tap_Tako)
        .Method("Tap_Stand", &Stage9Manager::Tap_Stand)
        .Method("Tap_Nest", &Stage9Manager::Tap_Nest);
}
ENGINE_REGISTER(Stage9Manager, StageManager::BaseStageManager, "Stage9Manager")

void Stage9Manager::BlockInput() {
    // Nothing in this class lifts the block again, so call it only on a path that ends the stage.
    // The view buttons are hidden separately, and that step is skipped when there is no UI
    // manager.
    ShowBlockPanel(true);
    if (UIManager* ui = UIManager::Instance()) ui->ShowViewChangeButton(UIManager::ShowButtonType::None);
}

// ---- handlers ----

void Stage9Manager::Tap_Parachute() {
    Remove(parachute);
    TapItem(0);
}

void Stage9Manager::Tap_Tako() {
    Remove(tako);
    TapItem(1);
}

void Stage9Manager::Tap_Stand() {
    BlockInput();
    Swap(buka0, buka74);
    SoundStage(4);
    StartCoroutine(OutFlow());
}

void Stage9Manager::Tap_Nest() {
    BlockInput();
    Swap(buka0, buka63);
    SoundStage(4);
    StartCoroutine(SetStageOut2());
}

// ---- drops ----

bool Stage9Manager::Swipe(int itemID, std::string dropObj) {
    // 54 is the parachute and 96 the tako. Each is accepted on its own target only; any other pair
    // returns false and the item stays.
    if (itemID == 54 && dropObj == "drop1") {
        ParachuteToStand();
        return true;
    }
    if (itemID == 96 && dropObj == "drop2") {
        // The delinquent takes it badly on the spot: no pose, no sequence.
        StageOut(OutType::Out3);
        return true;
    }
    return false;
}

void Stage9Manager::ParachuteToStand() {
    // Blocking comes before the one-second wait, so a tap on the stand or the nest can't start an
    // out alongside the clear.
    BlockInput();
    Swap(buka0, buka75);
    SoundStage(4);
    StartCoroutine(SetStageClear());
}

// ---- sequences ----

engine::Routine Stage9Manager::SetStageClear() {
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage9Manager::OutFlow() {
    co_await engine::Wait(1);
    // Second stage of the pose: buka74 stands for one second, then buka9 shows for half a second
    // before Out1, 1.5 seconds in all.
    Swap(buka74, buka9);
    SoundStage(10);
    co_await engine::Wait(0.5);
    StageOut(OutType::Out1);
}

engine::Routine Stage9Manager::SetStageOut2() {
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

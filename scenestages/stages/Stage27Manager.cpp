/*
 * Runs a short stage that turns on how the nest is used. Tapping it bare-headed brings the bird
 * and a failure one second later; dropping the helmet on it hides the player and starts BossAway,
 * which ends in a clear. Both paths lock input and leave it locked.
 */
#include "scenestages/stages/Stage27Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage27Manager::Describe(engine::ClassBuilder<Stage27Manager>& c) {
    c.Field("buka0", &Stage27Manager::buka0)
        .Field("buka63", &Stage27Manager::buka63)
        .Field("boss1", &Stage27Manager::boss1)
        .Field("cardboard4_L", &Stage27Manager::cardboard4_L)
        .Field("cardboard1_L", &Stage27Manager::cardboard1_L)
        .Field("helmet", &Stage27Manager::helmet)
        .Field("nest2", &Stage27Manager::nest2)
        .Field("nest3", &Stage27Manager::nest3)
        .Field("bird", &Stage27Manager::bird);
    c.Method("Tap_Cardboard4_L", &Stage27Manager::Tap_Cardboard4_L)
        .Method("Tap_Helmet", &Stage27Manager::Tap_Helmet)
        .Method("Tap_Nest2", &Stage27Manager::Tap_Nest2);
}
ENGINE_REGISTER(Stage27Manager, StageManager::BaseStageManager, "Stage27Manager")

// ---- handlers ----

void Stage27Manager::Tap_Cardboard4_L() {
    // Swapped one way only; no handler restores cardboard4_L.
    Swap(cardboard4_L, cardboard1_L);
    SoundStage(5);
}

void Stage27Manager::Tap_Helmet() {
    Remove(helmet);
    TapItem(0);
}

// Without the helmet the bird comes down on the player.
void Stage27Manager::Tap_Nest2() {
    SetUntouchable();
    Swap(buka0, buka63);
    SetShown(bird, true);
    SoundStage(4);
    // Lasts one second, the same as the wait in Tap_Nest2_2, so the failure comes as the bird
    // arrives.
    MoveTo(bird, 284, 150, 1);
    SoundStage(34);
    StartCoroutine(Tap_Nest2_2());
}

// ---- drops ----

bool Stage27Manager::Swipe(int itemID, std::string dropObj) {
    // Both the ID and the target must match; any other drop returns false.
    if (itemID == 88 && dropObj == "drop1") {
        HelmetToNest2();
        return true;
    }
    return false;
}

// The player hides in the nest under the helmet and is seen no more until the clear.
void Stage27Manager::HelmetToNest2() {
    // Hidden rather than swapped for another pose, since nest3 takes over the picture.
    SetShown(buka0, false);
    Swap(nest2, nest3);
    SetShown(boss1, true);
    SoundStage(1);
    StartCoroutine(BossAway());
}

// ---- sequences ----

engine::Routine Stage27Manager::BossAway() {
    SetUntouchable();
    SetShown(boss1, true);
    // The walk takes 3 seconds and is covered by the two 1.5-second waits below. The bird sets off
    // halfway through, so both moves finish together just before the clear.
    MoveX(boss1, 1200, 3);
    co_await engine::Wait(1.5);
    SetShown(bird, true);
    MoveTo(bird, 284, 150, 1.5);
    SoundStage(34);
    co_await engine::Wait(1.5);
    StageClear();
}

engine::Routine Stage27Manager::Tap_Nest2_2() {
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

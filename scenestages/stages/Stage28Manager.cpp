/*
 * Runs a stage with one way to win and two ways to lose. Dropping item 90 on drop1 shows the
 * planted beans, dropping item 89 on drop2 swaps them for the tree, and tapping the tree clears
 * the stage; tapping the statue or the garden ends it with Out1 or Out2. Those three taps change
 * the picture at once, then start a routine that calls SetUntouchable, plays the timed moves and
 * reports the result.
 */
#include "scenestages/stages/Stage28Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage28Manager::Describe(engine::ClassBuilder<Stage28Manager>& c) {
    c.Field("buka0", &Stage28Manager::buka0)
        .Field("buka3", &Stage28Manager::buka3)
        .Field("buka23", &Stage28Manager::buka23)
        .Field("buka101", &Stage28Manager::buka101)
        .Field("boss1", &Stage28Manager::boss1)
        .Field("boss2", &Stage28Manager::boss2)
        .Field("otsu1", &Stage28Manager::otsu1)
        .Field("tools2", &Stage28Manager::tools2)
        .Field("beans1_L", &Stage28Manager::beans1_L)
        .Field("beans1_R", &Stage28Manager::beans1_R)
        .Field("wateringcan", &Stage28Manager::wateringcan)
        .Field("beanstree", &Stage28Manager::beanstree)
        .Field("statue1", &Stage28Manager::statue1)
        .Field("statue2", &Stage28Manager::statue2);
    // The list holds the tap handlers alone: the drop helpers are called from Swipe and the
    // routines are started by the handlers.
    c.Method("Tap_Tools1", &Stage28Manager::Tap_Tools1)
        .Method("Tap_Wateringcan", &Stage28Manager::Tap_Wateringcan)
        .Method("Tap_Beans1_L", &Stage28Manager::Tap_Beans1_L)
        .Method("Tap_Statue1", &Stage28Manager::Tap_Statue1)
        .Method("Tap_Garden", &Stage28Manager::Tap_Garden)
        .Method("Tap_Beanstree", &Stage28Manager::Tap_Beanstree);
}
ENGINE_REGISTER(Stage28Manager, StageManager::BaseStageManager, "Stage28Manager")

// ---- handlers ----

void Stage28Manager::Tap_Tools1() {
    SetShown(tools2, true);
    SoundStage(11);
}

void Stage28Manager::Tap_Wateringcan() {
    Remove(wateringcan);
    TapItem(0);
}

void Stage28Manager::Tap_Beans1_L() {
    Remove(beans1_L);
    // The argument is 1 here and 0 for the watering can, a separate numbering from the item IDs 89
    // and 90 that Swipe compares.
    TapItem(1);
}

void Stage28Manager::Tap_Statue1() {
    SetShown(buka0, false);
    SetShown(buka3, true);
    SoundStage(4);
    StartCoroutine(Tap_Statue1_2());
}

void Stage28Manager::Tap_Garden() {
    SetShown(buka0, false);
    SetShown(buka23, true);
    SoundStage(4);
    StartCoroutine(OtsuStop());
}

void Stage28Manager::Tap_Beanstree() {
    SetShown(buka0, false);
    SetShown(buka101, true);
    SoundStage(2);
    StartCoroutine(Tao_Beanstree_2());
}

// ---- drops ----

bool Stage28Manager::Swipe(int itemID, std::string dropObj) {
    // Each item fits one drop area: item 89 on drop1 matches neither test and falls through to
    // false with nothing changed.
    if (itemID == 89 && dropObj == "drop2") {
        WateringcanToBeans1_R();
        return true;
    }
    if (itemID == 90 && dropObj == "drop1") {
        Beans1_LToGarden();
        return true;
    }
    return false;
}

// The water grows whatever stands on the planted-beans area; the scene offers it only once they are in.
void Stage28Manager::WateringcanToBeans1_R() {
    Swap(beans1_R, beanstree);
    SoundStage(18);
}

void Stage28Manager::Beans1_LToGarden() {
    SetShown(beans1_R, true);
    SoundStage(4);
}

// ---- sequences ----

engine::Routine Stage28Manager::Tao_Beanstree_2() {
    SetUntouchable();
    // The climb lasts 1.5 s and the wait 2 s, so the figure rests for half a second before the
    // stage clears.
    MoveY(buka101, 720, 1.5);
    co_await engine::Wait(2);
    StageClear();
}

engine::Routine Stage28Manager::Tap_Statue1_2() {
    SetUntouchable();
    MoveX(buka3, -230, 1);
    co_await engine::Wait(1);
    MoveX(boss1, -270, 1.5);
    // The slide of boss1 takes 1.5 s, so the statue changes while it is still moving. The further
    // 1.2 s bring the total to 2.0 s, and boss1 has stood still for 0.5 s when boss2 replaces it.
    co_await engine::Wait(0.8);
    Swap(statue1, statue2);
    SoundStage(10);
    co_await engine::Wait(1.2);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage28Manager::OtsuStop() {
    SetUntouchable();
    SetShown(otsu1, true);
    MoveX(otsu1, 170, 1);
    co_await engine::Wait(1.5);
    StageOut(OutType::Out2);
}

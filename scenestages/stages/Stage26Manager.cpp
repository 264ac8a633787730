/*
 * Runs a cooking puzzle in which two ingredients, dropped in either order, produce a third item
 * that opens the way out. Swipe sends each ingredient to a handler that sets its flag, and the
 * second one calls CurryFix, whose routine gives the finished curry. Dropping the curry on the
 * rice starts CurryToRice_2, which sets usedCurry at its end, and Tap_Door1 does nothing until
 * then. Tapping the boss or the pot instead leads to one of two failures after a second.
 */
#include "scenestages/stages/Stage26Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"

using StageManager::OutType;

void Stage26Manager::Describe(engine::ClassBuilder<Stage26Manager>& c) {
    // The three used flags are not registered and start false from the header.
    c.Field("buka0", &Stage26Manager::buka0)
        .Field("buka6", &Stage26Manager::buka6)
        .Field("buka7", &Stage26Manager::buka7)
        .Field("buka85", &Stage26Manager::buka85)
        .Field("boss6", &Stage26Manager::boss6)
        .Field("boss7", &Stage26Manager::boss7)
        .Field("boss48", &Stage26Manager::boss48)
        .Field("boss49", &Stage26Manager::boss49)
        .Field("girlA", &Stage26Manager::girlA)
        .Field("girlA2", &Stage26Manager::girlA2)
        .Field("girlA3", &Stage26Manager::girlA3)
        .Field("carrot", &Stage26Manager::carrot)
        .Field("potato", &Stage26Manager::potato)
        .Field("pot", &Stage26Manager::pot)
        .Field("pot2", &Stage26Manager::pot2)
        .Field("rice", &Stage26Manager::rice)
        .Field("curryrice", &Stage26Manager::curryrice)
        .Field("door2", &Stage26Manager::door2);
    c.Method("Tap_Carrot", &Stage26Manager::Tap_Carrot)
        .Method("Tap_Potato", &Stage26Manager::Tap_Potato)
        .Method("Tap_Boss6", &Stage26Manager::Tap_Boss6)
        .Method("Tap_Pot", &Stage26Manager::Tap_Pot)
        .Method("Tap_Door1", &Stage26Manager::Tap_Door1);
}
ENGINE_REGISTER(Stage26Manager, StageManager::BaseStageManager, "Stage26Manager")

// ---- handlers ----

void Stage26Manager::Tap_Carrot() {
    Remove(carrot);
    TapItem(0);
}

void Stage26Manager::Tap_Potato() {
    Remove(potato);
    TapItem(1);
}

void Stage26Manager::Tap_Boss6() {
    // Stays in force to the end, since Tap_Boss6_2 closes the stage.
    SetUntouchable();
    Swap(boss6, boss7);
    Swap(buka0, buka7);
    SoundStage(3);
    StartCoroutine(Tap_Boss6_2());
}

void Stage26Manager::Tap_Pot() {
    SetUntouchable();
    Swap(girlA, girlA3);
    Swap(buka0, buka6);
    SoundStage(3);
    StartCoroutine(Tap_Pot_2());
}

// The door is watched until the boss has eaten.
void Stage26Manager::Tap_Door1() {
    // Returns before locking input or playing a sound, so an early tap has no effect at all.
    if (!usedCurry) return;
    SetUntouchable();
    SetShown(door2, true);
    Swap(buka0, buka85);
    SoundStage(1);
    StartCoroutine(SetStageClear());
}

// ---- drops ----

bool Stage26Manager::Swipe(int itemID, std::string dropObj) {
    // IDs 86 and 85 share drop1 and may come in any order; 87 is accepted only on drop2.
    if (itemID == 87 && dropObj == "drop2") {
        CurryToRice();
        return true;
    }
    if (itemID == 86 && dropObj == "drop1") {
        PotatoToPot();
        return true;
    }
    if (itemID == 85 && dropObj == "drop1") {
        CarrotToPot();
        return true;
    }
    return false;
}

void Stage26Manager::CurryToRice() {
    Swap(rice, curryrice);
    // boss48 must be on screen before CurryToRice_2 moves it and swaps it for boss49.
    Swap(boss6, boss48);
    SoundStage(4);
    StartCoroutine(CurryToRice_2());
}

void Stage26Manager::PotatoToPot() {
    // The flag is set before the other is tested. Potato first leaves usedCarrot false and nothing
    // more happens; the carrot then finds usedPotato true and calls CurryFix.
    usedPotato = true;
    SoundStage(4);
    if (usedCarrot) CurryFix();
}

void Stage26Manager::CarrotToPot() {
    usedCarrot = true;
    SoundStage(4);
    if (usedPotato) CurryFix();
}

// The second vegetable finishes the curry.
void Stage26Manager::CurryFix() {
    // Blocks input until Tap_Pot2 lowers the panel, so the pot cannot be tapped during the second
    // before the curry is handed over.
    ShowBlockPanel(true);
    Swap(pot, pot2);
    Swap(girlA, girlA2);
    // Goes straight to the audio manager, as this is a RESULT sound and not one of the stage
    // sounds played by SoundStage.
    hv::AudioManager::Instance()->SoundSE(hv::AudioManager::SoundType::RESULT, 0);
    StartCoroutine(Tap_Pot2());
}

// ---- sequences ----

engine::Routine Stage26Manager::Tap_Pot2() {
    co_await engine::Wait(1);
    ShowBlockPanel(false);
    // Index 2 follows the carrot's 0 and the potato's 1. Nothing is removed first, as the curry
    // has no pickup object of its own.
    TapItem(2);
}

engine::Routine Stage26Manager::CurryToRice_2() {
    ShowBlockPanel(true);
    MoveY(boss48, 100, 1);
    co_await engine::Wait(1);
    Swap(boss48, boss49);
    SoundStage(10);
    // Set after the one-second move and the change to boss49, so the door stays shut while the
    // boss is still busy. The panel is lowered last.
    usedCurry = true;
    ShowBlockPanel(false);
}

engine::Routine Stage26Manager::SetStageClear() {
    // Leaves the open door and buka85 on screen for a second before the clear.
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage26Manager::Tap_Boss6_2() {
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage26Manager::Tap_Pot_2() {
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

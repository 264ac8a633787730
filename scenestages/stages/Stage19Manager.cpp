/*
 * Runs a chain of item trades that finally opens the way to a door. Swipe maps four item and
 * target pairs to a new item or to a hand-over, and the hand-overs change the characters' pictures
 * under a block panel before play goes on. Tapping the door clears the stage after a second, while
 * tapping either character directly loses with Out1 or Out2. Progress is held in the scene objects
 * and items, not in flags.
 */
#include "scenestages/stages/Stage19Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"

using StageManager::OutType;

void Stage19Manager::Describe(engine::ClassBuilder<Stage19Manager>& c) {
    c.Field("buka0", &Stage19Manager::buka0)
        .Field("buka85", &Stage19Manager::buka85)
        .Field("buka86", &Stage19Manager::buka86)
        .Field("hyakuyen", &Stage19Manager::hyakuyen)
        .Field("arab", &Stage19Manager::arab)
        .Field("arab2", &Stage19Manager::arab2)
        .Field("arab3", &Stage19Manager::arab3)
        .Field("ossan4", &Stage19Manager::ossan4)
        .Field("ossan5", &Stage19Manager::ossan5)
        .Field("ossan6", &Stage19Manager::ossan6)
        .Field("door2", &Stage19Manager::door2);
    c.Method("Tap_100yen", &Stage19Manager::Tap_100yen)
        .Method("Tap_Door2", &Stage19Manager::Tap_Door2)
        .Method("Tap_Arab", &Stage19Manager::Tap_Arab)
        .Method("Tap_Ossan4", &Stage19Manager::Tap_Ossan4);
}
ENGINE_REGISTER(Stage19Manager, StageManager::BaseStageManager, "Stage19Manager")

namespace {
// The two accepted hand-overs use this RESULT sound group, whereas the taps go through SoundStage.
void SoundResult(int index) {
    hv::AudioManager::Instance()->SoundSE(hv::AudioManager::SoundType::RESULT, index);
}
}  // namespace

// ---- handlers ----

void Stage19Manager::Tap_100yen() {
    Remove(hyakuyen);
    TapItem(0);
}

// The door can be tapped only once the old man has moved aside: it shows with him.
void Stage19Manager::Tap_Door2() {
    SetUntouchable();
    Swap(buka0, buka85);
    SoundStage(1);
    StartCoroutine(SetStageClear());
}

void Stage19Manager::Tap_Arab() {
    SetUntouchable();
    SetShown(arab, false);
    // The player and the character are both hidden because the single object arab3 replaces the
    // pair.
    SetShown(buka0, false);
    SetShown(arab3, true);
    SoundStage(4);
    StartCoroutine(Tap_Arab_2());
}

void Stage19Manager::Tap_Ossan4() {
    SetUntouchable();
    Swap(ossan4, ossan6);
    Swap(buka0, buka86);
    SoundStage(37);
    StartCoroutine(Tap_Ossan_2());
}

// ---- drops ----

bool Stage19Manager::Swipe(int itemID, std::string dropObj) {
    // "drop1" serves two steps of the chain: item 36 yields TapItem(1) and item 72 yields
    // TapItem(2). The id alone tells them apart, so the order of these tests does not matter.
    if (itemID == 36 && dropObj == "drop1") {
        TapItem(1);
        return true;
    }
    if (itemID == 70 && dropObj == "drop2") {
        CanToArab();
        return true;
    }
    if (itemID == 72 && dropObj == "drop1") {
        TapItem(2);
        return true;
    }
    if (itemID == 71 && dropObj == "drop3") {
        Can2ToOssan4();
        return true;
    }
    return false;
}

void Stage19Manager::CanToArab() {
    // Play continues after a hand-over, so a panel is raised that the routine takes down again. A
    // return added between the two would leave it up.
    ShowBlockPanel(true);
    Swap(arab, arab2);
    SoundResult(0);
    StartCoroutine(CanToArab_2());
}

void Stage19Manager::Can2ToOssan4() {
    ShowBlockPanel(true);
    Swap(ossan4, ossan5);
    SetShown(door2, true);
    SoundResult(0);
    // The move lasts 1 second, the same as the wait in CanToOssan4_2, so the panel comes down when
    // he has reached his place.
    MoveX(ossan5, 320, 1);
    StartCoroutine(CanToOssan4_2());
}

// ---- sequences ----

engine::Routine Stage19Manager::CanToArab_2() {
    co_await engine::Wait(1);
    // The reward is handed over while the panel is still up, after arab2 has been visible for a
    // second.
    TapItem(3);
    ShowBlockPanel(false);
}

engine::Routine Stage19Manager::CanToOssan4_2() {
    co_await engine::Wait(1);
    ShowBlockPanel(false);
}

engine::Routine Stage19Manager::SetStageClear() {
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage19Manager::Tap_Arab_2() {
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage19Manager::Tap_Ossan_2() {
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

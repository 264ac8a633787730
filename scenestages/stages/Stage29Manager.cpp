/*
 * Decides a stage by one flag. Tap_Switch shows the podium and sets tapSwitch, and Tap_Eventpoint2
 * reads it: when set, BossAway runs to a clear, otherwise BossStop runs to Out1. The tassel is
 * picked up by a tap and dropped on drop1 to hide the curtain, while opening boxes has no effect
 * on which ending is chosen.
 */
#include "scenestages/stages/Stage29Manager.h"

#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage29Manager::Describe(engine::ClassBuilder<Stage29Manager>& c) {
    c.Field("buka0", &Stage29Manager::buka0)
        .Field("buka102", &Stage29Manager::buka102)
        .Field("buka103", &Stage29Manager::buka103)
        .Field("boss1", &Stage29Manager::boss1)
        .Field("boss2", &Stage29Manager::boss2)
        .Field("tassel", &Stage29Manager::tassel)
        .Field("curtain", &Stage29Manager::curtain)
        .Field("podium2", &Stage29Manager::podium2)
        .Field("cardboard1", &Stage29Manager::cardboard1);
    c.Method("Tap_Cardboard", &Stage29Manager::Tap_Cardboard)
        .Method("Tap_Tassel", &Stage29Manager::Tap_Tassel)
        .Method("Tap_Switch", &Stage29Manager::Tap_Switch)
        .Method("Tap_Eventpoint2", &Stage29Manager::Tap_Eventpoint2);
}
ENGINE_REGISTER(Stage29Manager, StageManager::BaseStageManager, "Stage29Manager")

// ---- handlers ----

// Each box opens once. A box number the scene does not hold is a scene fault: logged, nothing opens.
void Stage29Manager::Tap_Cardboard(int no) {
    // The sign is tested before the cast to an unsigned type. With three boxes, 0 to 2 pass and 3
    // is refused.
    if (no < 0 || static_cast<std::size_t>(no) >= cardboard1.size()) {
        engine::Log::Error("Stage29Manager: cardboard1 holds " + std::to_string(cardboard1.size()) +
                           " boxes, no box " + std::to_string(no));
        return;
    }
    const auto& box = cardboard1[static_cast<std::size_t>(no)];
    // The ref is tested before activeSelf is called on it. A box already shown returns here, so a
    // second tap makes no sound.
    if (box && box->activeSelf()) return;
    SetShown(box, true);
    SoundStage(5);
}

void Stage29Manager::Tap_Tassel() {
    Remove(tassel);
    TapItem(0);
}

void Stage29Manager::Tap_Switch() {
    // A second tap does nothing, since the flag stays set once the podium is up.
    if (tapSwitch) return;
    SetShown(podium2, true);
    tapSwitch = true;
    SoundStage(41);
}

void Stage29Manager::Tap_Eventpoint2() {
    SetShown(buka0, false);
    if (tapSwitch) {
        SetShown(buka103, true);
        SoundStage(1);
        StartCoroutine(BossAway());
    } else {
        SetShown(buka102, true);
        SoundStage(1);
        StartCoroutine(BossStop());
    }
}

// ---- drops ----

bool Stage29Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == 91 && dropObj == "drop1") {
        TasselToEventpoint();
        return true;
    }
    return false;
}

void Stage29Manager::TasselToEventpoint() {
    SetShown(curtain, false);
    SoundStage(9);
}

// ---- sequences ----

engine::Routine Stage29Manager::BossAway() {
    SetUntouchable();
    co_await engine::Wait(1);
    // Podium and figure go together after 1 s, before boss1 appears. Its slide and the wait are
    // both 3 s, so the clear comes 4 s after the start.
    SetShown(podium2, false);
    SetShown(buka103, false);
    SetShown(boss1, true);
    SoundStage(5);
    MoveX(boss1, 1150, 3);
    co_await engine::Wait(3);
    StageClear();
}

engine::Routine Stage29Manager::BossStop() {
    SetUntouchable();
    SetShown(boss1, true);
    MoveX(boss1, 150, 1);
    co_await engine::Wait(1.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

/*
 * Lets the player cut posters for items and ends according to what reaches the stand: item 56 on
 * drop1 clears the stage, item 95 there gives Out2, and tapping the stand gives Out1. Each of
 * these three blocks the input, swaps buka0 for another picture and starts a routine that moves a
 * figure, waits and calls the ending. Taking the scissors and cutting the posters leave the play
 * open.
 */
#include "scenestages/stages/Stage10Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage10Manager::Describe(engine::ClassBuilder<Stage10Manager>& c) {
    c.Field("buka0", &Stage10Manager::buka0)
        .Field("buka5", &Stage10Manager::buka5)
        .Field("buka76", &Stage10Manager::buka76)
        .Field("buka106", &Stage10Manager::buka106)
        .Field("boss1", &Stage10Manager::boss1)
        .Field("boss2", &Stage10Manager::boss2)
        .Field("girls", &Stage10Manager::girls)
        .Field("okama4", &Stage10Manager::okama4)
        .Field("poster", &Stage10Manager::poster)
        .Field("poster2", &Stage10Manager::poster2)
        .Field("scissors", &Stage10Manager::scissors);
    c.Method("Tap_Scissors", &Stage10Manager::Tap_Scissors).Method("Tap_Stand", &Stage10Manager::Tap_Stand);
}
ENGINE_REGISTER(Stage10Manager, StageManager::BaseStageManager, "Stage10Manager")

// ---- handlers ----

void Stage10Manager::Tap_Scissors() {
    Remove(scissors);
    // The scissors are position 0 of the row's pick-up list and the two posters use 1 and 2, so
    // the row must keep that order.
    TapItem(0);
}

void Stage10Manager::Tap_Stand() {
    // Blocked before the routine starts, because the ending comes only 2.5 seconds later and
    // another tap or drop could start a second sequence until then.
    SetUntouchable();
    Swap(buka0, buka5);
    SoundStage(4);
    StartCoroutine(BossStop());
}

// ---- drops ----

bool Stage10Manager::Swipe(int itemID, std::string dropObj) {
    // Cutting never uses the scissors up: they stay in the bar for the other poster.
    if (itemID == 57 && dropObj == "drop2") {
        ScissorsToPoster("man");
        return false;
    }
    if (itemID == 57 && dropObj == "drop3") {
        ScissorsToPoster("okama");
        return false;
    }
    if (itemID == 56 && dropObj == "drop1") {
        MaskToStand();
        return true;
    }
    if (itemID == 95 && dropObj == "drop1") {
        Mask2ToStand();
        return true;
    }
    // Any other pairing, such as item 56 on drop2, leaves the item in the bar.
    return false;
}

// A poster gives its mask once: a poster already cut out is gone and gives nothing more.
void Stage10Manager::ScissorsToPoster(std::string posterType) {
    if (posterType == "man") {
        // The reference doubles as the record of the cut, so it must be assigned in the scene for
        // the first cut to give anything.
        if (!poster) return;
        Remove(poster);
        TapItem(1);
    } else if (posterType == "okama") {
        if (!poster2) return;
        Remove(poster2);
        TapItem(2);
    }
}

void Stage10Manager::MaskToStand() {
    SetUntouchable();
    Swap(buka0, buka76);
    SetShown(girls, true);
    // Played at once, in addition to the row's clear sound that StageClear plays three seconds
    // later.
    hv::AudioManager::Instance()->SoundSE(hv::AudioManager::SoundType::RESULT, 0);
    StartCoroutine(BossAway());
}

void Stage10Manager::Mask2ToStand() {
    SetUntouchable();
    Swap(buka0, buka106);
    SetShown(okama4, true);
    SoundStage(4);
    StartCoroutine(OkamaMove());
}

// ---- sequences ----

engine::Routine Stage10Manager::BossAway() {
    MoveX(boss1, 500, 3);
    // As long as the move, so the clear comes when boss1 arrives at x = 500.
    co_await engine::Wait(3);
    StageClear();
}

engine::Routine Stage10Manager::OkamaMove() {
    MoveX(okama4, -300, 1);
    // Half a second longer than the move, so okama4 is seen standing before the out picture
    // appears.
    co_await engine::Wait(1.5);
    StageOut(OutType::Out2);
}

engine::Routine Stage10Manager::BossStop() {
    MoveX(boss1, -500, 1);
    co_await engine::Wait(1.5);
    // boss1 has been still for half a second by now, its move taking 1 of the 1.5 seconds; boss2
    // then gets one second on screen before the ending.
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

/*
 * Runs a stage whose window has two uses: item 93 dropped there wins, and climbing out by the rope
 * loses with Out2. Swipe routes three item and target pairs, and the rope drop sets usedRope,
 * which Tap_Window2 tests. Tapping ossan7 or the door loses with Out1 through separate routines.
 * Handlers place the first picture, and the routines then play the remaining pictures and sounds.
 */
#include "scenestages/stages/Stage20Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage20Manager::Describe(engine::ClassBuilder<Stage20Manager>& c) {
    c.Field("buka0", &Stage20Manager::buka0)
        .Field("buka3", &Stage20Manager::buka3)
        .Field("buka6", &Stage20Manager::buka6)
        .Field("buka7", &Stage20Manager::buka7)
        .Field("buka19", &Stage20Manager::buka19)
        .Field("buka88", &Stage20Manager::buka88)
        .Field("boss1", &Stage20Manager::boss1)
        .Field("boss2", &Stage20Manager::boss2)
        .Field("ossan", &Stage20Manager::ossan)
        .Field("ossan7", &Stage20Manager::ossan7)
        .Field("window2", &Stage20Manager::window2)
        .Field("rope3", &Stage20Manager::rope3)
        .Field("rope4", &Stage20Manager::rope4)
        .Field("rope5", &Stage20Manager::rope5)
        .Field("dorayaki", &Stage20Manager::dorayaki)
        .Field("door2", &Stage20Manager::door2)
        .Field("dialog", &Stage20Manager::dialog);
    c.Method("Tap_Window1", &Stage20Manager::Tap_Window1)
        .Method("Tap_Rope3", &Stage20Manager::Tap_Rope3)
        .Method("Tap_Dorayaki", &Stage20Manager::Tap_Dorayaki)
        .Method("Tap_Ossan7", &Stage20Manager::Tap_Ossan7)
        .Method("Tap_Door1", &Stage20Manager::Tap_Door1)
        .Method("Tap_Window2", &Stage20Manager::Tap_Window2);
}
ENGINE_REGISTER(Stage20Manager, StageManager::BaseStageManager, "Stage20Manager")

// ---- handlers ----

void Stage20Manager::Tap_Window1() {
    SetShown(window2, true);
    SoundStage(12);
}

void Stage20Manager::Tap_Rope3() {
    Remove(rope3);
    TapItem(0);
}

void Stage20Manager::Tap_Dorayaki() {
    Remove(dorayaki);
    TapItem(1);
}

void Stage20Manager::Tap_Ossan7() {
    SetShown(dialog, false);
    Swap(buka0, buka3);
    StartCoroutine(BossStop());
}

void Stage20Manager::Tap_Door1() {
    Swap(buka0, buka6);
    StartCoroutine(Tap_Door1_2());
}

// The open window leads out only once the rope is tied there.
void Stage20Manager::Tap_Window2() {
    // A tap before the rope is tied has no effect at all, not even a sound, and the stage goes on.
    if (!usedRope) return;
    Swap(buka0, buka19);
    StartCoroutine(Tap_Window2_2());
}

// ---- drops ----

bool Stage20Manager::Swipe(int itemID, std::string dropObj) {
    // Trading applies only to item 73 on "drop1", which swaps ossan7 away, so the object whose tap
    // summons the boss is replaced.
    if (itemID == 73 && dropObj == "drop1") {
        DorayakiToOssan7();
        return true;
    }
    if (itemID == 32 && dropObj == "drop2") {
        Rope3ToWindow2();
        return true;
    }
    // Shares "drop2" with the rope and does not look at usedRope, so this way out works whether or
    // not the rope has been tied.
    if (itemID == 93 && dropObj == "drop2") {
        TakecopterToWindow2();
        return true;
    }
    return false;
}

void Stage20Manager::DorayakiToOssan7() {
    Swap(ossan7, ossan);
    TapItem(2);
}

void Stage20Manager::Rope3ToWindow2() {
    SetShown(rope4, true);
    // Nothing lowers this again, so Tap_Window2 stays active for the rest of the stage.
    usedRope = true;
    SoundStage(19);
}

void Stage20Manager::TakecopterToWindow2() {
    // Blocks input in the handler, because SetStageClear only waits a second and then clears.
    SetUntouchable();
    Swap(buka0, buka88);
    SoundStage(40);
    StartCoroutine(SetStageClear());
}

// ---- sequences ----

engine::Routine Stage20Manager::BossStop() {
    SetUntouchable();
    SetShown(boss1, true);
    MoveX(buka3, 272, 0.5f);
    // The player's half-second move ends before the boss starts walking, so the two movements
    // follow one another.
    co_await engine::Wait(0.5);
    MoveX(boss1, 250, 2);
    // His walk takes 2 seconds, leaving half a second before the surprise. In total 0.5 + 2.5 + 1
    // = 4 seconds pass before Out1.
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage20Manager::Tap_Door1_2() {
    SetUntouchable();
    co_await engine::Wait(0.5);
    SetShown(door2, true);
    SoundStage(12);
    // The door stays open for 0.8 seconds before buka6 reacts; the swap relies on Tap_Door1 having
    // put buka6 in place.
    co_await engine::Wait(0.8);
    Swap(buka6, buka7);
    SoundStage(3);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage20Manager::Tap_Window2_2() {
    SetUntouchable();
    co_await engine::Wait(1);
    SetShown(buka19, false);
    co_await engine::Wait(1);
    // rope4 is on show here because only Rope3ToWindow2 sets usedRope, and it shows rope4 in the
    // same call. The player is hidden a second earlier, so the rope changes after he has gone.
    Swap(rope4, rope5);
    SoundStage(26);
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

engine::Routine Stage20Manager::SetStageClear() {
    co_await engine::Wait(1);
    StageClear();
}

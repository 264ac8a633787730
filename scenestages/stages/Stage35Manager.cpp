/*
 * Plays a stage with one winning drop and two ways to lose. Taps open cans and lockers and collect
 * items, and Swipe turns a dropped item into either a cleared obstacle or the winning sequence.
 * Two flags link the parts: BananaToMan_2 sets usedBanana, which TapStand requires, and TapTabaco
 * sets getTabaco, which Update acts on. The three ending routines start after SetUntouchable,
 * while the banana scene raises the block panel and lowers it again, because play goes on after
 * it.
 */
#include "scenestages/stages/Stage35Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage35Manager::Describe(engine::ClassBuilder<Stage35Manager>& c) {
    c.Field("buka0", &Stage35Manager::buka0)
        .Field("buka2", &Stage35Manager::buka2)
        .Field("buka3", &Stage35Manager::buka3)
        .Field("buka7", &Stage35Manager::buka7)
        .Field("buka57", &Stage35Manager::buka57)
        .Field("boss1", &Stage35Manager::boss1)
        .Field("boss2", &Stage35Manager::boss2)
        .Field("man1", &Stage35Manager::man1)
        .Field("man2", &Stage35Manager::man2)
        .Field("gori1", &Stage35Manager::gori1)
        .Field("banana", &Stage35Manager::banana)
        .Field("tabaco", &Stage35Manager::tabaco)
        .Field("trash3_R", &Stage35Manager::trash3_R)
        .Field("trash4_R", &Stage35Manager::trash4_R)
        .Field("trash3_L", &Stage35Manager::trash3_L)
        .Field("trash4_L", &Stage35Manager::trash4_L)
        .Field("locker1_R", &Stage35Manager::locker1_R)
        .Field("locker1_L", &Stage35Manager::locker1_L)
        .Field("chair2", &Stage35Manager::chair2);
    c.Method("TapTrash", &Stage35Manager::TapTrash)
        .Method("TapLocker1", &Stage35Manager::TapLocker1)
        .Method("TapLocker2", &Stage35Manager::TapLocker2)
        .Method("TapBanana", &Stage35Manager::TapBanana)
        .Method("TapTabaco", &Stage35Manager::TapTabaco)
        .Method("TapChair", &Stage35Manager::TapChair)
        .Method("TapStand", &Stage35Manager::TapStand);
}
ENGINE_REGISTER(Stage35Manager, StageManager::BaseStageManager, "Stage35Manager")

// The gorilla comes once the cigarettes' item dialog is closed.
void Stage35Manager::Update() {
    UIManager* ui = UIManager::Instance();
    // Without a UIManager the check is skipped, but getTabaco stays set, so a later Update still
    // picks it up.
    if (!ui) return;
    if (getTabaco && !ui->IsOpeningItemDialog()) {
        SetUntouchable();
        SetShown(gori1, true);
        Swap(buka0, buka7);
        StartCoroutine(GoriStop());
        // Makes the block a one-shot; left set, it would start another GoriStop on the next
        // Update.
        getTabaco = false;
    }
}

// ---- handlers ----

// Only the right trash can hides the banana.
void Stage35Manager::TapTrash(std::string RL) {
    SoundStage(10);
    // Any value other than "R" is taken as the left can.
    if (RL == "R") {
        Swap(trash3_R, trash4_R);
        SetShown(banana, true);
    } else {
        Swap(trash3_L, trash4_L);
    }
}

// Opens a locker by hiding its door object. TapLocker2 is the reverse and shows the same object
// again, so both must choose the side by the same test.
void Stage35Manager::TapLocker1(std::string RL) {
    SoundStage(11);
    SetShown(RL == "R" ? locker1_R : locker1_L, false);
}

void Stage35Manager::TapLocker2(std::string RL) {
    SoundStage(11);
    SetShown(RL == "R" ? locker1_R : locker1_L, true);
}

void Stage35Manager::TapBanana() {
    Remove(banana);
    TapItem(0);
}

void Stage35Manager::TapTabaco() {
    Remove(tabaco);
    TapItem(1);
    // Only marks the pickup. The gorilla has to wait for the dialog, so the scene itself starts in
    // Update.
    getTabaco = true;
}

// Hides the chair instead of calling Remove as the other pickups do, because ChairToStand places
// and shows this same object again.
void Stage35Manager::TapChair() {
    SetShown(chair2, false);
    TapItem(2);
}

// Without the chair the player is seen on the stand.
void Stage35Manager::TapStand() {
    // Taps on the stand do nothing until the man is gone.
    if (!usedBanana) return;
    SetUntouchable();
    Swap(buka0, buka3);
    SetShown(boss1, true);
    StartCoroutine(BossStop());
    SoundStage(4);
}

// ---- drops ----

bool Stage35Manager::Swipe(int itemID, std::string dropObj) {
    // The ids are not the TapItem indexes: the chair is picked up as TapItem(2) and dropped as 40,
    // the banana as TapItem(0) and dropped as 3.
    if (itemID == 40 && dropObj == "drop2") {
        ChairToStand();
        return true;
    }
    if (itemID == 3 && dropObj == "drop1") {
        BananaToMan();
        return true;
    }
    return false;
}

// The winning move. The chair is placed before it is shown, so it appears at the stand and not at
// the spot where it was picked up.
void Stage35Manager::ChairToStand() {
    SetUntouchable();
    SetShown(buka0, false);
    PlaceAt(chair2, 372, 64);
    SetShown(chair2, true);
    SetShown(buka57, true);
    SetShown(boss1, true);
    StartCoroutine(BossAway());
    SoundStage(4);
}

// Holds input with the block panel only for the length of the scene; BananaToMan_2 lowers it
// again.
void Stage35Manager::BananaToMan() {
    ShowBlockPanel(true);
    Swap(man1, man2);
    StartCoroutine(BananaToMan_2());
    SoundStage(4);
}

// ---- sequences ----

engine::Routine Stage35Manager::BananaToMan_2() {
    co_await engine::Wait(1);
    SetShown(man2, false);
    ShowBlockPanel(false);
    // Set after man2 is hidden, so TapStand starts to work only once the stand is free.
    usedBanana = true;
}

engine::Routine Stage35Manager::BossStop() {
    // Sets the start point, so the walk covers 1000 in x, from -673 to 327, wherever boss1 stood
    // before. BossAway does not do this and moves him on from his current position.
    PlaceAt(boss1, -673, -180);
    MoveTo(boss1, 327, -188, 2);
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage35Manager::BossAway() {
    MoveTo(boss1, 1200, -188, 3);
    // Equals the move's 3, so the player leaves the hiding pose only after the boss has reached x
    // 1200. With the waits of 1.5 and 1 that follow, StageClear comes at 5.5.
    co_await engine::Wait(3);
    Swap(buka57, buka2);
    SoundStage(1);
    co_await engine::Wait(1.5);
    SoundStage(2);
    MoveTo(buka2, -486, 133, 1);
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage35Manager::GoriStop() {
    MoveTo(gori1, -630, 53, 0.4f);
    SoundStage(3);
    // The gorilla arrives after 0.4, which leaves 0.5 for the player to see the catch before the
    // stage ends.
    co_await engine::Wait(0.9);
    StageOut(OutType::Out2);
}

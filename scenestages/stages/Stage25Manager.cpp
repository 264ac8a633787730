/*
 * Runs a trade with a ninja in a locker and three endings at a stand. Opening the locker brings
 * him forward, and dropping the coin on him starts KobanToNinja_2, which hands over scroll B and
 * sets openNinja. Update watches that flag and starts KobanToNinja_3 once the item dialog is gone;
 * that routine sets getMakimonoB, after which the locker can be closed. At the stand, scroll B
 * clears the stage, while scroll A or no scroll at all fails it.
 */
#include "scenestages/stages/Stage25Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage25Manager::Describe(engine::ClassBuilder<Stage25Manager>& c) {
    // The flags getMakimonoB and openNinja are not registered; they are runtime state with
    // defaults in the header.
    c.Field("buka0", &Stage25Manager::buka0)
        .Field("buka5", &Stage25Manager::buka5)
        .Field("buka97", &Stage25Manager::buka97)
        .Field("buka98", &Stage25Manager::buka98)
        .Field("boss1", &Stage25Manager::boss1)
        .Field("boss2", &Stage25Manager::boss2)
        .Field("okama", &Stage25Manager::okama)
        .Field("okama2", &Stage25Manager::okama2)
        .Field("okama3", &Stage25Manager::okama3)
        .Field("cardboard1_R", &Stage25Manager::cardboard1_R)
        .Field("cardboard1_L", &Stage25Manager::cardboard1_L)
        .Field("cardboard4_R", &Stage25Manager::cardboard4_R)
        .Field("cardboard4_L", &Stage25Manager::cardboard4_L)
        .Field("locker2", &Stage25Manager::locker2)
        .Field("ninja", &Stage25Manager::ninja)
        .Field("ninja2", &Stage25Manager::ninja2)
        .Field("makimonoA", &Stage25Manager::makimonoA)
        .Field("makimonoB", &Stage25Manager::makimonoB)
        .Field("smoke3", &Stage25Manager::smoke3)
        .Field("koban", &Stage25Manager::koban)
        .Field("door1", &Stage25Manager::door1)
        .Field("raccoon", &Stage25Manager::raccoon);
    c.Method("Tap_Locker1", &Stage25Manager::Tap_Locker1)
        .Method("Tap_Locker2", &Stage25Manager::Tap_Locker2)
        .Method("Tap_Cardboard4_R", &Stage25Manager::Tap_Cardboard4_R)
        .Method("Tap_Cardboard4_L", &Stage25Manager::Tap_Cardboard4_L)
        .Method("Tap_Koban", &Stage25Manager::Tap_Koban)
        .Method("Tap_MakimonoA", &Stage25Manager::Tap_MakimonoA)
        .Method("Tap_Stand", &Stage25Manager::Tap_Stand);
}
ENGINE_REGISTER(Stage25Manager, StageManager::BaseStageManager, "Stage25Manager")

// The ninja vanishes in the first frame after the item dialog of scroll B has closed.
void Stage25Manager::Update() {
    UIManager* ui = UIManager::Instance();
    // Without a UI manager the request is kept, not lost: openNinja stays set and is tested again
    // on the next call.
    if (!ui) return;
    if (openNinja && !ui->IsOpeningItemDialog()) {
        // Cleared before the start so that the next frame cannot launch the routine a second time.
        openNinja = false;
        StartCoroutine(KobanToNinja_3());
    }
}

// ---- handlers ----

void Stage25Manager::Tap_Locker1() {
    SetShown(locker2, true);
    SoundStage(11);
    // After the trade the locker just opens. Before it, input is blocked while the ninja changes
    // pose, and Tap_Locker1_2 lifts the block.
    if (getMakimonoB) return;
    ShowBlockPanel(true);
    StartCoroutine(Tap_Locker1_2());
}

// The ninja keeps the locker open until he has gone.
void Stage25Manager::Tap_Locker2() {
    if (!getMakimonoB) return;
    SetShown(locker2, false);
    SoundStage(11);
}

void Stage25Manager::Tap_Cardboard4_R() {
    // One-way: no handler here swaps the box back.
    Swap(cardboard4_R, cardboard1_R);
    SoundStage(5);
}

void Stage25Manager::Tap_Cardboard4_L() {
    Swap(cardboard4_L, cardboard1_L);
    SoundStage(5);
}

void Stage25Manager::Tap_Koban() {
    Remove(koban);
    TapItem(0);
}

void Stage25Manager::Tap_MakimonoA() {
    Remove(makimonoA);
    TapItem(1);
}

void Stage25Manager::Tap_Stand() {
    // BossStop does not lock input itself and depends on this call.
    SetUntouchable();
    Swap(buka0, buka5);
    SoundStage(4);
    StartCoroutine(BossStop());
}

// ---- drops ----

bool Stage25Manager::Swipe(int itemID, std::string dropObj) {
    // Both scrolls go to drop2, so the ID decides: 84 leads to the clear, 83 to a failure. The
    // coin, 82, counts only on drop1.
    if (itemID == 84 && dropObj == "drop2") {
        MakimonoBToStand();
        return true;
    }
    if (itemID == 83 && dropObj == "drop2") {
        MakimonoAToStand();
        return true;
    }
    if (itemID == 82 && dropObj == "drop1") {
        KobanToNinja();
        return true;
    }
    return false;
}

void Stage25Manager::MakimonoBToStand() {
    SetUntouchable();
    Swap(buka0, buka98);
    StartCoroutine(MakimonoBToStand_2());
}

void Stage25Manager::MakimonoAToStand() {
    SetUntouchable();
    Swap(buka0, buka97);
    StartCoroutine(MakimonoAToStand_2());
}

void Stage25Manager::KobanToNinja() {
    // A block panel is used here instead of SetUntouchable, as play goes on after the trade and
    // KobanToNinja_2 takes the panel down.
    ShowBlockPanel(true);
    Swap(ninja2, ninja);
    StartCoroutine(KobanToNinja_2());
}

// ---- sequences ----

engine::Routine Stage25Manager::Tap_Locker1_2() {
    co_await engine::Wait(1);
    // Reverses nothing in KobanToNinja by accident: that handler expects ninja2 to be the pose on
    // screen, and this swap puts it there.
    Swap(ninja, ninja2);
    ShowBlockPanel(false);
}

engine::Routine Stage25Manager::KobanToNinja_2() {
    co_await engine::Wait(1);
    Swap(ninja, ninja2);
    SetShown(makimonoB, true);
    // Leaves scroll B in view for a second before it is taken into the inventory.
    co_await engine::Wait(1);
    ShowBlockPanel(false);
    Remove(makimonoB);
    TapItem(2);
    // Set after TapItem has brought up the item dialog. Set any earlier, Update could find no
    // dialog open and send the ninja away too soon.
    openNinja = true;
}

engine::Routine Stage25Manager::KobanToNinja_3() {
    openNinja = false;
    ShowBlockPanel(true);
    SetShown(smoke3, true);
    SoundStage(39);
    // The smoke stays up for this second, and the ninja is hidden together with it, so he seems to
    // vanish inside the cloud.
    co_await engine::Wait(1);
    SetShown(ninja2, false);
    SetShown(smoke3, false);
    // From here on Tap_Locker2 may close the locker and Tap_Locker1 skips the ninja's entrance.
    getMakimonoB = true;
    ShowBlockPanel(false);
}

engine::Routine Stage25Manager::MakimonoBToStand_2() {
    co_await engine::Wait(0.5);
    // The same smoke object served at the locker, so it is moved to the stand before being shown.
    PlaceAt(smoke3, 200, 120);
    SetShown(smoke3, true);
    SoundStage(39);
    co_await engine::Wait(1);
    SetShown(smoke3, false);
    Swap(buka98, raccoon);
    // Placed while still hidden, so he does not flash up at his former position.
    PlaceAt(boss1, -300, -174);
    SetShown(boss1, true);
    MoveX(boss1, 1200, 3);
    // As long as the walk; with the earlier waits the clear comes 4.5 seconds after the start.
    co_await engine::Wait(3);
    StageClear();
}

engine::Routine Stage25Manager::MakimonoAToStand_2() {
    co_await engine::Wait(0.5);
    PlaceAt(smoke3, 200, 120);
    SetShown(smoke3, true);
    SoundStage(39);
    co_await engine::Wait(1);
    SetShown(smoke3, false);
    Swap(buka97, okama);
    co_await engine::Wait(0.5);
    // The door object itself gives way to okama2, who then moves for one second before the last
    // pose change.
    Swap(door1, okama2);
    SoundStage(12);
    MoveY(okama2, 80, 1);
    co_await engine::Wait(1);
    Swap(okama2, okama3);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

engine::Routine Stage25Manager::BossStop() {
    SetShown(boss1, true);
    MoveX(boss1, 200, 2);
    // Half a second longer than the walk, giving a short pause before the boss turns to boss2.
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

/*
 * Runs a stage in which taps collect items and drops use them, with timed coroutines for the
 * endings. flagUp opens the way to the handle, and getHandle in turn arms the stand. Handle and
 * saddle are dropped on the same target, and whichever comes second leads through BicycleFix to
 * StageClear. The two losing ends are the snake, fired from Update, and the stand, fired from
 * BossStop.
 */
#include "scenestages/stages/Stage7Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

// Registers the scene references and the tap handlers under string names. The three progress flags
// are left out, so they start from their defaults in the header.
void Stage7Manager::Describe(engine::ClassBuilder<Stage7Manager>& c) {
    c.Field("buka0", &Stage7Manager::buka0)
        .Field("buka10", &Stage7Manager::buka10)
        .Field("buka14", &Stage7Manager::buka14)
        .Field("buka104", &Stage7Manager::buka104)
        .Field("boss1", &Stage7Manager::boss1)
        .Field("boss2", &Stage7Manager::boss2)
        .Field("shovel", &Stage7Manager::shovel)
        .Field("handle", &Stage7Manager::handle)
        .Field("saddle", &Stage7Manager::saddle)
        .Field("flag2", &Stage7Manager::flag2)
        .Field("snake", &Stage7Manager::snake)
        .Field("crack1_R", &Stage7Manager::crack1_R)
        .Field("crack1_L", &Stage7Manager::crack1_L)
        .Field("hole3_R", &Stage7Manager::hole3_R)
        .Field("hole3_L", &Stage7Manager::hole3_L)
        .Field("bicycle1", &Stage7Manager::bicycle1)
        .Field("bicycle2", &Stage7Manager::bicycle2)
        .Field("bicycle3", &Stage7Manager::bicycle3)
        .Field("bicycle4", &Stage7Manager::bicycle4);
    c.Method("Tap_Shovel", &Stage7Manager::Tap_Shovel)
        .Method("Tap_Handle", &Stage7Manager::Tap_Handle)
        .Method("Tap_Saddle", &Stage7Manager::Tap_Saddle)
        .Method("Tap_Pole", &Stage7Manager::Tap_Pole)
        .Method("Tap_Snake", &Stage7Manager::Tap_Snake)
        .Method("Tap_Stand2", &Stage7Manager::Tap_Stand2);
}
ENGINE_REGISTER(Stage7Manager, StageManager::BaseStageManager, "Stage7Manager")

// The snake bites once its item dialog is closed.
void Stage7Manager::Update() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // getSnake is cleared before StageOut, so the out fires once and not on every later frame.
    // While the dialog is open the flag simply stays set and is tested again next frame.
    if (getSnake && !ui->IsOpeningItemDialog()) {
        getSnake = false;
        SetUntouchable();
        StageOut(OutType::Out1);
    }
}

// ---- handlers ----

void Stage7Manager::Tap_Shovel() {
    Remove(shovel);
    TapItem(0);
}

// The handle hangs on the flag's rope and comes free only once the flag is up.
void Stage7Manager::Tap_Handle() {
    // getHandle blocks a second pick-up. Since it is set only past the flagUp test, a held handle
    // implies a raised flag.
    if (!flagUp || getHandle) return;
    Remove(handle);
    TapItem(1);
    getHandle = true;
}

void Stage7Manager::Tap_Saddle() {
    Remove(saddle);
    TapItem(2);
}

void Stage7Manager::Tap_Pole() {
    // flagUp turns true only at the end of Tap_Pole_2, so this test stops taps after the rise.
    // During the rise the block panel has to do that.
    if (flagUp) return;
    StartCoroutine(Tap_Pole_2());
    SoundStage(9);
}

void Stage7Manager::Tap_Snake() {
    Remove(snake);
    TapItem(3);
    // Only marks the pick-up; Update ends the stage later, so the player can read the item dialog
    // first.
    getSnake = true;
}

void Stage7Manager::Tap_Stand2() {
    // Until the handle has been taken, a tap here does nothing at all, not even a sound.
    if (!flagUp || !getHandle) return;
    SetUntouchable();
    SoundStage(4);
    Swap(buka0, buka10);
    StartCoroutine(BossStop());
}

// ---- drops ----

bool Stage7Manager::Swipe(int itemID, std::string dropObj) {
    // The shovel digs and stays in the bar.
    if (itemID == 1 && dropObj == "drop1") {
        // Returning false keeps the shovel, which is needed again for the other crack.
        ShovelToCrack1_R();
        return false;
    }
    if (itemID == 1 && dropObj == "drop2") {
        ShovelToCrack1_L();
        return false;
    }
    // IDs 50 and 51 are the handle and the saddle. They differ from the numbers given to TapItem
    // at pick-up, 1 and 2, so the two kinds of number must not be mixed.
    if (itemID == 50 && dropObj == "drop3") {
        HandleToBicycle2();
        return true;
    }
    if (itemID == 51 && dropObj == "drop3") {
        SaddleToBicycle2();
        return true;
    }
    return false;
}

void Stage7Manager::ShovelToCrack1_R() {
    Swap(crack1_R, hole3_R);
    SoundStage(7);
}

void Stage7Manager::ShovelToCrack1_L() {
    Swap(crack1_L, hole3_L);
    SoundStage(7);
}

// The handle and the saddle go on in either order; the second completes the bicycle.
void Stage7Manager::HandleToBicycle2() {
    // The visible bicycle object is the only record of progress: bicycle2 has neither part,
    // bicycle3 the handle, bicycle4 the saddle. Handle first gives 2 to 3, and the saddle then
    // finds 3 active and finishes; saddle first goes through 4 instead.
    if (bicycle2 && bicycle2->activeSelf()) {
        Swap(bicycle2, bicycle3);
    } else if (bicycle4 && bicycle4->activeSelf()) {
        SetShown(bicycle4, false);
        BicycleFix();
    }
    SoundStage(4);
}

void Stage7Manager::SaddleToBicycle2() {
    if (bicycle2 && bicycle2->activeSelf()) {
        // Mirror of HandleToBicycle2: the saddle alone leads to bicycle4, and bicycle3 means the
        // handle is already on.
        Swap(bicycle2, bicycle4);
    } else if (bicycle3 && bicycle3->activeSelf()) {
        SetShown(bicycle3, false);
        BicycleFix();
    }
    SoundStage(4);
}

void Stage7Manager::BicycleFix() {
    // Input goes off before the ride starts, so no tap or drop can cut into the half second before
    // the player object changes.
    SetUntouchable();
    SetShown(bicycle1, true);
    StartCoroutine(AwayWithBicycle());
}

// ---- sequences ----

engine::Routine Stage7Manager::AwayWithBicycle() {
    co_await engine::Wait(0.5);
    SetShown(buka0, false);
    SetShown(bicycle1, false);
    SetShown(buka104, true);
    MoveX(buka104, 200, 1.5);
    SoundStage(2);
    // Matches the 1.5 seconds of MoveX, so the stage clears as the ride ends, 2 seconds after the
    // bicycle was completed.
    co_await engine::Wait(1.5);
    StageClear();
}

engine::Routine Stage7Manager::Tap_Pole_2() {
    ShowBlockPanel(true);
    Swap(buka0, buka14);
    MoveY(flag2, 370, 1);
    co_await engine::Wait(1);
    Swap(buka14, buka0);
    // Set only after the one-second rise, so the handle can't be taken from a flag still on its
    // way up.
    flagUp = true;
    ShowBlockPanel(false);
}

engine::Routine Stage7Manager::BossStop() {
    SetShown(boss1, true);
    MoveX(boss1, 500, 2);
    // Half a second longer than the 2-second walk, so boss1 stands still briefly before boss2
    // replaces it. The out follows 3.5 seconds after the start.
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

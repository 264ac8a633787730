/*
 * Runs a stage whose exit is a window that needs something long enough hung from it. TapPants
 * collects one belt per man and sets a flag for each; Update watches these flags every frame and
 * calls SyntheticBelts when all three are set. Swipe then hangs either the long belt or the rope
 * from the open window, and the next tap on the window picks the ending from what hangs there. The
 * first toilet is a separate way to lose.
 */
#include "scenestages/stages/Stage53Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage53Manager::Describe(engine::ClassBuilder<Stage53Manager>& c) {
    c.Field("buka0", &Stage53Manager::buka0)
        .Field("buka6", &Stage53Manager::buka6)
        .Field("buka7", &Stage53Manager::buka7)
        .Field("buka9", &Stage53Manager::buka9)
        .Field("buka19", &Stage53Manager::buka19)
        .Field("boss21", &Stage53Manager::boss21)
        .Field("boss22", &Stage53Manager::boss22)
        .Field("rope3", &Stage53Manager::rope3)
        .Field("rope4", &Stage53Manager::rope4)
        .Field("rope5", &Stage53Manager::rope5)
        .Field("belt3", &Stage53Manager::belt3)
        .Field("window", &Stage53Manager::window)
        .Field("window2", &Stage53Manager::window2)
        .Field("pants1_L", &Stage53Manager::pants1_L)
        .Field("pants1_R", &Stage53Manager::pants1_R)
        .Field("pants2", &Stage53Manager::pants2)
        .Field("pants3", &Stage53Manager::pants3)
        .Field("pants4", &Stage53Manager::pants4)
        .Field("toilet1", &Stage53Manager::toilet1)
        .Field("toilet2", &Stage53Manager::toilet2)
        .Field("toilet3", &Stage53Manager::toilet3)
        .Field("toilet4", &Stage53Manager::toilet4);
    c.Method("TapPants", &Stage53Manager::TapPants)
        .Method("TapWindow", &Stage53Manager::TapWindow)
        .Method("TapToilet1", &Stage53Manager::TapToilet1)
        .Method("TapToilet3", &Stage53Manager::TapToilet3)
        .Method("TapRope3", &Stage53Manager::TapRope3);
}
ENGINE_REGISTER(Stage53Manager, StageManager::BaseStageManager, "Stage53Manager")

// The belts join once all three are held and the last one's dialog is closed.
void Stage53Manager::Update() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // Waiting for the dialog keeps the join from replacing the last belt while the player is still
    // looking at it.
    if (getBelt_A && getBelt_B && getBelt_Ota && !ui->IsOpeningItemDialog()) SyntheticBelts();
}

// The bar closes up where the three belts were, so the long belt and the rope sit side by side.
void Stage53Manager::SyntheticBelts() {
    if (UIManager* ui = UIManager::Instance()) {
        // Closing the item comes first, since that is what leaves the gaps the next call closes
        // up. The new belt is handed out after both.
        ui->CloseItems({33});
        ui->CloseItemGaps();
    }
    // Without this reset Update would find the same condition true on the next frame and join the
    // belts again.
    getBelt_A = false;
    getBelt_B = false;
    getBelt_Ota = false;
    TapItem(0);
}

// ---- handlers ----

// Each man gives his belt once; his trousers then stop taking taps.
void Stage53Manager::TapPants(std::string man) {
    // The three pointers describe the chosen man, so one piece of code below serves them all. They
    // stay null for an unknown name.
    engine::Ref<engine::Image>* trousers = nullptr;
    const std::string* beltless = nullptr;
    bool* taken = nullptr;
    if (man == "yanA") {
        trousers = &pants1_L;
        // Both yankees share one beltless picture but have their own image and flag.
        beltless = &pants2;
        taken = &getBelt_A;
    } else if (man == "yanB") {
        trousers = &pants1_R;
        beltless = &pants2;
        taken = &getBelt_B;
    } else if (man == "ota") {
        trousers = &pants3;
        beltless = &pants4;
        taken = &getBelt_Ota;
    }
    // Checked from left to right: a known man, then a bound image, then one that still takes taps.
    // raycastTarget is the lasting record that a belt is gone, as the getBelt flags are cleared by
    // the join.
    if (!trousers || !*trousers || !(*trousers)->raycastTarget) return;
    ShowPicture(*trousers, *beltless);
    TapItem(1);
    *taken = true;
    (*trousers)->raycastTarget = false;
}

void Stage53Manager::TapWindow() {
    // The first tap just opens the window and returns without locking input, which gives the
    // player the chance to hang something there before tapping again.
    if (!windowOpen) {
        ShowPicture(window, window2);
        windowOpen = true;
        SoundStage(12);
        return;
    }
    SetUntouchable();
    // At most one of the two flags can be true, because Swipe refuses the second item, so the
    // order of these tests does not change the result.
    if (usedRope) {
        StartCoroutine(OutWindow(false));
    } else if (usedBelt) {
        StartCoroutine(OutWindow(true));
    } else {
        // With nothing hung from the window the player jumps, and the stage is lost after a short
        // pause.
        Swap(buka0, buka9);
        StartCoroutine(SetStageOut1());
        SoundStage(10);
    }
}

void Stage53Manager::TapToilet1() {
    SetUntouchable();
    SoundStage(4);
    Swap(buka0, buka6);
    StartCoroutine(OutFlow());
}

// Once the rope is taken its handle reads empty, so the open door shows no rope again.
void Stage53Manager::TapToilet3() {
    ShowPicture(toilet3, toilet4);
    SetShown(rope3, true);
    SoundStage(11);
}

void Stage53Manager::TapRope3() {
    Remove(rope3);
    TapItem(2);
}

// ---- drops ----

// Only one thing can hang from the window.
bool Stage53Manager::Swipe(int itemID, std::string dropObj) {
    // A closed window refuses every drop. With it open, each item is tested against the other
    // one's flag: once the rope hangs, usedRope is true and item 34 returns false.
    if (dropObj != "drop1" || !windowOpen) return false;
    if (itemID == 32 && !usedBelt) {
        RopeTpWindow();
        return true;
    }
    if (itemID == 34 && !usedRope) {
        BeltsTpWindow();
        return true;
    }
    return false;
}

void Stage53Manager::RopeTpWindow() {
    SetShown(rope4, true);
    usedRope = true;
    SoundStage(19);
}

void Stage53Manager::BeltsTpWindow() {
    SetShown(belt3, true);
    usedBelt = true;
    SoundStage(19);
}

// ---- sequences ----

engine::Routine Stage53Manager::OutWindow(bool clear) {
    // Both ways down share this start; clear is true for the belt and false for the rope.
    Swap(buka0, buka19);
    co_await engine::Wait(1);
    SetShown(buka19, false);
    if (clear) {
        SoundStage(4);
        co_await engine::Wait(0.5);
        StageClear();
        // Leaves before the rope part, so a cleared stage cannot go on to report a loss as well.
        co_return;
    }
    co_await engine::Wait(0.5);
    Swap(rope4, rope5);
    SoundStage(26);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage53Manager::SetStageOut1() {
    // A routine of its own, so that the jumping pose set by TapWindow stays visible for a moment
    // before the result.
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage53Manager::OutFlow() {
    co_await engine::Wait(0.5);
    ShowPicture(toilet1, toilet2);
    SetShown(boss21, true);
    SoundStage(11);
    co_await engine::Wait(1);
    // The boss changes pose in the same step as the player, who has stood as buka6 since the tap
    // on the toilet.
    Swap(boss21, boss22);
    SoundStage(3);
    Swap(buka6, buka7);
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

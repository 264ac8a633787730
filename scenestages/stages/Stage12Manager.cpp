/*
 * Plays a restaurant stage in which drops on drop1, the table, decide the course. Item 59 brings
 * the ramen and leaves a box that can be tapped for the clear, while items 12 and 58 end in outs
 * as long as usedMenu2 is false. Menu2ToTable2 is the one sequence that gives control back to the
 * player; it leaves clerkA1 and okamochi in the state ClearFlow builds on.
 */
#include "scenestages/stages/Stage12Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage12Manager::Describe(engine::ClassBuilder<Stage12Manager>& c) {
    // usedMenu2 is not registered; it is plain run state that starts false and is set once the
    // delivery has finished.
    c.Field("buka0", &Stage12Manager::buka0)
        .Field("buka77", &Stage12Manager::buka77)
        .Field("boss39", &Stage12Manager::boss39)
        .Field("boss40", &Stage12Manager::boss40)
        .Field("yanA23", &Stage12Manager::yanA23)
        .Field("yanA24", &Stage12Manager::yanA24)
        .Field("yanA26", &Stage12Manager::yanA26)
        .Field("menu1", &Stage12Manager::menu1)
        .Field("menu2", &Stage12Manager::menu2)
        .Field("clerkA1", &Stage12Manager::clerkA1)
        .Field("clerkA2", &Stage12Manager::clerkA2)
        .Field("clerkA4", &Stage12Manager::clerkA4)
        .Field("clerkB", &Stage12Manager::clerkB)
        .Field("ramen", &Stage12Manager::ramen)
        .Field("okamochi", &Stage12Manager::okamochi)
        .Field("locker1", &Stage12Manager::locker1)
        .Field("bento1", &Stage12Manager::bento1);
    c.Method("Tap_Menu1", &Stage12Manager::Tap_Menu1)
        .Method("Tap_Menu2", &Stage12Manager::Tap_Menu2)
        .Method("Tap_Bento1", &Stage12Manager::Tap_Bento1)
        .Method("Tap_Locker1", &Stage12Manager::Tap_Locker1)
        .Method("Tap_Locker2", &Stage12Manager::Tap_Locker2)
        .Method("Tap_Okamochi", &Stage12Manager::Tap_Okamochi);
}
ENGINE_REGISTER(Stage12Manager, StageManager::BaseStageManager, "Stage12Manager")

// ---- handlers ----

void Stage12Manager::Tap_Menu1() {
    Remove(menu1);
    TapItem(0);
}

void Stage12Manager::Tap_Menu2() {
    Remove(menu2);
    TapItem(1);
}

void Stage12Manager::Tap_Bento1() {
    Remove(bento1);
    TapItem(2);
}

void Stage12Manager::Tap_Locker1() {
    SetShown(locker1, false);
    SoundStage(11);
}

void Stage12Manager::Tap_Locker2() {
    SetShown(locker1, true);
    SoundStage(11);
}

void Stage12Manager::Tap_Okamochi() {
    SetUntouchable();
    Swap(buka0, buka77);
    SoundStage(11);
    StartCoroutine(ClearFlow());
}

// ---- drops ----

// Once the ramen has been served the table takes nothing more: the bento and menu 1 go back to the bar.
bool Stage12Manager::Swipe(int itemID, std::string dropObj) {
    if (dropObj != "drop1") return false;
    if (itemID == 59) {
        StartCoroutine(Menu2ToTable2());
        return true;
    }
    if (usedMenu2) return false;
    if (itemID == 12) {
        StageOut(OutType::Out1);
        return true;
    }
    if (itemID == 58) {
        Menu1ToTable2();
        return true;
    }
    return false;
}

void Stage12Manager::Menu1ToTable2() {
    SetUntouchable();
    Swap(yanA23, yanA26);
    SetShown(clerkB, true);
    SoundStage(42);
    StartCoroutine(OutFlow());
}

// ---- sequences ----

engine::Routine Stage12Manager::Menu2ToTable2() {
    // The block panel is lifted again at the end because play goes on after this sequence; the
    // flows that end the stage use SetUntouchable instead.
    ShowBlockPanel(true);
    Swap(yanA23, yanA26);
    SetShown(clerkA1, true);
    SoundStage(42);
    MoveX(clerkA1, -130, 1);
    co_await engine::Wait(1);
    Swap(clerkA1, clerkA2);
    SetShown(okamochi, true);
    SoundStage(4);
    co_await engine::Wait(0.5);
    Swap(yanA26, yanA24);
    SetShown(ramen, true);
    SetShown(clerkA2, false);
    SetShown(okamochi, false);
    // clerkA1 has been hidden since the swap to clerkA2, so it can be moved and mirrored unseen
    // before it is shown for the walk back.
    PlaceAt(clerkA1, -162, 30);
    // Reaching into transform needs a set reference, hence the check. The x scale of -1 mirrors
    // the clerk, and ClearFlow reuses clerkA1 without setting a scale of its own.
    if (clerkA1) clerkA1->transform.localScale = {-1, 1, 0};
    SetShown(clerkA1, true);
    MoveX(clerkA1, 100, 1);
    co_await engine::Wait(1);
    SetShown(clerkA1, false);
    PlaceAt(okamochi, 302, 153);
    SetShown(okamochi, true);
    ShowBlockPanel(false);
    usedMenu2 = true;
}

engine::Routine Stage12Manager::OutFlow() {
    MoveX(clerkB, -220, 1);
    // The clerk gets 1.5 seconds, the boss 2 and the last pose 0.5, so Out2 comes 4 seconds after
    // the drop.
    co_await engine::Wait(1.5);
    MoveX(boss39, -475, 1.5);
    co_await engine::Wait(2);
    Swap(boss39, boss40);
    SoundStage(3);
    co_await engine::Wait(0.5);
    StageOut(OutType::Out2);
}

engine::Routine Stage12Manager::ClearFlow() {
    co_await engine::Wait(0.5);
    SetShown(buka77, false);
    SoundStage(11);
    MoveX(clerkA4, 440, 2);
    co_await engine::Wait(2);
    SetShown(clerkA4, false);
    SetShown(okamochi, false);
    // clerkA4 and the box are hidden together, and clerkA1 takes over the exit from x 480 to 880,
    // close to where clerkA4 stopped at 440.
    PlaceAt(clerkA1, 480, 192);
    SetShown(clerkA1, true);
    MoveX(clerkA1, 880, 2);
    co_await engine::Wait(2);
    StageClear();
}

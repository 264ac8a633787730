/*
 * Runs a stage where parts of a dummy are taken off and something is put in their place before the
 * boss arrives. Taps hand out items or open the shelf, and drops go through Swipe, which uses
 * setHead and setFoot to enforce the order. The mat, the head and the figure all lead to BossStop,
 * which picks the ending from openHead and outMan. Those two therefore have to be set before the
 * boss reaches the box.
 */
#include "scenestages/stages/Stage50Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage50Manager::Describe(engine::ClassBuilder<Stage50Manager>& c) {
    // The bool flags are not bound here, so they start from the initialisers in the header. outMan
    // is bound, but each path that sets openHead also overwrites it.
    c.Field("buka0", &Stage50Manager::buka0)
        .Field("buka2", &Stage50Manager::buka2)
        .Field("buka27", &Stage50Manager::buka27)
        .Field("buka29", &Stage50Manager::buka29)
        .Field("buka31", &Stage50Manager::buka31)
        .Field("boss1", &Stage50Manager::boss1)
        .Field("boss2", &Stage50Manager::boss2)
        .Field("boss18", &Stage50Manager::boss18)
        .Field("boss19", &Stage50Manager::boss19)
        .Field("ota7", &Stage50Manager::ota7)
        .Field("ota9", &Stage50Manager::ota9)
        .Field("head", &Stage50Manager::head)
        .Field("foot", &Stage50Manager::foot)
        .Field("footImg", &Stage50Manager::footImg)
        .Field("footSprite", &Stage50Manager::footSprite)
        .Field("buka30", &Stage50Manager::buka30)
        .Field("ota8", &Stage50Manager::ota8)
        .Field("box", &Stage50Manager::box)
        .Field("mat1", &Stage50Manager::mat1)
        .Field("mat2", &Stage50Manager::mat2)
        .Field("tools3", &Stage50Manager::tools3)
        .Field("tools4", &Stage50Manager::tools4)
        .Field("outMan", &Stage50Manager::outMan);
    // Binds the tap handlers by name; the three drop helpers are left out because Swipe calls them
    // directly.
    c.Method("TapHead", &Stage50Manager::TapHead)
        .Method("TapFoot", &Stage50Manager::TapFoot)
        .Method("TapTools", &Stage50Manager::TapTools)
        .Method("TapOta", &Stage50Manager::TapOta)
        .Method("TapMat", &Stage50Manager::TapMat);
}
ENGINE_REGISTER(Stage50Manager, StageManager::BaseStageManager, "Stage50Manager")

// ---- handlers ----

void Stage50Manager::TapHead() {
    Remove(head);
    TapItem(0);
    // Unlocks the foot drop, which Swipe refuses while the head is on.
    setHead = false;
}

// The same object is the foot lying about and, once placed, the foot on the dummy.
void Stage50Manager::TapFoot() {
    // Once placed, the foot must ignore taps, or it would vanish from the dummy and be handed out
    // as an item again.
    if (setFoot) return;
    SetShown(foot, false);
    TapItem(1);
}

void Stage50Manager::TapTools() {
    if (toolsOpen) return;
    ShowPicture(tools3, tools4);
    SetShown(ota7, true);
    toolsOpen = true;
    SoundStage(11);
}

void Stage50Manager::TapOta() {
    Remove(ota7);
    TapItem(2);
}

// Leaves openHead alone: while it is false, BossStop takes the mat branch and the player is
// caught.
void Stage50Manager::TapMat() {
    SetUntouchable();
    SoundStage(9);
    Swap(buka0, buka27);
    Swap(mat1, mat2);
    SetShown(boss1, true);
    StartCoroutine(BossStop());
}

// ---- drops ----

// Everything goes on the dummy's place: the foot once the head is off, then the head or the figure.
bool Stage50Manager::Swipe(int itemID, std::string dropObj) {
    // Returning false means the drop was not used. For example, item 28 dropped while the head is
    // still on finds setHead true, matches none of the tests and changes nothing.
    if (dropObj != "drop1") return false;
    if (itemID == 28 && !setHead) {
        FootToPoint();
        return true;
    }
    if (itemID == 27 && setFoot) {
        HeadToPoint();
        return true;
    }
    if (itemID == 98 && setFoot) {
        OtaToPoint();
        return true;
    }
    return false;
}

void Stage50Manager::FootToPoint() {
    SetShown(foot, true);
    PlaceAt(foot, 450, -100);
    setFoot = true;
    SoundStage(4);
}

void Stage50Manager::HeadToPoint() {
    SetUntouchable();
    SoundStage(4);
    SetShown(buka0, false);
    Swap(foot, buka29);
    setHead = true;
    StartCoroutine(BukaInBox());
}

void Stage50Manager::OtaToPoint() {
    // Item 27 is the head, which has no use once the figure is on the dummy, so it leaves the item
    // bar.
    if (UIManager* ui = UIManager::Instance()) ui->CloseItems({27});
    SetUntouchable();
    SoundStage(4);
    Swap(foot, box);
    Swap(buka0, buka31);
    SetShown(boss1, true);
    openHead = true;
    outMan = "ota";
    StartCoroutine(BossStop());
}

// ---- sequences ----

engine::Routine Stage50Manager::BukaInBox() {
    // openHead and outMan are set after this pause but before BossStop starts, so the boss finds
    // the box in use.
    co_await engine::Wait(1);
    SoundStage(4);
    Swap(buka29, box);
    SetShown(boss1, true);
    openHead = true;
    outMan = "buka";
    StartCoroutine(BossStop());
}

// The boss checks the box when something went into it, else the player on the mat.
engine::Routine Stage50Manager::BossStop() {
    // The move is started without being awaited, so the wait must outlast it: 1.9 against 1.4
    // leaves the boss standing for 0.5 before his pose changes.
    MoveTo(boss1, 295, -208, 1.4f);
    co_await engine::Wait(1.9);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    SetShown(boss2, false);
    // Nothing went into the box, so this branch ends the stage and returns before the box is
    // opened.
    if (!openHead) {
        Swap(mat2, boss18);
        SoundStage(9);
        co_await engine::Wait(1);
        StageOut(OutType::Out1);
        co_return;
    }
    Swap(box, boss19);
    // The foot was swapped out when the box sequence began, so it has to be shown again before its
    // picture changes.
    SetShown(foot, true);
    SoundStage(10);
    // Both setters of openHead store one of these two names; with any other value the routine
    // would end without an outcome.
    if (outMan == "buka") {
        ShowPicture(footImg, buka30);
        co_await engine::Wait(1);
        StageOut(OutType::Out1);
    } else if (outMan == "ota") {
        ShowPicture(footImg, ota8);
        co_await engine::Wait(1);
        StartCoroutine(BukaAway());
    }
}

engine::Routine Stage50Manager::BukaAway() {
    // Puts the dummy's foot picture back after the figure's foot has been on view for the wait in
    // BossStop.
    ShowPicture(footImg, footSprite);
    SetShown(boss19, false);
    Swap(buka31, ota9);
    SetShown(buka2, true);
    SoundStage(1);
    co_await engine::Wait(1.5);
    SoundStage(2);
    MoveTo(buka2, -562, 94, 1);
    co_await engine::Wait(1);
    StageClear();
}

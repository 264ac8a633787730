/*
 * Runs a stage with one winning path and two losing ones. Collecting the socks changes only the
 * scene and the items; dropping item 66 on "drop1" starts ClearFlow, which ends in StageClear. The
 * right box leads to OutFlow and Out1, the bookshelf to BossStop and Out2. The handlers set up the
 * first picture and the routines then play the timed rest, so a routine relies on its handler
 * having swapped in the right object.
 */
#include "scenestages/stages/Stage17Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage17Manager::Describe(engine::ClassBuilder<Stage17Manager>& c) {
    c.Field("buka0", &Stage17Manager::buka0)
        .Field("buka16", &Stage17Manager::buka16)
        .Field("buka17", &Stage17Manager::buka17)
        .Field("buka81", &Stage17Manager::buka81)
        .Field("buka83", &Stage17Manager::buka83)
        .Field("boss1", &Stage17Manager::boss1)
        .Field("boss2", &Stage17Manager::boss2)
        .Field("boss42", &Stage17Manager::boss42)
        .Field("boss45", &Stage17Manager::boss45)
        .Field("trashbox1_R", &Stage17Manager::trashbox1_R)
        .Field("trashbox2_R", &Stage17Manager::trashbox2_R)
        .Field("trashbox1_L", &Stage17Manager::trashbox1_L)
        .Field("trashbox2_L", &Stage17Manager::trashbox2_L)
        .Field("socks", &Stage17Manager::socks)
        .Field("wind", &Stage17Manager::wind);
    c.Method("Tap_Socks", &Stage17Manager::Tap_Socks)
        .Method("Tap_TrashBox1_L", &Stage17Manager::Tap_TrashBox1_L)
        .Method("Tap_TrashBox1_R", &Stage17Manager::Tap_TrashBox1_R)
        .Method("Tap_Bookshelf2", &Stage17Manager::Tap_Bookshelf2);
}
ENGINE_REGISTER(Stage17Manager, StageManager::BaseStageManager, "Stage17Manager")

// ---- handlers ----

void Stage17Manager::Tap_Socks() {
    Remove(socks);
    TapItem(0);
}

// The left box is only rubbish.
void Stage17Manager::Tap_TrashBox1_L() {
    Swap(trashbox1_L, trashbox2_L);
    SoundStage(10);
}

void Stage17Manager::Tap_TrashBox1_R() {
    Swap(trashbox1_R, trashbox2_R);
    // OutFlow later swaps buka16 for buka17, so buka16 has to be the picture in place before the
    // routine starts.
    Swap(buka0, buka16);
    SoundStage(10);
    StartCoroutine(OutFlow());
}

void Stage17Manager::Tap_Bookshelf2() {
    Swap(buka0, buka81);
    SetShown(boss1, true);
    SoundStage(4);
    StartCoroutine(BossStop());
}

// ---- drops ----

bool Stage17Manager::Swipe(int itemID, std::string dropObj) {
    // Both parts must match: item 66 on "drop2", or another item on "drop1", falls through to
    // false and changes nothing.
    if (itemID == 66 && dropObj == "drop1") {
        SocksToFan();
        return true;
    }
    return false;
}

void Stage17Manager::SocksToFan() {
    Swap(buka0, buka83);
    // The wind is not hidden again in ClearFlow, so it stays through the whole clear sequence.
    SetShown(wind, true);
    SoundStage(1);
    StartCoroutine(ClearFlow());
}

// ---- sequences ----

engine::Routine Stage17Manager::ClearFlow() {
    SetUntouchable();
    SetShown(boss1, true);
    MoveX(boss1, 190, 1.5f);
    // The move is given 1.5 and the wait 2, leaving the boss half a second at rest before his
    // picture changes.
    co_await engine::Wait(2);
    Swap(boss1, boss45);
    SoundStage(37);
    co_await engine::Wait(1);
    Swap(boss45, boss42);
    SoundStage(10);
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage17Manager::OutFlow() {
    SetUntouchable();
    co_await engine::Wait(1);
    Swap(buka16, buka17);
    SoundStage(10);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage17Manager::BossStop() {
    SetUntouchable();
    MoveX(boss1, 440, 2);
    // The 2 second walk fits inside this wait; shortening it below 2 would swap boss1 away while
    // still moving.
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

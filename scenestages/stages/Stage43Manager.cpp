/*
 * Runs a stage whose way out is a strict chain: pick up the book, drop it on the yankee, pull the
 * net aside, then hide. The drop sets usedBook, which unlocks TapTennis1, and that in turn brings
 * up tennis2, the net state the hiding tap starts from. The exit and the gorilla can be tapped at
 * any point before that and end the round through their own coroutines, with Out1 and Out2.
 */
#include "scenestages/stages/Stage43Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage43Manager::Describe(engine::ClassBuilder<Stage43Manager>& c) {
    c.Field("buka0", &Stage43Manager::buka0)
        .Field("buka2", &Stage43Manager::buka2)
        .Field("buka6", &Stage43Manager::buka6)
        .Field("buka7", &Stage43Manager::buka7)
        .Field("boss1", &Stage43Manager::boss1)
        .Field("boss16", &Stage43Manager::boss16)
        .Field("yanA9", &Stage43Manager::yanA9)
        .Field("yanA10", &Stage43Manager::yanA10)
        .Field("gori3", &Stage43Manager::gori3)
        .Field("gori4", &Stage43Manager::gori4)
        .Field("tennis1", &Stage43Manager::tennis1)
        .Field("tennis2", &Stage43Manager::tennis2)
        .Field("tennis3", &Stage43Manager::tennis3)
        .Field("book2", &Stage43Manager::book2);
    c.Method("TapBook", &Stage43Manager::TapBook)
        .Method("TapTennis1", &Stage43Manager::TapTennis1)
        .Method("TapTennis2", &Stage43Manager::TapTennis2)
        .Method("TapExit", &Stage43Manager::TapExit)
        .Method("TapGori", &Stage43Manager::TapGori);
}
ENGINE_REGISTER(Stage43Manager, StageManager::BaseStageManager, "Stage43Manager")

// ---- handlers ----

void Stage43Manager::TapBook() {
    Remove(book2);
    TapItem(0);
}

// The yankee keeps the net in place until he is reading.
void Stage43Manager::TapTennis1() {
    // An early tap is dropped without a sound or any change, so the player can try again after
    // giving the book.
    if (!usedBook) return;
    Swap(tennis1, tennis2);
    SoundStage(17);
}

void Stage43Manager::TapTennis2() {
    SetUntouchable();
    SetShown(buka0, false);
    // tennis3 is the net with the player under it, which is why buka0 is hidden here and no other
    // player picture takes its place.
    Swap(tennis2, tennis3);
    SetShown(boss1, true);
    StartCoroutine(BossAway());
}

void Stage43Manager::TapExit() {
    SetUntouchable();
    SetShown(buka0, false);
    SetShown(boss16, true);
    SetShown(buka7, true);
    // buka7 serves both losing ends. It is moved to the exit here, while TapGori_2 shows it where
    // the scene has it.
    PlaceAt(buka7, 614, 124);
    SoundStage(3);
    StartCoroutine(SetStageOut1());
}

void Stage43Manager::TapGori() {
    SetUntouchable();
    Swap(buka0, buka6);
    StartCoroutine(TapGori_2());
}

// ---- drops ----

bool Stage43Manager::Swipe(int itemID, std::string dropObj) {
    // Only item 9 on drop1 is taken; another pair returns false and leaves usedBook as it was.
    if (itemID == 9 && dropObj == "drop1") {
        BookToYan();
        return true;
    }
    return false;
}

void Stage43Manager::BookToYan() {
    Swap(yanA9, yanA10);
    usedBook = true;
    SoundStage(4);
}

// ---- sequences ----

engine::Routine Stage43Manager::BossAway() {
    SetShown(boss1, true);
    MoveTo(boss1, 1218, -82, 3);
    co_await engine::Wait(3);
    // Once the boss has gone, the net returns to its pulled-aside picture and buka2 appears as the
    // player coming out. Both must change together, or he would be seen twice or not at all.
    Swap(tennis3, tennis2);
    SetShown(buka2, true);
    SoundStage(1);
    co_await engine::Wait(1.5);
    SoundStage(2);
    MoveTo(buka2, -389, 6, 1);
    // This wait matches the last move, so the stage clears as buka2 arrives, 5.5 s after the walk
    // began: 3 plus 1.5 plus 1.
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage43Manager::SetStageOut1() {
    co_await engine::Wait(1.5);
    StageOut(OutType::Out1);
}

engine::Routine Stage43Manager::TapGori_2() {
    // Three waits of half a second separate the tap, the gorilla's change, the player's change and
    // the end, 1.5 s in total, as long as the exit's ending takes.
    co_await engine::Wait(0.5);
    Swap(gori3, gori4);
    SoundStage(3);
    co_await engine::Wait(0.5);
    Swap(buka6, buka7);
    co_await engine::Wait(0.5);
    StageOut(OutType::Out2);
}

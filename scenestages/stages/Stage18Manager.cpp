/*
 * Runs a stage in which two collected pieces are merged into one item, and that item dropped on
 * "drop1" wins. The two pickup handlers each raise a flag; Update polls both flags and calls
 * SyntheticGhostcostume once the dialog is closed. Swipe then accepts the merged item and starts
 * BossStop, which ends in StageClear. Grass and wall taps share one losing routine, told apart by
 * a string.
 */
#include "scenestages/stages/Stage18Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage18Manager::Describe(engine::ClassBuilder<Stage18Manager>& c) {
    c.Field("buka0", &Stage18Manager::buka0)
        .Field("buka6", &Stage18Manager::buka6)
        .Field("buka7", &Stage18Manager::buka7)
        .Field("buka84", &Stage18Manager::buka84)
        .Field("boss1", &Stage18Manager::boss1)
        .Field("boss2", &Stage18Manager::boss2)
        .Field("boss41", &Stage18Manager::boss41)
        .Field("boss44", &Stage18Manager::boss44)
        .Field("ghostA", &Stage18Manager::ghostA)
        .Field("ghostB", &Stage18Manager::ghostB)
        .Field("model1", &Stage18Manager::model1)
        .Field("model2", &Stage18Manager::model2)
        .Field("locker2", &Stage18Manager::locker2)
        .Field("whitecostume", &Stage18Manager::whitecostume);
    c.Method("Tap_Model2", &Stage18Manager::Tap_Model2)
        .Method("Tap_Whitecostume", &Stage18Manager::Tap_Whitecostume)
        .Method("Tap_Locker4", &Stage18Manager::Tap_Locker4)
        .Method("Tap_Locker2", &Stage18Manager::Tap_Locker2)
        .Method("Tap_Grass", &Stage18Manager::Tap_Grass)
        .Method("Tap_Wall", &Stage18Manager::Tap_Wall);
}
ENGINE_REGISTER(Stage18Manager, StageManager::BaseStageManager, "Stage18Manager")

// The two pieces become the ghost costume as soon as no item dialog is open.
void Stage18Manager::Update() {
    UIManager* ui = UIManager::Instance();
    // Without a UI manager the dialog state is unknown, so merging is put off to a later update
    // and the flags keep their values.
    if (!ui) return;
    if (getTriangle && getWhitecostume && !ui->IsOpeningItemDialog()) SyntheticGhostcostume();
}

void Stage18Manager::SyntheticGhostcostume() {
    if (UIManager* ui = UIManager::Instance()) ui->CloseItems({67, 68});
    // Both flags must drop here, or Update would merge again the next time it finds no dialog
    // open.
    getTriangle = false;
    getWhitecostume = false;
    TapItem(0);
}

// ---- handlers ----

void Stage18Manager::Tap_Model2() {
    Swap(model2, model1);
    TapItem(1);
    // The flag is only a request: with the other piece still missing, Update does nothing, so the
    // pieces can be collected in either order.
    getTriangle = true;
}

void Stage18Manager::Tap_Whitecostume() {
    Remove(whitecostume);
    TapItem(2);
    getWhitecostume = true;
}

void Stage18Manager::Tap_Locker4() {
    SetShown(locker2, true);
    SoundStage(11);
}

void Stage18Manager::Tap_Locker2() {
    SetShown(locker2, false);
    SoundStage(11);
}

void Stage18Manager::Tap_Grass() {
    Swap(buka0, buka6);
    StartCoroutine(Tap_Grass_2("grass"));
}

// The player is drawn at the wall for this one.
void Stage18Manager::Tap_Wall() {
    SetShown(buka0, false);
    PlaceAt(buka6, 423, 110);
    // buka7 is moved along with buka6 although it is not shown yet, because Tap_Grass_2 swaps it
    // in half a second later and it must appear at the wall too.
    PlaceAt(buka7, 297, 71);
    SetShown(buka6, true);
    StartCoroutine(Tap_Grass_2("wall"));
}

// ---- drops ----

bool Stage18Manager::Swipe(int itemID, std::string dropObj) {
    // Only the merged item, 69, is accepted; the separate pieces 67 and 68 return false on this
    // target.
    if (itemID == 69 && dropObj == "drop1") {
        GhostcostumeToWall();
        return true;
    }
    return false;
}

void Stage18Manager::GhostcostumeToWall() {
    Swap(buka0, buka84);
    SetShown(boss1, true);
    SoundStage(1);
    StartCoroutine(BossStop());
}

// ---- sequences ----

// The boss walks up to the ghost, is frightened and runs away: the clear.
engine::Routine Stage18Manager::BossStop() {
    SetUntouchable();
    MoveX(boss1, 440, 2);
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    Swap(boss2, boss41);
    SoundStage(37);
    co_await engine::Wait(1);
    Swap(boss41, boss44);
    // The run takes 1 second and the wait after it 1.5, so the boss finishes moving before the
    // clear. The whole routine waits 2.5 + 1 + 1 + 1.5 = 6 seconds.
    MoveX(boss44, -150, 1);
    SoundStage(40);
    co_await engine::Wait(1.5);
    StageClear();
}

// The string is taken by value so that the coroutine keeps its own copy across the waits; a
// reference to the caller's temporary would dangle after the first suspension.
engine::Routine Stage18Manager::Tap_Grass_2(std::string obj) {
    SetUntouchable();
    co_await engine::Wait(0.5);
    // The text chooses only which ghost appears. Any other value would show none, yet the routine
    // would still end in Out1.
    if (obj == "grass") SetShown(ghostA, true);
    if (obj == "wall") SetShown(ghostB, true);
    Swap(buka6, buka7);
    SoundStage(37);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

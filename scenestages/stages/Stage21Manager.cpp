/*
 * Runs a stage with two drops that must come in order. Item 74 on "drop1" sends the bear off and
 * leaves bear3, whose tap gives a further item; item 75 on "drop2" then hides the player in bear4
 * and clears the stage through BossAway. Tapping the bear loses with Out1, and tapping the stand
 * after the bear has been sent off loses with Out2. The flag usedPet links the first drop to the
 * stand.
 */
#include "scenestages/stages/Stage21Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage21Manager::Describe(engine::ClassBuilder<Stage21Manager>& c) {
    c.Field("buka0", &Stage21Manager::buka0)
        .Field("buka80", &Stage21Manager::buka80)
        .Field("buka89", &Stage21Manager::buka89)
        .Field("boss1", &Stage21Manager::boss1)
        .Field("boy1", &Stage21Manager::boy1)
        .Field("boy2", &Stage21Manager::boy2)
        .Field("mam1", &Stage21Manager::mam1)
        .Field("mam2", &Stage21Manager::mam2)
        .Field("tools1", &Stage21Manager::tools1)
        .Field("pet", &Stage21Manager::pet)
        .Field("bubble", &Stage21Manager::bubble)
        .Field("bear", &Stage21Manager::bear)
        .Field("bear2", &Stage21Manager::bear2)
        .Field("bear3", &Stage21Manager::bear3)
        .Field("bear4", &Stage21Manager::bear4);
    c.Method("Tap_Tools1", &Stage21Manager::Tap_Tools1)
        .Method("Tap_Pet", &Stage21Manager::Tap_Pet)
        .Method("Tap_Bear3", &Stage21Manager::Tap_Bear3)
        .Method("Tap_Bear", &Stage21Manager::Tap_Bear)
        .Method("Tap_Stand", &Stage21Manager::Tap_Stand);
}
ENGINE_REGISTER(Stage21Manager, StageManager::BaseStageManager, "Stage21Manager")

// ---- handlers ----

void Stage21Manager::Tap_Tools1() {
    SetShown(tools1, false);
    SoundStage(11);
}

void Stage21Manager::Tap_Pet() {
    Remove(pet);
    TapItem(0);
}

void Stage21Manager::Tap_Bear3() {
    // bear3 is first shown at the end of PetToBear_2, which is what ties this pickup to the
    // earlier drop.
    Remove(bear3);
    TapItem(1);
}

void Stage21Manager::Tap_Bear() {
    SetUntouchable();
    Swap(buka0, buka89);
    SoundStage(38);
    StartCoroutine(Tap_Bear_2());
}

// While the bear is still there the stand is out of the way; once it has gone, standing there
// without the costume gives the player away.
void Stage21Manager::Tap_Stand() {
    // Leaves before touch is disabled, so an early tap costs the player nothing.
    if (!usedPet) return;
    SetUntouchable();
    Swap(buka0, buka80);
    Swap(boy1, boy2);
    Swap(mam1, mam2);
    SoundStage(38);
    StartCoroutine(Tap_Stand_2());
}

// ---- drops ----

bool Stage21Manager::Swipe(int itemID, std::string dropObj) {
    // The targets are not interchangeable: item 74 on "drop2" returns false, as does item 75 on
    // "drop1".
    if (itemID == 74 && dropObj == "drop1") {
        PetToBear();
        return true;
    }
    if (itemID == 75 && dropObj == "drop2") {
        Bear3ToStand();
        return true;
    }
    return false;
}

void Stage21Manager::PetToBear() {
    SetShown(bubble, false);
    Swap(bear, bear2);
    // Raised at once, not after the bear has walked off; the panel raised in PetToBear_2 covers
    // the walk itself.
    usedPet = true;
    SoundStage(4);
    StartCoroutine(PetToBear_2());
}

void Stage21Manager::Bear3ToStand() {
    SetShown(buka0, false);
    SetShown(boy1, false);
    // bear4 takes the place of buka0, so the player is seen only as the costume while the boss
    // passes.
    SetShown(bear4, true);
    SetShown(boy2, true);
    Swap(mam1, mam2);
    SoundStage(38);
    StartCoroutine(BossAway());
}

// ---- sequences ----

engine::Routine Stage21Manager::PetToBear_2() {
    ShowBlockPanel(true);
    MoveX(bear2, 100, 1);
    // One second of walking plus half a second at rest, after which bear2 is hidden.
    co_await engine::Wait(1.5);
    SetShown(bear2, false);
    SetShown(tools1, true);
    SetShown(bear3, true);
    // Lowered last, so the new objects are already in place when play resumes.
    ShowBlockPanel(false);
}

engine::Routine Stage21Manager::BossAway() {
    SetUntouchable();
    MoveX(boss1, 500, 3);
    // Matches the boss's 3 second move; a shorter wait would clear the stage while he is still
    // passing.
    co_await engine::Wait(3);
    StageClear();
}

engine::Routine Stage21Manager::Tap_Bear_2() {
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage21Manager::Tap_Stand_2() {
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

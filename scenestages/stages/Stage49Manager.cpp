/*
 * Runs a stage whose outcome depends on the order of cats, bell and door. Dropping the cats sets
 * usedCats, which decides whether the bell lures the boss or loses; a successful ring later sets
 * setBoss, which decides whether the door clears or loses. Both losses are reported as Out1.
 * Handlers choose the branch at once, while coroutines play it out and report the ending.
 */
#include "scenestages/stages/Stage49Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage49Manager::Describe(engine::ClassBuilder<Stage49Manager>& c) {
    c.Field("buka0", &Stage49Manager::buka0)
        .Field("buka6", &Stage49Manager::buka6)
        .Field("buka7", &Stage49Manager::buka7)
        .Field("buka26", &Stage49Manager::buka26)
        .Field("buka52", &Stage49Manager::buka52)
        .Field("boss1", &Stage49Manager::boss1)
        .Field("boss1_b", &Stage49Manager::boss1_b)
        .Field("boss1_bImg", &Stage49Manager::boss1_bImg)
        .Field("boss16", &Stage49Manager::boss16)
        .Field("boss17", &Stage49Manager::boss17)
        .Field("bell1", &Stage49Manager::bell1)
        .Field("bell2", &Stage49Manager::bell2)
        .Field("cats", &Stage49Manager::cats)
        .Field("board_R", &Stage49Manager::board_R)
        .Field("board_L", &Stage49Manager::board_L)
        .Field("door", &Stage49Manager::door)
        .Field("door2", &Stage49Manager::door2);
    c.Method("TapCats", &Stage49Manager::TapCats)
        .Method("TapBell", &Stage49Manager::TapBell)
        .Method("TapDoor", &Stage49Manager::TapDoor);
}
ENGINE_REGISTER(Stage49Manager, StageManager::BaseStageManager, "Stage49Manager")

// ---- handlers ----

// The cats stay in the scene: once they sit on the board they are only a picture.
void Stage49Manager::TapCats() {
    if (usedCats) return;
    // The cats are hidden, not removed, since CatsToBoard shows the same object again at its new
    // place.
    SetShown(cats, false);
    TapItem(0);
    SetShown(board_R, true);
}

void Stage49Manager::TapBell() {
    if (ringBell) return;
    Swap(buka0, buka52);
    Swap(bell1, bell2);
    SoundStage(23);
    if (!usedCats) {
        SetUntouchable();
        SetShown(boss1, true);
        StartCoroutine(BossStop());
        return;
    }
    ShowBlockPanel(true);
    StartCoroutine(TapBell_2());
    // Set only on the ring that succeeds, so later taps do nothing. The losing ring has already
    // returned, with input locked.
    ringBell = true;
}

void Stage49Manager::TapDoor() {
    SetUntouchable();
    // The door asks for setBoss, not ringBell: it turns true 1.5 s after the ring, in TapBell_2,
    // just before the block panel comes down. A door tapped with the cats placed but the bell
    // unrung still loses.
    if (!setBoss) {
        StartCoroutine(TapDoor_Out());
        return;
    }
    ShowPicture(door, door2);
    Swap(buka0, buka26);
    SoundStage(1);
    StartCoroutine(SetStageClear());
}

// ---- drops ----

bool Stage49Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == 26 && dropObj == "drop1") {
        CatsToBoard();
        return true;
    }
    return false;
}

void Stage49Manager::CatsToBoard() {
    // Counterpart of TapCats, which shows board_R while the cats are carried; here board_L goes as
    // they take their place.
    SetShown(board_L, false);
    SetShown(cats, true);
    PlaceAt(cats, -137, 105);
    usedCats = true;
    SoundStage(4);
}

// ---- sequences ----

engine::Routine Stage49Manager::TapBell_2() {
    co_await engine::Wait(1.5);
    Swap(buka52, buka0);
    setBoss = true;
    SetShown(boss17, true);
    ShowBlockPanel(false);
}

engine::Routine Stage49Manager::BossStop() {
    MoveTo(boss1, 10, 202, 0.8f);
    // The move takes 0.8, so half a second is left with the boss in place before Out1.
    co_await engine::Wait(1.3);
    StageOut(OutType::Out1);
}

engine::Routine Stage49Manager::SetStageClear() {
    co_await engine::Wait(1.5);
    StageClear();
}

engine::Routine Stage49Manager::TapDoor_Out() {
    // Two seconds in three steps: the player changes pose, the door opens on boss1_b after 0.5 s,
    // and both switch to their caught pictures at 1 s. The door's picture must change before the
    // boss shows in it.
    Swap(buka0, buka6);
    co_await engine::Wait(0.5);
    ShowPicture(door, door2);
    SoundStage(12);
    SetShown(boss1_b, true);
    co_await engine::Wait(0.5);
    ShowPicture(boss1_bImg, boss16);
    Swap(buka6, buka7);
    SoundStage(3);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

/*
 * Runs a stage built around a seesaw. Tapping the men starts KabuPull, which frees the turnip and
 * then gives control back to the player. The turnip can then be picked up and dropped on the
 * seesaw, where BukaJump lifts the player over the boss and clears the stage. Tapping the seesaw
 * or the hole instead leads to BossStop, which takes a string naming the place and always ends in
 * Out1.
 */
#include "scenestages/stages/Stage52Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage52Manager::Describe(engine::ClassBuilder<Stage52Manager>& c) {
    c.Field("buka0", &Stage52Manager::buka0)
        .Field("buka54", &Stage52Manager::buka54)
        .Field("buka34", &Stage52Manager::buka34)
        .Field("buka35", &Stage52Manager::buka35)
        .Field("buka36", &Stage52Manager::buka36)
        .Field("buka37", &Stage52Manager::buka37)
        .Field("boss1", &Stage52Manager::boss1)
        .Field("boss2", &Stage52Manager::boss2)
        .Field("mans1", &Stage52Manager::mans1)
        .Field("mans2", &Stage52Manager::mans2)
        .Field("mans3", &Stage52Manager::mans3)
        .Field("kabu1", &Stage52Manager::kabu1)
        .Field("kabu2", &Stage52Manager::kabu2)
        .Field("hole3", &Stage52Manager::hole3)
        .Field("hole4", &Stage52Manager::hole4)
        .Field("seesaw", &Stage52Manager::seesaw)
        .Field("see_low", &Stage52Manager::see_low)
        .Field("see_high", &Stage52Manager::see_high)
        .Field("dialog", &Stage52Manager::dialog);
    c.Method("TapMans1", &Stage52Manager::TapMans1)
        .Method("TapKabu", &Stage52Manager::TapKabu)
        .Method("TapSeeasaw", &Stage52Manager::TapSeeasaw)
        .Method("TapHole", &Stage52Manager::TapHole);
}
ENGINE_REGISTER(Stage52Manager, StageManager::BaseStageManager, "Stage52Manager")

// ---- handlers ----

void Stage52Manager::TapMans1() {
    SetShown(dialog, false);
    // A block panel is used here because play goes on afterwards; KabuPull takes it down at its
    // end. The handlers that lead to an ending call SetUntouchable instead.
    ShowBlockPanel(true);
    Swap(buka0, buka54);
    StartCoroutine(KabuPull());
}

void Stage52Manager::TapKabu() {
    // The turnip is hidden rather than removed, because BukaJump places and shows the same object
    // again.
    SetShown(kabu2, false);
    TapItem(0);
}

void Stage52Manager::TapSeeasaw() {
    SetUntouchable();
    SoundStage(4);
    Swap(buka0, buka34);
    ShowPicture(seesaw, see_low);
    // The text must match one that BossStop compares with. Any other string would skip the walk
    // and go straight to boss2 and the loss.
    StartCoroutine(BossStop("seesaw"));
}

void Stage52Manager::TapHole() {
    SetUntouchable();
    SoundStage(4);
    Swap(buka0, hole4);
    StartCoroutine(BossStop("hole"));
}

// ---- drops ----

bool Stage52Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == 31 && dropObj == "drop1") {
        KabuToSeeasaw();
        return true;
    }
    return false;
}

void Stage52Manager::KabuToSeeasaw() {
    SetUntouchable();
    SoundStage(4);
    Swap(buka0, buka35);
    // Starts from the same low picture as the bare seesaw; BukaJump switches it to the high one as
    // the player is thrown up.
    ShowPicture(seesaw, see_low);
    StartCoroutine(BukaJump());
}

// ---- sequences ----

// Three pulls, then the turnip comes out and the men fall back. The player leaves the men as he
// comes back, so only one of his poses shows.
engine::Routine Stage52Manager::KabuPull() {
    // Each pull swaps the men to the second pose and back with 0.5 after each, so three rounds
    // take about 3 and finish on mans1, the pose the next swap starts from.
    for (int i = 0; i <= 2; ++i) {
        Swap(mans1, mans2);
        co_await engine::Wait(0.5);
        Swap(mans2, mans1);
        co_await engine::Wait(0.5);
    }
    Swap(mans1, mans2);
    Swap(kabu1, kabu2);
    SetShown(hole3, true);
    SoundStage(24);
    // Both moves run side by side during the one wait below; they need 0.5 and the wait is 1.5, so
    // everything has settled before the men change pose.
    MoveTo(kabu2, 480, -20, 0.5f);
    MoveTo(mans2, 250, 0, 0.5f);
    co_await engine::Wait(1.5);
    Swap(mans2, mans3);
    Swap(buka54, buka0);
    ShowBlockPanel(false);
    SoundStage(25);
}

engine::Routine Stage52Manager::BukaJump() {
    co_await engine::Wait(1);
    Swap(buka35, buka36);
    // KabuPull left the turnip near 480, -20, so it is placed above the seesaw before being shown
    // and does not flash up at its old spot.
    PlaceAt(kabu2, -249, 323);
    SetShown(kabu2, true);
    MoveTo(kabu2, -534, 208, 1);
    // Shorter than the turnip's own move of 1, so the seesaw flips while the turnip is still on
    // its way down.
    co_await engine::Wait(0.5);
    ShowPicture(seesaw, see_high);
    Swap(buka36, buka37);
    SoundStage(34);
    PlaceAt(boss1, -910, -198);
    SetShown(boss1, true);
    // The boss crosses from -910 to 590 in 3, the same time as the wait below, while the player
    // needs just 0.5 to be out of his way.
    MoveTo(boss1, 590, -198, 3);
    MoveTo(buka37, -312, 880, 0.5f);
    co_await engine::Wait(3);
    StageClear();
}

// On the seesaw the boss comes from the far left and stops below it; at the hole he walks up from
// where the scene put him, and his noticing pose stays where the scene put it.
engine::Routine Stage52Manager::BossStop(std::string type) {
    // Shown before being placed, but no wait comes between, so in the seesaw case he starts from
    // -1100. The routine holds its own copy of type because it is passed by value.
    SetShown(boss1, true);
    if (type == "seesaw") {
        PlaceAt(boss1, -1100, -169);
        MoveTo(boss1, -400, -169, 1.4f);
        co_await engine::Wait(1.9);
        SetShown(boss1, false);
        // The noticing pose takes over at the x where the walk ended, -400, but 11 lower than the
        // walking figure.
        PlaceAt(boss2, -400, -180);
    } else if (type == "hole") {
        MoveTo(boss1, 240, -198, 1.4f);
        co_await engine::Wait(1.9);
        SetShown(boss1, false);
    }
    SetShown(boss2, true);
    SoundStage(0);
    co_await engine::Wait(0.5);
    StageOut(OutType::Out1);
}

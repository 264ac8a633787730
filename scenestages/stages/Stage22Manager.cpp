/*
 * Runs a stage in which two suits must be collected and merged before being used. The book lures
 * the gorilla off, which lets Tap_Kendogi work; the pickups raise flags that Update watches in
 * order to call SyntheticKendogi. Swipe then decides the result: the merged suit clears the stage,
 * while either suit alone loses. Tapping the gorilla is a third way to lose.
 */
#include "scenestages/stages/Stage22Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage22Manager::Describe(engine::ClassBuilder<Stage22Manager>& c) {
    c.Field("buka0", &Stage22Manager::buka0)
        .Field("buka6", &Stage22Manager::buka6)
        .Field("buka7", &Stage22Manager::buka7)
        .Field("buka88", &Stage22Manager::buka88)
        .Field("buka90", &Stage22Manager::buka90)
        .Field("buka92", &Stage22Manager::buka92)
        .Field("boss1", &Stage22Manager::boss1)
        .Field("gori3", &Stage22Manager::gori3)
        .Field("gori4", &Stage22Manager::gori4)
        .Field("gori7", &Stage22Manager::gori7)
        .Field("kendo1_R", &Stage22Manager::kendo1_R)
        .Field("kendo3", &Stage22Manager::kendo3)
        .Field("kendo4", &Stage22Manager::kendo4)
        .Field("kendogi", &Stage22Manager::kendogi)
        .Field("kendogi2", &Stage22Manager::kendogi2)
        .Field("book2", &Stage22Manager::book2);
    c.Method("Tap_Book2", &Stage22Manager::Tap_Book2)
        .Method("Tap_Kendogi", &Stage22Manager::Tap_Kendogi)
        .Method("Tap_Kendogi2", &Stage22Manager::Tap_Kendogi2)
        .Method("Tap_Gori3", &Stage22Manager::Tap_Gori3);
}
ENGINE_REGISTER(Stage22Manager, StageManager::BaseStageManager, "Stage22Manager")

// The two suits become one as soon as both are in the bar and no item dialog is open.
void Stage22Manager::Update() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // Waiting for the dialog to close keeps the merge from cutting into the pickup just made. The
    // flags remember the request, and the suits may come in either order.
    if (getKendogi && getKendogi2 && !ui->IsOpeningItemDialog()) SyntheticKendogi();
}

void Stage22Manager::SyntheticKendogi() {
    if (UIManager* ui = UIManager::Instance()) ui->CloseItems({76, 77});
    // Update would otherwise start the merge again on a later pass, since both conditions would
    // still hold.
    getKendogi = false;
    getKendogi2 = false;
    TapItem(0);
}

// ---- handlers ----

void Stage22Manager::Tap_Book2() {
    Remove(book2);
    TapItem(1);
}

// The gorilla sits on the first suit until the book has lured it away.
void Stage22Manager::Tap_Kendogi() {
    // canGetKendogi goes up at the end of Book1ToGori3_2, so until then the suit can be tapped
    // without being taken.
    if (!canGetKendogi) return;
    Remove(kendogi);
    TapItem(2);
    getKendogi = true;
}

void Stage22Manager::Tap_Kendogi2() {
    Remove(kendogi2);
    TapItem(3);
    getKendogi2 = true;
}

void Stage22Manager::Tap_Gori3() {
    SetUntouchable();
    Swap(buka0, buka6);
    StartCoroutine(Tap_Gori3_2());
}

// ---- drops ----

bool Stage22Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == 7 && dropObj == "drop2") {
        Book1ToGori3();
        return true;
    }
    // The three suit items share "drop1" and only the id picks the ending: 76 gives Out2, 77 gives
    // Out3 and 78 clears the stage.
    if (itemID == 76 && dropObj == "drop1") {
        KendogiToKendo1_R();
        return true;
    }
    if (itemID == 77 && dropObj == "drop1") {
        Kendogi2ToKendo1_R();
        return true;
    }
    if (itemID == 78 && dropObj == "drop1") {
        Kendogi3ToKendo1_R();
        return true;
    }
    return false;
}

void Stage22Manager::Book1ToGori3() {
    // Shows the gorilla's reaction right away; the routine then needs gori4 in place to swap it
    // for gori7.
    Swap(gori3, gori4);
    SoundStage(32);
    StartCoroutine(Book1ToGori3_2());
}

void Stage22Manager::KendogiToKendo1_R() {
    Swap(buka0, buka90);
    StartCoroutine(KendogiToKendo1_R_2());
}

void Stage22Manager::Kendogi2ToKendo1_R() {
    SetUntouchable();
    Swap(buka0, buka88);
    StartCoroutine(Kendogi2ToKendo1_R_2());
}

void Stage22Manager::Kendogi3ToKendo1_R() {
    SetUntouchable();
    Swap(buka0, buka92);
    SoundStage(6);
    StartCoroutine(BossAway());
}

// ---- sequences ----

engine::Routine Stage22Manager::Book1ToGori3_2() {
    // A panel is used because the stage continues afterwards, unlike the losing routines, which
    // call for SetUntouchable.
    ShowBlockPanel(true);
    co_await engine::Wait(1);
    Swap(gori4, gori7);
    MoveX(gori7, -880, 1);
    co_await engine::Wait(1);
    // Set after the 1 second move to x -880, so the suit becomes available only when the gorilla
    // has left, and before the panel is lowered.
    canGetKendogi = true;
    ShowBlockPanel(false);
}

engine::Routine Stage22Manager::Tap_Gori3_2() {
    co_await engine::Wait(0.5);
    // The same swap as for the book, but here gori4 stays and the player's picture changes
    // instead, leading to Out1 after 0.5 + 1 + 1 = 2.5 seconds.
    Swap(gori3, gori4);
    SoundStage(32);
    co_await engine::Wait(1);
    Swap(buka6, buka7);
    SoundStage(3);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage22Manager::KendogiToKendo1_R_2() {
    SetUntouchable();
    co_await engine::Wait(1);
    // kendo4 belongs to the first suit and kendo3 to the second; otherwise the two wrong-suit
    // routines run with the same waits and sound.
    Swap(kendo1_R, kendo4);
    SoundStage(33);
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}

engine::Routine Stage22Manager::Kendogi2ToKendo1_R_2() {
    co_await engine::Wait(1);
    Swap(kendo1_R, kendo3);
    SoundStage(33);
    co_await engine::Wait(1);
    StageOut(OutType::Out3);
}

engine::Routine Stage22Manager::BossAway() {
    SetShown(boss1, true);
    MoveX(boss1, 1200, 3);
    // Gives the boss the full 3 seconds of his move to x 1200, while the player stays as buka92
    // from the drop method.
    co_await engine::Wait(3);
    StageClear();
}

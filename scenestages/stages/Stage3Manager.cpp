/*
 * Runs a stage whose tap and drop handlers change the scene at once and leave anything that takes
 * time to coroutines. The two drops set usedBook_B and usedBook_Y, and the switch reads both to
 * choose between a shelf that slides and a lost round. Beside this, Update drives the tutorial as
 * a chain of flags: a finished step clears its own flag and, except for the last one, raises the
 * next.
 */
#include "scenestages/stages/Stage3Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage3Manager::Describe(engine::ClassBuilder<Stage3Manager>& c) {
    c.Field("buka0", &Stage3Manager::buka0)
        .Field("buka85", &Stage3Manager::buka85)
        .Field("book_Y_canGet", &Stage3Manager::book_Y_canGet)
        .Field("book_Y_set", &Stage3Manager::book_Y_set)
        .Field("book_B_canGet", &Stage3Manager::book_B_canGet)
        .Field("book_B_set", &Stage3Manager::book_B_set)
        .Field("locker1", &Stage3Manager::locker1)
        .Field("bookshelf2", &Stage3Manager::bookshelf2)
        .Field("bookshelf3", &Stage3Manager::bookshelf3);
    c.Method("Tap_Book_B", &Stage3Manager::Tap_Book_B)
        .Method("Tap_Book_Y", &Stage3Manager::Tap_Book_Y)
        .Method("Tap_Locker1", &Stage3Manager::Tap_Locker1)
        .Method("Tap_Locker2", &Stage3Manager::Tap_Locker2)
        .Method("Tap_Switch", &Stage3Manager::Tap_Switch)
        .Method("Tap_Wallhole1", &Stage3Manager::Tap_Wallhole1);
}
ENGINE_REGISTER(Stage3Manager, StageManager::BaseStageManager, "Stage3Manager")

// ---- tutorial ----

void Stage3Manager::StartTutorial() {
    tutorialStart = BeginTutorial(tutorialSteps);
}

// A false from ShowTutorialStep ends the tutorial by dropping the flags. That is why Update raises
// the next flag before it calls this; raised afterwards, it would outlive the tutorial.
void Stage3Manager::Step(std::size_t k) {
    if (ShowTutorialStep(tutorialSteps, k)) return;
    tutorialStart = tutorialStart2 = tutorialStart3 = tutorialStart4 = false;
}

void Stage3Manager::Update() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (tutorialStart && ui->RightBtnTapped()) {
        tutorialStart = false;
        tutorialStart2 = true;
        Step(1);
    }
    // Going left with only one book leaves the tutorial waiting here. This check needs both items
    // held and the next one needs both gone, so a single state of the bag cannot satisfy the two.
    if (tutorialStart2 && ui->LeftBtnTapped() && ui->IsGetItemByIndex(0) && ui->IsGetItemByIndex(1)) {
        tutorialStart2 = false;
        tutorialStart3 = true;
        Step(2);
    }
    if (tutorialStart3 && !ui->IsGetItemByIndex(0) && !ui->IsGetItemByIndex(1)) {
        tutorialStart3 = false;
        Step(3);
    }
}

// ---- handlers ----

void Stage3Manager::Tap_Book_B() {
    Remove(book_B_canGet);
    TapItem(0);
}

void Stage3Manager::Tap_Book_Y() {
    Remove(book_Y_canGet);
    TapItem(1);
}

void Stage3Manager::Tap_Locker1() {
    SetShown(locker1, false);
    SoundStage(11);
}

void Stage3Manager::Tap_Locker2() {
    SetShown(locker1, true);
    SoundStage(11);
}

// With one book back, say usedBook_B true and usedBook_Y false, the switch still moves a shelf,
// but it is bookshelf3 and the round ends in Out1.
void Stage3Manager::Tap_Switch() {
    SoundStage(41);
    if (usedBook_B && usedBook_Y) {
        StartCoroutine(BookSetFix());
    } else {
        SetUntouchable();
        StartCoroutine(Tap_Book_R_2());
    }
}

void Stage3Manager::Tap_Wallhole1() {
    if (!usedBook_B) return;
    SetUntouchable();
    Swap(buka0, buka85);
    SoundStage(1);
    StartCoroutine(SetStageClear());
}

// ---- drops ----

bool Stage3Manager::Swipe(int itemID, std::string dropObj) {
    // TapItem is given 0 and 1, while drops are matched by 46 and 47, so the two numberings must
    // not be mixed. Another item or spot falls through to false and changes nothing.
    if (itemID == 46 && dropObj == "drop1") {
        Book_Y_ToBookshelf2();
        return true;
    }
    if (itemID == 47 && dropObj == "drop1") {
        Book_B_ToBookshelf2();
        return true;
    }
    return false;
}

void Stage3Manager::Book_Y_ToBookshelf2() {
    SetShown(book_Y_set, true);
    usedBook_Y = true;
    SoundStage(4);
}

void Stage3Manager::Book_B_ToBookshelf2() {
    SetShown(book_B_set, true);
    usedBook_B = true;
    SoundStage(4);
}

// ---- sequences ----

engine::Routine Stage3Manager::BookSetFix() {
    // Play goes on after this slide, so input is held off with the panel and given back when the
    // second is over. The losing path calls SetUntouchable instead and does not undo it.
    ShowBlockPanel(true);
    SoundStage(43);
    MoveX(bookshelf2, -715, 1);
    co_await engine::Wait(1);
    ShowBlockPanel(false);
}

engine::Routine Stage3Manager::SetStageClear() {
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage3Manager::Tap_Book_R_2() {
    SoundStage(43);
    MoveX(bookshelf3, 50, 1);
    // The slide takes one second and the wait two, so the shelf rests for a second before the
    // round ends.
    co_await engine::Wait(2);
    StageOut(OutType::Out1);
}

/*
 * Runs a stage in which two flags decide how things end. Update animates the yankee frame by frame
 * until usedUniform is set, and turns getBook into a single start of the gorilla sequence.
 * Dropping the uniform sets usedUniform, which TapYan reads to pick the clearing walk or the
 * losing one. The ending sequences are coroutines whose waits are matched to the moves they start.
 */
#include "scenestages/stages/Stage40Manager.h"

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage40Manager::Describe(engine::ClassBuilder<Stage40Manager>& c) {
    c.Field("boss1", &Stage40Manager::boss1)
        .Field("boss2", &Stage40Manager::boss2)
        .Field("buka0", &Stage40Manager::buka0)
        .Field("buka2", &Stage40Manager::buka2)
        .Field("buka7", &Stage40Manager::buka7)
        .Field("buka10", &Stage40Manager::buka10)
        .Field("buka12", &Stage40Manager::buka12)
        .Field("yanA5", &Stage40Manager::yanA5)
        .Field("yanA6", &Stage40Manager::yanA6)
        .Field("yanA8", &Stage40Manager::yanA8)
        .Field("gori1", &Stage40Manager::gori1)
        .Field("book", &Stage40Manager::book)
        .Field("uniform", &Stage40Manager::uniform);
    c.Method("TapYan", &Stage40Manager::TapYan)
        .Method("TapBar", &Stage40Manager::TapBar)
        .Method("TapBook", &Stage40Manager::TapBook)
        .Method("TapUniform", &Stage40Manager::TapUniform);
}
ENGINE_REGISTER(Stage40Manager, StageManager::BaseStageManager, "Stage40Manager")

// Yankee A changes his pose every 3 s until he wears the uniform. The gorilla comes once the
// book's item dialog is closed.
void Stage40Manager::Update() {
    // Without this guard the next frame would show yanA5 or yanA6 again on top of the uniformed
    // yanA8.
    if (!usedUniform) {
        // The timer covers both poses: from 0 to 3 yanA5 shows, from 3 to 6 yanA6, and past 6 it
        // goes back to 0. At 2.99 a frame of 0.02 s gives 3.01, so the pose changes on the
        // following frame.
        if (changeTimer < 3) {
            SetShown(yanA5, true);
            SetShown(yanA6, false);
            changeTimer += static_cast<float>(engine::Engine::Current().DeltaTime());
        } else if (changeTimer < 6) {
            SetShown(yanA5, false);
            SetShown(yanA6, true);
            changeTimer += static_cast<float>(engine::Engine::Current().DeltaTime());
        } else {
            changeTimer = 0;
        }
    }
    UIManager* ui = UIManager::Instance();
    if (getBook && ui && !ui->IsOpeningItemDialog()) {
        Swap(buka0, buka7);
        SetShown(gori1, true);
        StartCoroutine(GoriStop());
        // Clearing the flag makes this a one-time start; left set, it would launch another
        // GoriStop on each later frame.
        getBook = false;
    }
}

// ---- handlers ----

void Stage40Manager::TapYan() {
    SetUntouchable();
    Swap(buka0, buka10);
    SoundStage(4);
    // The choice is made once, at the tap, and buka10 is shown either way. BossAway relies on that
    // when it swaps buka10 for buka2.
    if (usedUniform) {
        StartCoroutine(BossAway());
    } else {
        StartCoroutine(BossStop());
    }
}

// The view buttons stay; the block panel in front of them keeps them from being pressed.
void Stage40Manager::TapBar() {
    ShowBlockPanel(true);
    Swap(buka0, buka12);
    StartCoroutine(BossStop());
    SoundStage(4);
}

void Stage40Manager::TapBook() {
    Remove(book);
    TapItem(0);
    // Only a request: the gorilla is started by Update, which holds back while the item dialog is
    // open.
    getBook = true;
}

void Stage40Manager::TapUniform() {
    Remove(uniform);
    TapItem(1);
}

// ---- drops ----

bool Stage40Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == 8 && dropObj == "drop1") {
        UniformToYan();
        return true;
    }
    return false;
}

// Either pose may be showing when the uniform is dropped, so both are hidden before yanA8 appears.
void Stage40Manager::UniformToYan() {
    SetShown(yanA5, false);
    SetShown(yanA6, false);
    SetShown(yanA8, true);
    usedUniform = true;
    SoundStage(9);
}

// ---- sequences ----

engine::Routine Stage40Manager::GoriStop() {
    ShowBlockPanel(true);
    SoundStage(3);
    MoveTo(gori1, -450, 61, 0.8f);
    // The move takes 0.8 s, which leaves the gorilla standing for half a second before the round
    // ends in Out2.
    co_await engine::Wait(1.3);
    StageOut(OutType::Out2);
}

engine::Routine Stage40Manager::BossStop() {
    SetShown(boss1, true);
    MoveTo(boss1, 330, -89, 2);
    // Two seconds of walking and half a second of standing still, then boss2 takes over in place
    // of boss1.
    co_await engine::Wait(2.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage40Manager::BossAway() {
    SetShown(boss1, true);
    // The target lies 500 beyond the x of 330 where BossStop halts, so here the boss keeps going.
    // The stage clears 5.5 s after the start: 3 for the walk, 1.5 for the pause and 1 for the last
    // move.
    MoveTo(boss1, 830, -89, 3);
    co_await engine::Wait(3);
    Swap(buka10, buka2);
    SoundStage(1);
    co_await engine::Wait(1.5);
    SoundStage(2);
    MoveTo(buka2, -492, 27, 1);
    co_await engine::Wait(1);
    StageClear();
}

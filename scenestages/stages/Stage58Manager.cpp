/*
 * Opens from a covered screen, lets the player act once, and ends in an out or in a fade to the
 * next scene. FadeControl serves both ends: called with true it uncovers the view and starts the
 * walk-in, called with false it covers the view and loads the next scene. Dropping the board leads
 * through GoriAway to that second call, while TapYan leads through GoriStop to the out. Both paths
 * block input before their first wait.
 */
#include "scenestages/stages/Stage58Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/SceneMgr.h"

using hv::AudioManager;
using StageManager::OutType;

void Stage58Manager::Describe(engine::ClassBuilder<Stage58Manager>& c) {
    c.Field("fadePanel", &Stage58Manager::fadePanel)
        .Field("fadeRect", &Stage58Manager::fadeRect)
        .Field("bossB0", &Stage58Manager::bossB0)
        .Field("bossB2", &Stage58Manager::bossB2)
        .Field("bossB4", &Stage58Manager::bossB4)
        .Field("bossB5", &Stage58Manager::bossB5)
        .Field("gori1", &Stage58Manager::gori1)
        .Field("gori5", &Stage58Manager::gori5);
    c.Method("TapYan", &Stage58Manager::TapYan);
}
ENGINE_REGISTER(Stage58Manager, StageManager::BaseStageManager, "Stage58Manager")

// Arrives behind the opaque cover that scene 57 faded in; the board comes with the row's items.
void Stage58Manager::EnterStage() {
    BaseStageManager::EnterStage();
    ShowStagePanel(false);
    SetShown(fadePanel, true);
    StartCoroutine(FadeControl(true));
}

// ---- handlers ----

void Stage58Manager::TapYan() {
    // Takes bossB0 away just as the board drop does, so the two outcomes start from the same
    // picture and exclude each other.
    Swap(bossB0, bossB4);
    StartCoroutine(GoriStop());
    SoundStage(4);
}

// ---- drops ----

bool Stage58Manager::Swipe(int itemID, std::string dropObj) {
    // Same item ID as in scene 57 but a different target, drop2. Other combinations are refused
    // with false.
    if (itemID == 37 && dropObj == "drop2") {
        BoardToPoint();
        return true;
    }
    return false;
}

void Stage58Manager::BoardToPoint() {
    Swap(bossB0, bossB5);
    StartCoroutine(GoriAway());
    SoundStage(9);
}

// ---- sequences ----

engine::Routine Stage58Manager::FadeControl(bool open) {
    // Applies in both directions. On entry it holds the cover for a second before the 2 s fade; on
    // leaving it delays the darkening by a second after GoriAway has finished.
    co_await engine::Wait(1);
    if (open) {
        Fade(fadeRect, 0, 2);
        co_await engine::Wait(2);
        SetShown(fadePanel, false);
        StartCoroutine(StageAwake());
    } else {
        ShowStagePanel(false);
        SetShown(fadePanel, true);
        Fade(fadeRect, 1, 2);
        co_await engine::Wait(2);
        SceneMgr::GoToStageBySceneID(thisStageNo + 1);
    }
}

engine::Routine Stage58Manager::StageAwake() {
    ShowBlockPanel(true);
    SoundSystem(2);
    MoveTo(bossB2, -500, -63, 1);
    // Covers the 1 s walk and a half-second stand, after which bossB0, the figure that both player
    // actions replace, is in place and input can open.
    co_await engine::Wait(1.5);
    Swap(bossB2, bossB0);
    ShowBlockPanel(false);
    ShowStagePanel(true);
}

// The block panel stays up into scene 59, whose intro takes it down.
engine::Routine Stage58Manager::GoriAway() {
    SetUntouchable();
    SetShown(gori1, true);
    // Fixes the start of the walk whatever position the object had. From -363 to 1137 is 1500
    // units in 3 s, an even crossing that ends half a second before the board is taken away.
    PlaceAt(gori1, -363, -41);
    MoveTo(gori1, 1137, -41, 3);
    co_await engine::Wait(3.5);
    Swap(bossB5, bossB2);
    SoundStage(1);
    // The walk-in left bossB2 at x -500, so it must be moved to 300 before it walks off; otherwise
    // the exit to -700 would cover 200 units instead of 1000.
    PlaceAt(bossB2, 300, -63);
    Mirror(bossB2, false);
    co_await engine::Wait(1);
    SoundSystem(2);
    MoveTo(bossB2, -700, -63, 2);
    // The walk still has half a second to go here, but FadeControl waits another second first, so
    // the figure has stopped before the view darkens.
    co_await engine::Wait(1.5);
    StartCoroutine(FadeControl(false));
}

engine::Routine Stage58Manager::GoriStop() {
    SetUntouchable();
    SetShown(gori1, true);
    // Ends at x -363, the same point from which GoriAway starts its crossing.
    MoveTo(gori1, -363, -41, 2);
    co_await engine::Wait(2.5);
    Swap(gori1, gori5);
    SoundStage(3);
    co_await engine::Wait(0.5);
    AudioManager::Instance()->ChangeBGM(AudioManager::BGMType::NO);
    StageOut(OutType::Out1);
}

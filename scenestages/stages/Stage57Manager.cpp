/*
 * Runs a scene with one way on and one way to lose. After a load cover and a walk-in with input
 * blocked, the player picks up the board and drops it on the cart, which starts GoriAway and then
 * the fade to the next scene. Tapping the cart directly starts GoriStop and ends in an out. Both
 * sequences shut off input first, so once one has begun the other cannot be started by a tap.
 */
#include "scenestages/stages/Stage57Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/SceneMgr.h"
#include "shell/hud/UIManager.h"

using hv::AudioManager;
using StageManager::OutType;

void Stage57Manager::Describe(engine::ClassBuilder<Stage57Manager>& c) {
    c.Field("sceneLoadPanel", &Stage57Manager::sceneLoadPanel)
        .Field("fadePanel", &Stage57Manager::fadePanel)
        .Field("fadeRect", &Stage57Manager::fadeRect)
        .Field("bossB0", &Stage57Manager::bossB0)
        .Field("bossB2", &Stage57Manager::bossB2)
        .Field("bossB3", &Stage57Manager::bossB3)
        .Field("gori1", &Stage57Manager::gori1)
        .Field("gori5", &Stage57Manager::gori5)
        .Field("board2", &Stage57Manager::board2)
        .Field("board3", &Stage57Manager::board3)
        .Field("locker_R", &Stage57Manager::locker_R)
        .Field("locker_L", &Stage57Manager::locker_L)
        .Field("locker1", &Stage57Manager::locker1)
        .Field("locker2", &Stage57Manager::locker2)
        .Field("open_R", &Stage57Manager::open_R)
        .Field("open_L", &Stage57Manager::open_L);
    c.Method("TapBoard", &Stage57Manager::TapBoard)
        .Method("TapLocker_R", &Stage57Manager::TapLocker_R)
        .Method("TapLocker_L", &Stage57Manager::TapLocker_L)
        .Method("TapDaisya", &Stage57Manager::TapDaisya);
}
ENGINE_REGISTER(Stage57Manager, StageManager::BaseStageManager, "Stage57Manager")

// Arrives straight from the silent scene 56: the base puts the game track on, the scene its own.
void Stage57Manager::EnterStage() {
    BaseStageManager::EnterStage();
    // The stage panel stays hidden through the load cover and the walk-in; StageAwake shows it
    // again when play begins.
    ShowStagePanel(false);
    AudioManager::Instance()->ChangeBGM(AudioManager::BGMType::ST24);
    SetShown(sceneLoadPanel, true);
    StartCoroutine(LoadFinish());
    SoundSystem(2);
}

// ---- handlers ----

void Stage57Manager::TapBoard() {
    Remove(board2);
    // The 0 is not the item's ID: the drop test in Swipe knows the board as item 37.
    TapItem(0);
}

void Stage57Manager::TapLocker_R() {
    // The result has to be stored back, since ToggleLocker keeps no state itself. From false, the
    // first tap shows locker2 and stores true; the second shows locker1 and stores false.
    open_R = ToggleLocker(locker_R, open_R);
}

void Stage57Manager::TapLocker_L() {
    open_L = ToggleLocker(locker_L, open_L);
}

bool Stage57Manager::ToggleLocker(const engine::Ref<engine::Image>& locker, bool open) {
    ShowPicture(locker, open ? locker1 : locker2);
    SoundStage(11);
    return !open;
}

void Stage57Manager::TapDaisya() {
    Swap(bossB0, bossB3);
    StartCoroutine(GoriStop());
    SoundStage(4);
}

// ---- drops ----

bool Stage57Manager::Swipe(int itemID, std::string dropObj) {
    // The only pair this scene accepts. Any other item or target returns false and changes
    // nothing.
    if (itemID == 37 && dropObj == "drop1") {
        BoardToDaisha();
        return true;
    }
    return false;
}

void Stage57Manager::BoardToDaisha() {
    Swap(bossB0, board3);
    StartCoroutine(GoriAway());
    SoundStage(9);
}

// ---- sequences ----

engine::Routine Stage57Manager::LoadFinish() {
    co_await engine::Wait(2.5);
    SetShown(sceneLoadPanel, false);
    StartCoroutine(StageAwake());
}

engine::Routine Stage57Manager::StageAwake() {
    ShowBlockPanel(true);
    co_await engine::Wait(1);
    SoundSystem(2);
    MoveTo(bossB2, -500, -63, 1);
    // The walk-in takes 1 s, so the figure stands for half a second before bossB0 replaces it.
    // Input is released only after that swap, because both the tap and the drop swap bossB0 away.
    co_await engine::Wait(1.5);
    Swap(bossB2, bossB0);
    ShowBlockPanel(false);
    ShowStagePanel(true);
}

engine::Routine Stage57Manager::GoriAway() {
    // Comes before the first wait, so no tap can start GoriStop during the seconds this sequence
    // runs.
    SetUntouchable();
    SetShown(gori1, true);
    MoveTo(gori1, 237, -41, 3);
    co_await engine::Wait(3.5);
    // The walk-in left bossB2 at x -500, so it reappears there without being placed, and the walk
    // below starts from that point.
    Swap(board3, bossB2);
    SoundStage(1);
    Mirror(bossB2, false);
    co_await engine::Wait(1);
    SoundSystem(2);
    MoveTo(bossB2, -1500, -63, 2);
    // Half a second shorter than the 2 s walk, so the picture starts to darken while the figure is
    // still moving off to the left.
    co_await engine::Wait(1.5);
    StartCoroutine(FadeControl());
}

// The block panel raised by GoriAway stays up into scene 58, whose intro takes it down.
engine::Routine Stage57Manager::FadeControl() {
    if (UIManager* ui = UIManager::Instance()) ui->CloseAllPanel();
    SetShown(fadePanel, true);
    Fade(fadeRect, 1, 2);
    co_await engine::Wait(2);
    SceneMgr::GoToStageBySceneID(thisStageNo + 1);
}

engine::Routine Stage57Manager::GoriStop() {
    SetUntouchable();
    SetShown(gori1, true);
    // Moves the same figure as GoriAway but ends at x -263 instead of 237, where the picture
    // changes to gori5 half a second after it arrives.
    MoveTo(gori1, -263, -41, 2);
    co_await engine::Wait(2.5);
    Swap(gori1, gori5);
    SoundStage(3);
    co_await engine::Wait(0.5);
    // Silences the scene's own track before the out is reported.
    AudioManager::Instance()->ChangeBGM(AudioManager::BGMType::NO);
    StageOut(OutType::Out1);
}

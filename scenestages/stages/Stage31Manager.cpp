/*
 * Plays a stage with a single course that never calls StageOut. EnterStage has the cover faded
 * away and StageAwake walks the figure in; dropping item 92 on drop1 then starts three routines
 * side by side. Of these only Otagei_Boss carries the stage on, by starting FadeControl(false),
 * which fades out and goes to the ending, so its length sets when the stage is over.
 */
#include "scenestages/stages/Stage31Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/SceneMgr.h"

using hv::AudioManager;

void Stage31Manager::Describe(engine::ClassBuilder<Stage31Manager>& c) {
    c.Field("fadePanel", &Stage31Manager::fadePanel)
        .Field("fadeRect", &Stage31Manager::fadeRect)
        .Field("youngBoss0", &Stage31Manager::youngBoss0)
        .Field("youngBoss3", &Stage31Manager::youngBoss3)
        .Field("youngBoss5", &Stage31Manager::youngBoss5)
        .Field("sensei1", &Stage31Manager::sensei1)
        .Field("otaB1", &Stage31Manager::otaB1)
        .Field("otaB2", &Stage31Manager::otaB2)
        .Field("trash1", &Stage31Manager::trash1)
        .Field("trash2", &Stage31Manager::trash2)
        .Field("fan", &Stage31Manager::fan);
    c.Method("Tap_Trash1", &Stage31Manager::Tap_Trash1).Method("Tap_Fan1", &Stage31Manager::Tap_Fan1);
}
ENGINE_REGISTER(Stage31Manager, StageManager::BaseStageManager, "Stage31Manager")

// Arrives behind the opaque cover that scene 30 faded in, and takes it away.
void Stage31Manager::EnterStage() {
    BaseStageManager::EnterStage();
    ShowStagePanel(false);
    SetShown(fadePanel, true);
    StartCoroutine(FadeControl(true));
}

// ---- handlers ----

void Stage31Manager::Tap_Trash1() {
    Swap(trash1, trash2);
    SoundStage(31);
}

void Stage31Manager::Tap_Fan1() {
    Remove(fan);
    TapItem(0);
}

// ---- drops ----

bool Stage31Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == 92 && dropObj == "drop1") {
        FanToOtaB2();
        return true;
    }
    return false;
}

void Stage31Manager::FanToOtaB2() {
    Swap(otaB1, otaB2);
    Swap(youngBoss0, youngBoss3);
    StartCoroutine(SenseiAway());
    StartCoroutine(Otagei_Ota());
    StartCoroutine(Otagei_Boss());
}

// ---- sequences ----

engine::Routine Stage31Manager::FadeControl(bool open) {
    co_await engine::Wait(1);
    // One routine serves both ends: open fades the cover to 0 and starts the stage, otherwise it
    // fades to 1 and leaves.
    if (open) {
        Fade(fadeRect, 0, 2);
        co_await engine::Wait(2);
        SetShown(fadePanel, false);
        StartCoroutine(StageAwake());
    } else {
        ShowStagePanel(false);
        // The opening branch hid the panel when it finished, so it must be shown again or the fade
        // would not be seen.
        SetShown(fadePanel, true);
        Fade(fadeRect, 1, 2);
        co_await engine::Wait(2);
        SceneMgr::GoToEnding2();
        ShowBlockPanel(false);
    }
}

engine::Routine Stage31Manager::StageAwake() {
    ShowBlockPanel(true);
    SoundSystem(2);
    MoveX(youngBoss5, -500, 1);
    co_await engine::Wait(1.5);
    Swap(youngBoss5, youngBoss0);
    ShowBlockPanel(false);
    ShowStagePanel(true);
}

engine::Routine Stage31Manager::SenseiAway() {
    // The one SetUntouchable call for the whole dance; the two routines started beside this one do
    // not make it themselves.
    SetUntouchable();
    MoveX(sensei1, 500, 3);
    co_await engine::Wait(3);
}

engine::Routine Stage31Manager::Otagei_Ota() {
    // Each round takes 0.3 + 0.1 + 0.3 + 0.1 = 0.8 s, so nine take 7.2 s. Otagei_Boss starts the
    // closing FadeControl after 4 + 1 + 2.5 = 7.5 s, so this dance ends shortly before it.
    for (int i = 0; i < 9; ++i) {
        MoveTo(otaB2, -151, 45, 0.3f);
        co_await engine::Wait(0.3);
        Mirror(otaB2, true);
        co_await engine::Wait(0.1);
        SoundStage(1);
        MoveTo(otaB2, -283, 45, 0.3f);
        co_await engine::Wait(0.3);
        Mirror(otaB2, false);
        co_await engine::Wait(0.1);
        SoundStage(1);
    }
}

engine::Routine Stage31Manager::Otagei_Boss() {
    // The same 0.8 s round over the same 132 units keeps both dancers in step. Five rounds last 4
    // s, longer than the 3 s walk of sensei1, so youngBoss3 leaves after that walk has ended.
    for (int i = 0; i < 5; ++i) {
        MoveTo(youngBoss3, -438, 48, 0.3f);
        co_await engine::Wait(0.3);
        Mirror(youngBoss3, true);
        co_await engine::Wait(0.1);
        MoveTo(youngBoss3, -570, 48, 0.3f);
        co_await engine::Wait(0.3);
        Mirror(youngBoss3, false);
        co_await engine::Wait(0.1);
    }
    SetShown(youngBoss3, false);
    SetShown(youngBoss5, true);
    Mirror(youngBoss5, true);
    SoundStage(1);
    co_await engine::Wait(1);
    SoundSystem(2);
    MoveX(youngBoss5, -1500, 2);
    co_await engine::Wait(2.5);
    StartCoroutine(FadeControl(false));
}

/*
 * Plays a stage in which the garden has three outcomes, depending on what the player does there.
 * Dropping the scarecrow wins through BossAway, dropping the fire extinguisher loses through
 * GoriStop with Out2, and tapping the garden for a tomato loses through OtsuStop with Out1. The
 * two drops start their routine at once, while the tomato only sets getTomato and leaves the rest
 * to Update. Each of the three paths calls SetUntouchable first and ends the stage, so input is
 * not given back.
 */
#include "scenestages/stages/Stage37Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage37Manager::Describe(engine::ClassBuilder<Stage37Manager>& c) {
    c.Field("buka0", &Stage37Manager::buka0)
        .Field("buka2", &Stage37Manager::buka2)
        .Field("buka22", &Stage37Manager::buka22)
        .Field("buka23", &Stage37Manager::buka23)
        .Field("buka38", &Stage37Manager::buka38)
        .Field("boss1", &Stage37Manager::boss1)
        .Field("gori1", &Stage37Manager::gori1)
        .Field("otsu1", &Stage37Manager::otsu1)
        .Field("kakashi", &Stage37Manager::kakashi)
        .Field("shoka", &Stage37Manager::shoka)
        .Field("tools1", &Stage37Manager::tools1)
        .Field("tools2", &Stage37Manager::tools2);
    c.Method("TapTools1", &Stage37Manager::TapTools1)
        .Method("TapGarden", &Stage37Manager::TapGarden)
        .Method("TapKakashi", &Stage37Manager::TapKakashi)
        .Method("TapShoka", &Stage37Manager::TapShoka);
}
ENGINE_REGISTER(Stage37Manager, StageManager::BaseStageManager, "Stage37Manager")

// Otsu comes once the tomato's item dialog is closed.
void Stage37Manager::Update() {
    UIManager* ui = UIManager::Instance();
    // When there is no UIManager, getTomato stays set and the test is made again on a later
    // Update.
    if (!ui) return;
    if (getTomato && !ui->IsOpeningItemDialog()) {
        SetUntouchable();
        Swap(buka0, buka23);
        StartCoroutine(OtsuStop());
        // Cleared in the same pass that starts OtsuStop, so the scene cannot be started twice.
        getTomato = false;
        SoundStage(4);
    }
}

// ---- handlers ----

// The open box stays as a picture; only the fire extinguisher in it answers taps.
void Stage37Manager::TapTools1() {
    // An unset tools1 skips only the picture change; the extinguisher still appears and the sound
    // still plays. The sprite is set from the string in tools2, so the same Image object shows the
    // open box.
    if (tools1) {
        tools1->sprite = tools2;
        tools1->raycastTarget = false;
    }
    SetShown(shoka, true);
    SoundStage(11);
}

// Takes nothing out of the scene; the flag is the only trace of the pick, and it costs the player
// the stage once the dialog closes.
void Stage37Manager::TapGarden() {
    TapItem(0);
    getTomato = true;
}

void Stage37Manager::TapKakashi() {
    Remove(kakashi);
    TapItem(1);
}

void Stage37Manager::TapShoka() {
    Remove(shoka);
    TapItem(2);
}

// ---- drops ----

bool Stage37Manager::Swipe(int itemID, std::string dropObj) {
    // Ids are not TapItem indexes: the scarecrow is TapItem(1) and arrives as 18, the extinguisher
    // is TapItem(2) and arrives as 19. The tomato has no branch, so dropping it returns false.
    if (itemID == 18 && dropObj == "drop1") {
        KakashiToGarden();
        return true;
    }
    if (itemID == 19 && dropObj == "drop1") {
        ShokaToGarden();
        return true;
    }
    return false;
}

void Stage37Manager::KakashiToGarden() {
    SetUntouchable();
    Swap(buka0, buka38);
    StartCoroutine(BossAway());
    SoundStage(4);
}

void Stage37Manager::ShokaToGarden() {
    SetUntouchable();
    Swap(buka0, buka22);
    StartCoroutine(GoriStop());
    SoundStage(13);
}

// ---- sequences ----

engine::Routine Stage37Manager::BossAway() {
    SetShown(boss1, true);
    MoveTo(boss1, 1000, -34, 3);
    // As long as the move, so buka38 holds the pose until the boss has reached x 1000. Swapping
    // earlier would drop the disguise while he is still walking.
    co_await engine::Wait(3);
    Swap(buka38, buka2);
    SoundStage(1);
    co_await engine::Wait(1.5);
    SoundStage(2);
    MoveTo(buka2, -420, -10, 1);
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage37Manager::OtsuStop() {
    SetShown(otsu1, true);
    MoveTo(otsu1, 200, 85, 0.8f);
    // Otsu needs 0.8 to reach the garden, which leaves 0.5 before the stage ends. GoriStop uses
    // the same target and timing, and differs in the figure and the out type.
    co_await engine::Wait(1.3);
    StageOut(OutType::Out1);
}

engine::Routine Stage37Manager::GoriStop() {
    SetShown(gori1, true);
    MoveTo(gori1, 200, 85, 0.8f);
    co_await engine::Wait(1.3);
    StageOut(OutType::Out2);
}

/*
 * Runs a fairground stage where a single coin can be spent at four places, each with its own
 * routine. The routines and Update work together through flags: a routine sets one when it is
 * done, and Update acts on it in a later frame. The way to win is to give the coin to the otaku
 * and then press the left view button, which lets BearGet run with bukaShot still false. BearGet
 * also serves the losing shot at the stall, where that flag is true.
 */
#include "scenestages/stages/Stage54Manager.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/GlobalEventHandle.h"
#include "shell/hud/UIManager.h"

using StageManager::OutType;

void Stage54Manager::Describe(engine::ClassBuilder<Stage54Manager>& c) {
    // There are no tap methods to bind: input reaches this stage through drops, the left button
    // event and the polling in Update.
    c.Field("buka0", &Stage54Manager::buka0)
        .Field("buka2", &Stage54Manager::buka2)
        .Field("buka3", &Stage54Manager::buka3)
        .Field("buka6", &Stage54Manager::buka6)
        .Field("buka7", &Stage54Manager::buka7)
        .Field("buka39", &Stage54Manager::buka39)
        .Field("boss23", &Stage54Manager::boss23)
        .Field("boss25", &Stage54Manager::boss25)
        .Field("boss26", &Stage54Manager::boss26)
        .Field("boss27", &Stage54Manager::boss27)
        .Field("man4", &Stage54Manager::man4)
        .Field("man5", &Stage54Manager::man5)
        .Field("ota15", &Stage54Manager::ota15)
        .Field("ota16", &Stage54Manager::ota16)
        .Field("ota17", &Stage54Manager::ota17)
        .Field("ota18", &Stage54Manager::ota18)
        .Field("gori1", &Stage54Manager::gori1)
        .Field("bullet", &Stage54Manager::bullet)
        .Field("okonomi", &Stage54Manager::okonomi)
        .Field("bear", &Stage54Manager::bear);
}
ENGINE_REGISTER(Stage54Manager, StageManager::BaseStageManager, "Stage54Manager")

// ---- the left view button ----

// The count is held while the stage is active and let go when it is not, so a stage object switched
// off and on again still counts each tap once and the otaku still moves at the first one.
void Stage54Manager::OnStageEnabled() {
    // The callback captures this, so the subscription must not outlive the object; the handle is
    // kept so that it can be released.
    leftBtnCount_ = GlobalEventHandle::OnClickLeftBtn().Subscribe([this] { CountLeftMove(); });
}

void Stage54Manager::OnDisable() {
    leftBtnCount_.Reset();
}

void Stage54Manager::OnStageDestroyed() {
    // Covers destruction as well, since a callback left behind would write to an object that is
    // gone.
    leftBtnCount_.Reset();
}

void Stage54Manager::CountLeftMove() {
    countLeftMove += 1;
}

void Stage54Manager::Update() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // The tobacco brings the gorilla-man once its dialog is closed.
    if (getTabaco && !ui->IsOpeningItemDialog()) {
        Swap(buka6, buka7);
        SetShown(gori1, true);
        MoveTo(gori1, 230, 78, 0.8f);
        SoundStage(3);
        StartCoroutine(SetStageOut1());
        // Cleared in the same frame, or Update would restart the gorilla-man and the losing
        // routine every frame.
        getTabaco = false;
    }
    // Clearing checkMoveBack makes this happen once, although the count can stay at 1 for many
    // frames.
    if (checkMoveBack && countLeftMove == 1) {
        checkMoveBack = false;
        StartCoroutine(OtaSetting());
    }
    // Set at the end of OtaMove, so a press made before the otaku is back at the stall does not
    // fire the shot.
    if (otaRetry && ui->LeftBtnTapped()) {
        StartCoroutine(BearGet());
        otaRetry = false;
    }
}

// ---- drops ----

// Only the coin buys anything; the shooting stall takes it once the otaku has left it.
bool Stage54Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID != 36) return false;
    if (dropObj == "drop1") {
        // Returning false leaves the drop unused until OtaSetting has moved the otaku away.
        if (!otaLost) return false;
        CoinToStore1();
        return true;
    }
    if (dropObj == "drop2") {
        CoinToStore2();
        return true;
    }
    if (dropObj == "drop3") {
        CoinToStore3();
        return true;
    }
    if (dropObj == "drop4") {
        CoinToOta();
        return true;
    }
    return false;
}

void Stage54Manager::PayAt(float x, float y) {
    // One paying figure serves all four places, so it is moved to the right spot each time it is
    // swapped in.
    SoundStage(27);
    Swap(buka0, buka6);
    PlaceAt(buka6, x, y);
}

void Stage54Manager::CoinToStore1() {
    SetUntouchable();
    PayAt(-345, 118);
    StartCoroutine(BukaShot());
}

void Stage54Manager::CoinToStore2() {
    SetUntouchable();
    PayAt(163, 110);
    StartCoroutine(Okonomi());
}

void Stage54Manager::CoinToStore3() {
    // The player gets control back after this purchase, so a panel that GetTabaco can lift is used
    // instead of SetUntouchable.
    ShowBlockPanel(true);
    PayAt(539, -40);
    StartCoroutine(GetTabaco());
}

void Stage54Manager::CoinToOta() {
    ShowBlockPanel(true);
    PayAt(309, -154);
    StartCoroutine(OtaMove());
}

// ---- sequences ----

engine::Routine Stage54Manager::OtaSetting() {
    // Starts from the first left press; otaLost is set together with the swap, so the stall opens
    // for the coin just as the otaku leaves it.
    co_await engine::Wait(0.15);
    Swap(ota17, ota15);
    otaLost = true;
}

engine::Routine Stage54Manager::OtaMove() {
    co_await engine::Wait(1.5);
    Swap(ota15, ota16);
    hv::AudioManager::Instance()->SoundSE(hv::AudioManager::SoundType::RESULT, 0);
    co_await engine::Wait(0.5);
    MoveTo(ota16, -140, -51, 1.5f);
    co_await engine::Wait(2);
    Swap(ota16, ota17);
    // Restores buka0, the pose BearGet later swaps out for the escape.
    Swap(buka6, buka0);
    ShowBlockPanel(false);
    otaRetry = true;
}

engine::Routine Stage54Manager::BukaShot() {
    co_await engine::Wait(1);
    Swap(buka6, buka39);
    // Has to be set before BearGet starts, because it decides there whether the fallen bear means
    // a loss.
    bukaShot = true;
    ShowBlockPanel(false);
    StartCoroutine(BearGet());
}

engine::Routine Stage54Manager::BearGet() {
    co_await engine::Wait(0.3);
    // The panel goes up 0.3 after the start and the shot follows 0.7 later, so about 1 passes in
    // all. The view buttons are then hidden for the rest of the sequence.
    ShowBlockPanel(true);
    co_await engine::Wait(0.7);
    if (UIManager* ui = UIManager::Instance()) ui->ShowViewChangeButton(UIManager::ShowButtonType::None);
    SetShown(bullet, true);
    SoundStage(30);
    co_await engine::Wait(0.5);
    SetShown(bullet, false);
    // Tips the bear 80 degrees around z. The reference is tested because its transform is used
    // directly here.
    if (bear) bear->transform.localEulerAngles = {0, 0, 80};
    PlaceAt(bear, -521, 89);
    SoundStage(4);
    co_await engine::Wait(1.5);
    Swap(boss23, boss27);
    SoundStage(37);
    co_await engine::Wait(1);
    // Up to here both shots look the same. If the player fired, the stage is lost; if the otaku
    // did, the routine goes on to the escape.
    if (bukaShot) {
        StageOut(OutType::Out2);
        co_return;
    }
    SetShown(bear, false);
    SetShown(boss27, false);
    Swap(ota17, ota18);
    Swap(buka0, buka2);
    SoundStage(1);
    co_await engine::Wait(0.3);
    MoveTo(ota18, -80, -25, 1.5f);
    // Shorter than the otaku's move of 1.5, so the player starts running while the otaku is still
    // moving.
    co_await engine::Wait(1.2);
    SoundStage(2);
    MoveTo(buka2, -1150, -142, 1);
    co_await engine::Wait(1.2);
    StageClear();
}

engine::Routine Stage54Manager::Okonomi() {
    co_await engine::Wait(1);
    Swap(buka6, buka3);
    Swap(man4, man5);
    SetShown(okonomi, true);
    SetShown(boss25, true);
    // The boss walks for 1.5 and the wait is 2, so he stands for 0.5 before his pose changes.
    MoveTo(boss25, 100, 79, 1.5f);
    co_await engine::Wait(2);
    Swap(boss25, boss26);
    SoundStage(3);
    co_await engine::Wait(0.5);
    StageOut(OutType::Out3);
}

engine::Routine Stage54Manager::GetTabaco() {
    co_await engine::Wait(1);
    ShowBlockPanel(false);
    TapItem(0);
    // Set after the item is handed out, so Update finds its dialog already open and waits for it
    // to close before sending the gorilla-man.
    getTabaco = true;
}

engine::Routine Stage54Manager::SetStageOut1() {
    // Outlasts the gorilla-man's move of 0.8 by 0.5, so he has arrived before the stage is lost.
    co_await engine::Wait(1.3);
    StageOut(OutType::Out1);
}

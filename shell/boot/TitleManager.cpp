/*
 * Runs the title scene from start-up to departure. Awake initialises the player data and the ads,
 * then Start puts up the loading panel and sets the logos and the more-games button, and
 * FixedUpdate takes the panel down after a count of steps. A tap on the start button runs the
 * StartGame coroutine, which shows the panel again, waits half a second and requests the next
 * scene through SceneMgr.
 */
#include "shell/boot/TitleManager.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/boot/SceneMgr.h"
#include "shell/common/SaveFileUtils.h"
#include "shell/common/ShowHide.h"
#include "shell/data/PlayerData.h"
#include "shell/sdk/SdkConfig.h"
#include "shell/services/AdManager.h"

void TitleManager::Describe(engine::ClassBuilder<TitleManager>& c) {
    c.Field("panel_loading", &TitleManager::panel_loading)
        .Field("btn_more", &TitleManager::btn_more)
        .Field("testMode", &TitleManager::testMode)
        .Field("gotoStageSelect", &TitleManager::gotoStageSelect)
        .Field("testStage", &TitleManager::testStage)
        .Field("waitTime", &TitleManager::waitTime)
        .Field("timeCountCancel", &TitleManager::timeCountCancel)
        .Field("ryLogo", &TitleManager::ryLogo)
        .Field("hvLogo", &TitleManager::hvLogo)
        .Method("TapStartBtn", &TitleManager::TapStartBtn)
        .Method("ShowLoading", &TitleManager::ShowLoading);
}
ENGINE_REGISTER(TitleManager, void, "TitleManager")

void TitleManager::Awake() {
    engine::Engine::Current().SetTargetFrameRate(45);
    PlayerData::Instance().Init();
    AdManager::Instance()->Init();
}

void TitleManager::Start() {
    ShowLoading(true);
    bool isShowMore = SdkConfig::IsShowMore();
    bool isRy = SdkConfig::IsRy();
    // The click is hooked only when the button is also going to be shown; otherwise its object is
    // deactivated below.
    if (isShowMore && btn_more)
        btn_more->AddListener(
            *this, [] { SdkConfig::ClickMore(); }, "clickMore");
    SetShown(ryLogo, isRy);
    SetShown(hvLogo, !isRy);
    if (btn_more) btn_more->gameObject().SetActive(isShowMore);
}

void TitleManager::FixedUpdate() {
    // Once the count has ended it stays ended, so a panel that StartGame shows afterwards is not
    // hidden from here.
    if (timeCountCancel) return;
    // From the default 0, thirty steps bring waitTime to 30 and the thirty-first hides the panel.
    if (waitTime < 30) {
        waitTime += 1;
    } else {
        timeCountCancel = true;
        ShowLoading(false);
    }
}

void TitleManager::ShowLoading(bool show) {
    SetShown(panel_loading, show);
}

void TitleManager::TapStartBtn() {
    if (starting_) return;
    starting_ = true;
    AdManager::Instance()->LoadBanner();
    StartCoroutine(StartGame());
}

engine::Routine TitleManager::StartGame() {
    ShowLoading(true);
    co_await engine::Wait(0.5);
    if (testMode) {
        // The title stays open when testStage has no row, and the panel would then be left
        // covering it.
        ShowLoading(false);
        if (gotoStageSelect) {
            SceneMgr::GoToStageSelect();
        } else {
            SceneMgr::GoToStageByStageID(testStage);
        }
    } else if (CheckOpening()) {
        SceneMgr::GoToStageSelect();
    } else {
        SceneMgr::GoToOpening();
    }
    // A test stage without a row loads nothing: the button may be tried again.
    starting_ = engine::Engine::Current().scenes().HasPending();
}

// A stored false is returned as it is, without the log line, and leads to the opening just as a
// missing key does.
bool TitleManager::CheckOpening() {
    // The room stages' save-store rule: a key never written (or of another type) reads as false
    // with the line "デフォ".
    if (std::optional<bool> seen = SaveFileUtils::LoadData<bool>(SaveFileUtils::CheckOpeningKey))
        return *seen;
    engine::Log::Info("デフォ");
    return false;
}

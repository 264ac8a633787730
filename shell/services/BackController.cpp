#include "shell/services/BackController.h"

#include <string_view>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/UiQueries.h"
#include "shell/boot/SceneMgr.h"
#include "shell/common/GameAutomation.h"
#include "shell/common/GlobalEventHandle.h"
#include "shell/data/PlayerData.h"
#include "shell/hud/HintManager.h"
#include "shell/hud/UIManager.h"
#include "shell/sdk/SdkConfig.h"
#include "shell/services/RankResponse.h"
#include "shell/services/RankingSettings.h"

void BackController::Describe(engine::ClassBuilder<BackController>& c) {
    c.Method("TryBackToMain", &BackController::TryBackToMain);
    c.Method("GetRank", &BackController::GetRank);
    c.Method("ReportRank", &BackController::ReportRank);
}
ENGINE_REGISTER(BackController, void, "BackController")

namespace {

struct KeptBackController {
    engine::Ref<BackController> instance;
};

// The phone delivers the back key as a message by method name to the object of that name; the
// window and the scenario runner deliver it the same way.
void DeliverBackKey() {
    engine::GameObject* receiver = engine::FindObjectByName(BackController::ObjectName);
    if (!receiver || !receiver->SendMessage("TryBackToMain"))
        engine::Log::Warning(std::string("Back key: no active object \"") + BackController::ObjectName +
                             "\" takes TryBackToMain");
}

const bool automationRegistered = [] {
    auto& automation = GameAutomation();
    automation.backKey = DeliverBackKey;
    automation.rankServer = [](std::string baseUrl) {
        RankingSettings::Current().SetBaseUrl(std::move(baseUrl));
    };
    return true;
}();

// The ids the server knows a player by; none (and nothing is sent) when the publisher's Config
// class cannot be reached or gives no id.
std::optional<engine::FormFields> ReadIds(std::string_view request) {
    std::optional<std::string> uuid = SdkConfig::GetUUID(), app, channel;
    if (uuid) app = SdkConfig::GetApp();
    if (app) channel = SdkConfig::GetChannel();
    if (!channel) {
        engine::Log::Warning(std::string(request) + " not sent: no ids from " + SdkConfig::ClassName);
        return std::nullopt;
    }
    return engine::FormFields{{"uuid", *uuid}, {"app", *app}, {"channel", *channel}};
}

// The reply as a rank record; none for a failure: no reply, an error status (both logged by the
// web layer) or a body that is no such record.
std::optional<BackController::RankResponse> ReadReply(const engine::HttpResponse& reply,
                                                      std::string_view title) {
    if (!reply.ok) return std::nullopt;
    engine::Log::Info(std::string(title) + "：" + engine::HttpClient::ForLog(reply.body));
    std::string why;
    auto record = BackController::RankResponse::FromJson(reply.body, why);
    if (!record) engine::Log::Warning(std::string(title) + ": the reply is not a rank record (" + why + ")");
    return record;
}

// Outside the menu scenes the key works as the HUD's stage button. A blocker, overlay or panel
// left up would cover the stage select, so they go first.
void LeaveToStageSelect() {
    UIManager* hud = UIManager::Instance();
    if (!hud) {
        engine::Log::Warning("Back key: no HUD; loading the stage select directly");
        SceneMgr::GoToStageSelect();
        return;
    }
    hud->ShowBlockPanel(false);
    hud->TapCloseTutorial();
    if (hud->hintManager) hud->hintManager->ClosePanel();
    hud->TapStageBtn();
}

}  // namespace

BackController* BackController::Instance() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    return e ? e->Global<KeptBackController>().instance.Get() : nullptr;
}

void BackController::Awake() {
    auto& kept = engine::Engine::Current().Global<KeptBackController>();
    BackController* current = kept.instance.Get();
    if (current && current != this) {
        engine::Destroy(&gameObject());
        return;
    }
    kept.instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void BackController::TryBackToMain() {
    engine::JavaObject activity = engine::Platform::CurrentActivity();
    bool canExit = SceneMgr::CanExistGame();
    if (!canExit) LeaveToStageSelect();
    // true: the game has handled the key; false: the phone may leave the app.
    engine::CallResult r = engine::Platform::Call(activity, "onBackResult", {!canExit});
    if (!r.ok && engine::Platform::IsAndroid()) engine::Log::Warning("onBackResult failed: " + r.error);
}

void BackController::GetRank() {
    StartCoroutine(RankRequest());
}

void BackController::ReportRank(int stage) {
    StartCoroutine(ReportRequest(stage));
}

BackController::Reply BackController::Post(const std::string& path, const engine::FormFields& fields) {
    auto reply = std::make_shared<std::optional<engine::HttpResponse>>();
    RankingSettings& settings = RankingSettings::Current();
    if (settings.BaseUrl().empty() || settings.IsPlaceholder()) {
        // The settings said why (once a run); the request fails as with no network.
        *reply = engine::HttpResponse{false, 0, {}, "no ranking server address"};
        return reply;
    }
    engine::HttpOptions options;
    options.connectTimeout = settings.Timeout();
    options.totalTimeout = settings.Timeout();
    engine::Engine::Current().Global<engine::HttpClient>().PostForm(
        settings.BaseUrl() + path, fields, options, [reply](const engine::HttpResponse& r) { *reply = r; },
        engine::Ref<engine::Component>(this));
    return reply;
}

engine::Routine BackController::RankRequest() {
    std::optional<engine::FormFields> fields = ReadIds("Get Rank");
    if (!fields) {
        // Nothing was asked and nothing changes; the rank page still redraws what it shows.
        GlobalEventHandle::OnGetRank().Raise();
        co_return;
    }
    Reply reply = Post("/rank", *fields);
    engine::Until arrived([reply] { return reply->has_value(); });
    co_await arrived;

    std::optional<RankResponse> record = ReadReply(**reply, "Get Rank");
    PlayerData& player = PlayerData::Instance();
    if (record && record->hasRank) {
        // -1 means "not ranked"; no other rank below 1 is a place either.
        if (record->rank >= 1) {
            player.InRank = true;
            player.Rank = record->rank;
        } else {
            player.InRank = false;
        }
        player.IsGetRank = true;
    } else {
        if (record) engine::Log::Warning("Get Rank: the reply carries no rank");
        player.IsGetRank = false;
    }
    GlobalEventHandle::OnGetRank().Raise();
}

engine::Routine BackController::ReportRequest(int stage) {
    std::optional<engine::FormFields> fields = ReadIds("Report Rank");
    if (!fields) co_return;
    fields->emplace_back("level", std::to_string(stage));
    Reply reply = Post("/rank/report", *fields);
    engine::Until arrived([reply] { return reply->has_value(); });
    co_await arrived;

    std::optional<RankResponse> record = ReadReply(**reply, "Report Rank");
    PlayerData& player = PlayerData::Instance();
    if (record && record->resCode == 1 && record->hasRank) {
        if (record->rank >= 1) {
            player.Rank = record->rank;
        } else {
            player.InRank = false;
        }
        player.IsGetRank = true;
    } else {
        if (record && record->resCode == 1) engine::Log::Warning("Report Rank: the reply carries no rank");
        player.IsGetRank = false;
    }
}

#include "app/runner/RunnerServices.h"

#include "engine/Engine.h"
#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/web/HttpClient.h"
#include "engine/web/LoopbackHttpServer.h"
#include "engine/web/HttpClient.h"
#include "engine/web/LoopbackHttpServer.h"

namespace veru::services {

namespace {
bool Missing(const char* what, std::string& error) {
    error = std::string("the engine offers no ") + what + " yet";
    return false;
}
}  // namespace

bool SeedPref(const std::string& key, const PrefValue& value, std::string&) {
    auto& prefs = engine::Engine::Current().Global<engine::PreferencesStore>();
    if (auto* i = std::get_if<int>(&value)) {
        prefs.SeedInt(key, *i);
    } else {
        prefs.SeedString(key, std::get<std::string>(value));
    }
    return true;
}

std::optional<PrefValue> ReadPref(const std::string& key) {
    auto value = engine::Engine::Current().Global<engine::PreferencesStore>().Find(key);
    if (!value) return std::nullopt;
    if (auto* i = std::get_if<int>(&*value)) return PrefValue{*i};
    return PrefValue{std::get<std::string>(*value)};
}

bool SeedSave(const std::string& key, const nlohmann::json& value, std::string& error) {
    if (!engine::Engine::Current().Global<engine::SaveFile>().Seed(key, engine::OrderedJson(value))) {
        error = "the save file refused the value of " + key;
        return false;
    }
    return true;
}

std::optional<nlohmann::json> ReadSave(const std::string& key) {
    return engine::Engine::Current().Global<engine::SaveFile>().Load<nlohmann::json>(key);
}

bool SetAdvertFill(const std::string&, bool, std::string& error) {
    return Missing("stand-in SDK", error);
}
bool SetSdkFlag(const std::string&, bool, std::string& error) {
    return Missing("stand-in SDK", error);
}
bool AdvertShowing() {
    return false;
}
bool EndVideo(const std::string&, std::string& error) {
    return Missing("stand-in SDK", error);
}

void Press(engine::Vector2) {}
void Move(engine::Vector2) {}
void Release(engine::Vector2) {}

engine::GameObject* Select(const std::string&, std::string& error) {
    Missing("selectors", error);
    return nullptr;
}
engine::Vector2 ScreenPointOf(engine::GameObject&) {
    return {};
}

class RankServer {
public:
    explicit RankServer(int rank) : server(engine::LoopbackHttpServer::RankHandler(rank)) {}
    engine::LoopbackHttpServer server;
};

std::shared_ptr<RankServer> StartRankServer(int rank, std::string& baseUrl, std::string& error) {
    auto s = std::make_shared<RankServer>(rank);
    bool started = rank >= 0 ? s->server.Start() : s->server.StartRefusing();
    if (!started) {
        error = "cannot start the ranking server on loopback";
        return nullptr;
    }
    baseUrl = s->server.BaseUrl();
    return s;
}

void KeepRepliesInStep() {
    engine::Engine::Current().Global<engine::HttpClient>().WaitForRepliesEachFrame(std::chrono::seconds(5));
}

bool Screenshot(const std::string&, std::string& error) {
    return Missing("offscreen renderer", error);
}

}  // namespace veru::services

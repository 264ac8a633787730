#include "app/runner/RunnerServices.h"

#include "engine/Engine.h"
#include "engine/Engine.h"
#include "engine/object/GameObject.h"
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

bool SeedPref(const std::string&, const PrefValue&, std::string& error) {
    return Missing("preferences store", error);
}
std::optional<PrefValue> ReadPref(const std::string&) {
    return std::nullopt;
}
bool SeedSave(const std::string&, const nlohmann::json&, std::string& error) {
    return Missing("save file", error);
}
std::optional<nlohmann::json> ReadSave(const std::string&) {
    return std::nullopt;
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

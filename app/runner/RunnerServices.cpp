#include "app/runner/RunnerServices.h"

#include "engine/object/GameObject.h"
#include "engine/render/OffscreenSurface.h"

namespace veru::services {

namespace {
bool Missing(const char* what, std::string& error) {
    error = std::string("the engine offers no ") + what + " yet";
    return false;
}
}  // namespace

bool SeedPref(const std::string&, const PrefValue&, std::string& error) { return Missing("preferences store", error); }
std::optional<PrefValue> ReadPref(const std::string&) { return std::nullopt; }
bool SeedSave(const std::string&, const nlohmann::json&, std::string& error) { return Missing("save file", error); }
std::optional<nlohmann::json> ReadSave(const std::string&) { return std::nullopt; }

bool SetAdvertFill(const std::string&, bool, std::string& error) { return Missing("stand-in SDK", error); }
bool SetSdkFlag(const std::string&, bool, std::string& error) { return Missing("stand-in SDK", error); }
bool AdvertShowing() { return false; }
bool EndVideo(const std::string&, std::string& error) { return Missing("stand-in SDK", error); }

void Press(engine::Vector2) {}
void Move(engine::Vector2) {}
void Release(engine::Vector2) {}

engine::GameObject* Select(const std::string&, std::string& error) {
    Missing("selectors", error);
    return nullptr;
}
engine::Vector2 ScreenPointOf(engine::GameObject&) { return {}; }

class RankServer {};
std::shared_ptr<RankServer> StartRankServer(int, std::string&, std::string& error) {
    Missing("loopback server", error);
    return nullptr;
}
std::string DownServerUrl() { return "http://127.0.0.1:9"; }

bool Screenshot(const std::string& path, std::string& error) {
    return engine::render::RenderToPng(path, 720, 1280, error);
}

}  // namespace veru::services

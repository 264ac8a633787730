/*
 * Performs the single steps of a scenario on the engine that is current at the time of the call,
 * so an engine must exist before these functions run. Stored values and advert settings go
 * straight to the engine's global services, while booting and the back key go through the hooks of
 * `GameAutomation`, which may be empty and are tested first. Input passes through one shared
 * pointer: a press, its moves and its release belong together in that order. Tap and drag run the
 * frames in between themselves; for the other steps the caller runs the frame.
 */
#include "app/runner/RunnerServices.h"

#include <map>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/StandInSdk.h"
#include "engine/render/OffscreenSurface.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiQueries.h"
#include "engine/web/HttpClient.h"
#include "engine/web/LoopbackHttpServer.h"
#include "shell/common/GameAutomation.h"

namespace veru::services {

// The variant holds an int or a string, so whatever is not an int can be read as a string without
// a throw. `error` stays untouched because nothing here is refused.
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

namespace {
engine::StandInSdk& Sdk() {
    return engine::Engine::Current().Global<engine::StandInSdk>();
}
engine::PointerInput& Pointer() {
    return engine::Engine::Current().Global<engine::PointerInput>();
}
}  // namespace

// The caller handles the word "flag" itself and sends any other word here, which is why the
// message for an unknown kind lists "flag" as well.
bool SetAdvertFill(const std::string& kind, bool filled, std::string& error) {
    static const std::map<std::string, engine::AdKind> kinds = {
        {"video", engine::AdKind::Video},
        {"interstitial", engine::AdKind::Interstitial},
        {"banner", engine::AdKind::Banner},
    };
    auto it = kinds.find(kind);
    if (it == kinds.end()) {
        error = "expected sdk video, interstitial, banner or flag, found \"" + kind + "\"";
        return false;
    }
    Sdk().SetFill(it->second, filled);
    return true;
}

bool SetSdkFlag(const std::string& name, bool value, std::string&) {
    Sdk().SetFlag(name, value);
    return true;
}

bool AdvertShowing() {
    return Sdk().IsShowingAdvert();
}

bool VideoShowing() {
    return Sdk().IsShowingVideo();
}

bool EndVideo(const std::string& how, std::string& error) {
    auto& sdk = Sdk();
    // Checked before the word in `how`, so without a video even a misspelt ending reports that
    // none is showing.
    if (!sdk.IsShowingVideo()) {
        error = "no rewarded video is showing";
        return false;
    }
    if (how == "reward") return sdk.Reward();
    if (how == "close") return sdk.Close();
    if (how == "fail") return sdk.Fail();
    error = "expected ad reward, ad close or ad fail";
    return false;
}

void Boot(const std::string& rankServerUrl) {
    auto& automation = GameAutomation();
    // The address is handed over before the boot hook runs, so that requests made during boot
    // already find the loopback server.
    if (automation.rankServer) automation.rankServer(rankServerUrl);
    if (automation.boot) {
        automation.boot();
    } else {
        engine::Engine::Current().scenes().LoadNow("Title");
    }
}

bool BackKey(std::string& error) {
    auto& automation = GameAutomation();
    if (!automation.backKey) {
        error = "the game offers no back key yet";
        return false;
    }
    automation.backKey();
    return true;
}

// A showing advert covers the game: the press reaches nothing under it.
void Press(engine::Vector2 screen) {
    // Asked afresh at each press, so the cover follows adverts that opened or closed since the
    // last one. Moves and releases leave it as it is.
    Pointer().SetCovered(AdvertShowing());
    Pointer().Press(screen);
}
void Move(engine::Vector2 screen) {
    Pointer().Move(screen);
}
void Release(engine::Vector2 screen) {
    Pointer().Release(screen);
}

// The frame between press and release lets the game see them as separate events; the second frame
// lets it handle the release. A tap thus costs two frames.
void TapAt(engine::Vector2 screen) {
    auto& engine = engine::Engine::Current();
    Press(screen);
    engine.RunFrame();
    Release(screen);
    engine.RunFrame();
}

void DragBetween(engine::Vector2 a, engine::Vector2 b) {
    auto& engine = engine::Engine::Current();
    Press(a);
    engine.RunFrame();
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        // Runs from 1/8 to 1, so the last move reaches `b` before the release there. From x 0 to x
        // 80 the moves go to 10, 20 and on to 80; with the press and the release the drag takes
        // ten frames.
        float t = static_cast<float>(i) / steps;
        Move({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        engine.RunFrame();
    }
    Release(b);
    engine.RunFrame();
}

// Splits at the first colon, so the value may hold further colons. A null result comes with a
// reason in `error`, whether the selector is malformed or nothing matches.
engine::GameObject* Select(const std::string& selector, std::string& error) {
    auto colon = selector.find(':');
    if (colon == std::string::npos) {
        error = "a selector is name:, path:, tag:, handler: or accepts:, found \"" + selector + "\"";
        return nullptr;
    }
    std::string kind = selector.substr(0, colon), value = selector.substr(colon + 1);
    engine::GameObject* found = nullptr;
    if (kind == "name") {
        found = engine::FindObjectByName(value);
    } else if (kind == "path") {
        found = engine::FindObjectByPath(value);
    } else if (kind == "tag") {
        found = engine::FindWithTag(value);
    } else if (kind == "handler") {
        auto open = value.find('(');
        if (open != std::string::npos && value.back() == ')') {
            // The text between the brackets, without the brackets: for "Buy(3)" `open` is 3 and
            // the size 6, so one character from position 4 is taken, "3". A value that does not
            // end in ")" is looked up whole as a handler name.
            std::string arg = value.substr(open + 1, value.size() - open - 2);
            found = engine::FindClickHandler(value.substr(0, open), engine::MethodArg{arg});
        } else {
            found = engine::FindClickHandler(value);
        }
    } else if (kind == "accepts") {
        auto& automation = GameAutomation();
        char* end = nullptr;
        long id = std::strtol(value.c_str(), &end, 10);
        // An empty value must be refused separately: strtol converts nothing there and leaves
        // `end` on the terminator, which would pass as id 0.
        if (*end != '\0' || value.empty()) {
            error = "accepts: takes an item id, found \"" + value + "\"";
            return nullptr;
        }
        if (!automation.dropTargetFor) {
            error = "the game offers no drop targets yet";
            return nullptr;
        }
        found = automation.dropTargetFor(static_cast<int>(id));
    } else {
        error = "unknown selector kind \"" + kind + "\"";
        return nullptr;
    }
    if (!found) error = "no active object matches " + selector;
    return found;
}

engine::Vector2 ScreenPointOf(engine::GameObject& object) {
    return engine::ScreenPointOf(object);
}

// Declared but not defined in the header. Callers can still own it through a shared_ptr, which
// keeps the deleter from the place where the object was made.
class RankServer {
public:
    explicit RankServer(std::optional<int> rank)
        : server(engine::LoopbackHttpServer::RankHandler(rank.value_or(0))) {}
    engine::LoopbackHttpServer server;
};

std::shared_ptr<RankServer> StartRankServer(std::optional<int> rank, std::string& baseUrl, std::string& error) {
    auto s = std::make_shared<RankServer>(rank);
    // Tests whether a rank was given, not its value, so ranks 0 and -1 also start an answering
    // server. The 0 that stands in for a missing rank only builds the handler.
    bool started = rank ? s->server.Start() : s->server.StartRefusing();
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

// The size is fixed, so pictures of different runs can be compared directly.
bool Screenshot(const std::string& path, std::string& error) {
    return engine::render::RenderToPng(path, 720, 1280, error);
}

}  // namespace veru::services

/*
 * Checks which address and timeout the ranking settings take from their JSON file, and what the
 * ranking client does when the address is missing or a placeholder. The settings are read through
 * RankingSettings::Current() after an engine is built, so a test prepares its folders and options
 * first. Without a usable address a request must post nothing; with an empty one it still has to
 * mark the rank as not fetched and raise OnGetRank.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/StandInSdk.h"
#include "engine/scene/Scene.h"
#include "shell/common/GlobalEventHandle.h"
#include "shell/data/PlayerData.h"
#include "shell/services/BackController.h"
#include "shell/services/RankingSettings.h"
#include "tests/TempFolder.h"
#include "tests/engine/TestEngine.h"

using namespace std::chrono_literals;

TEST(RankingSettingsTest, TheShippedSettingsNameAnHttpsServer) {
    TempFolder data;
    engine::Engine engine(TempFolder::Options(data.Path()));
    auto& settings = RankingSettings::Current();
    EXPECT_EQ(settings.BaseUrl().rfind("https://", 0), 0u) << settings.BaseUrl();
    EXPECT_EQ(settings.Timeout(), 10s);
    EXPECT_TRUE(LoggedErrors(engine).empty());
}

TEST(RankingSettingsTest, BadSettingsAreLoggedAndLeaveTheRankingOffline) {
    struct Case {
        const char* what;
        const char* file;  // nullptr: no file
        std::string baseUrl;
        std::chrono::milliseconds timeout;
    };
    // A file that yields no address leaves it empty and the timeout at 10 s. A bad timeout costs
    // only the timeout: the address stays, with its trailing slash removed. Seconds may be
    // fractional, so 2.5 becomes 2500 ms.
    const std::vector<Case> cases = {
        {"no file", nullptr, "", 10s},
        {"not JSON", "{baseUrl:", "", 10s},
        {"not an object", R"(["https://a.example"])", "", 10s},
        {"address not a text", R"({"baseUrl": 5})", "", 10s},
        {"bad timeout, address kept", R"({"baseUrl": "https://a.example/", "timeoutSeconds": -1})",
         "https://a.example", 10s},
        {"both fine", R"({"baseUrl": "https://a.example", "timeoutSeconds": 2.5})", "https://a.example",
         2500ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the engine, so they are destroyed after it and the folders outlast its
        // use of them.
        TempFolder assets, data;
        if (c.file) assets.Write("settings/ranking.json", c.file);
        auto options = TempFolder::Options(data.Path());
        options.assetDir = assets.Path();
        engine::Engine engine(options);
        auto& settings = RankingSettings::Current();
        EXPECT_EQ(settings.BaseUrl(), c.baseUrl);
        EXPECT_EQ(settings.Timeout(), c.timeout);
        // Having an address is not enough to be fine: the case with the bad timeout keeps its
        // address and still logs an error.
        bool fine = c.file && std::string(c.what) == "both fine";
        EXPECT_EQ(LoggedErrors(engine).empty(), fine);
        if (!c.baseUrl.empty()) continue;

        // Offline: a rank request fails at once without a post, and the rank page hears of it.
        engine.Global<engine::StandInSdk>();
        engine::Scene* scene = engine.scenes().CreateEmpty("Stage5", engine::LoadSceneMode::Single);
        auto* client = scene->CreateRoot(BackController::ObjectName)->AddComponent<BackController>();
        int events = 0;
        auto sub = GlobalEventHandle::OnGetRank().Subscribe([&] { ++events; });
        // Set beforehand so that the failed request has something to clear.
        PlayerData::Instance().IsGetRank = true;
        client->GetRank();
        engine.RunFrame();
        EXPECT_FALSE(PlayerData::Instance().IsGetRank);
        EXPECT_EQ(events, 1);
        for (auto& l : engine.trace().Lines()) EXPECT_NE(l.kind, "http");
    }
}

// The shipped address is a stand-in under ".example": requests post nothing, and the log says so
// once a run rather than at every request.
TEST(RankingSettingsTest, APlaceholderAddressIsLoggedOnceAndNothingIsPosted) {
    TempFolder data;
    engine::Engine engine(TempFolder::Options(data.Path()));
    engine.Global<engine::StandInSdk>();
    engine::Scene* scene = engine.scenes().CreateEmpty("Stage5", engine::LoadSceneMode::Single);
    auto* client = scene->CreateRoot(BackController::ObjectName)->AddComponent<BackController>();
    // Three requests with time to run after each, so a warning per request would count 3 instead
    // of 1.
    for (int request = 0; request < 3; ++request) {
        client->GetRank();
        engine.RunFor(0.2);
    }
    int placeholderWarnings = 0;
    for (auto& l : engine.trace().Lines()) {
        EXPECT_NE(l.kind, "http");
        if (l.kind == "log" && l.details.find("is a placeholder") != std::string::npos) ++placeholderWarnings;
    }
    EXPECT_EQ(placeholderWarnings, 1);

    // The last label of the host decides, whatever the port or path. A host that is just "example"
    // counts; one ending in "example.com" does not, nor does "notexample", which has no dot before
    // the word.
    const std::pair<const char*, bool> addresses[] = {
        {"https://rank.ombrel.example", true}, {"https://example/rank", true},
        {"http://a.example:8080/x", true},     {"https://rank.example.com", false},
        {"http://127.0.0.1:4000", false},      {"https://notexample", false},
    };
    for (auto [address, placeholder] : addresses) {
        RankingSettings::Current().SetBaseUrl(address);
        EXPECT_EQ(RankingSettings::Current().IsPlaceholder(), placeholder) << address;
    }
}

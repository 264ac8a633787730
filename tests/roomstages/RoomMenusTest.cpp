/*
 * Covers two pieces of the menus around the rooms: the opening shown again on request, and the
 * text shared through a link. Both run on a bare engine with temporary asset and data folders,
 * without the room fixture, and read results from active objects and from the engine's trace.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/UiQueries.h"
#include "engine/web/UrlCodec.h"
#include "roomstages/framework/TwitterController.h"
#include "shell/services/BackController.h"
#include "tests/TempFolder.h"
#include "tests/roomstages/RoomTestKit.h"

namespace {

struct RoomMenus : ::testing::Test {
    TempFolder assets;
    TempFolder data;
    engine::Engine engine{roomtest::RoomOptions(assets, data)};

    void RunFor(double seconds) {
        double end = engine.Time() + seconds;
        while (engine.Time() < end) engine.RunFrame();
    }
    // A missing object and an inactive one both give false, so a false result does not prove that
    // the object exists.
    bool Active(const std::string& name) {
        auto* g = engine::FindObjectByName(name, true);
        return g && g->activeInHierarchy();
    }
};

}  // namespace

TEST_F(RoomMenus, TheStageSelectCanAskForTheBookAgain) {
    engine.SetTargetFrameRate(45);
    engine.Global<engine::SaveFile>().Save("CheckOpening", true);
    // The keeper lives in a scene of its own and Start is loaded additively beside it, so the
    // BackController and its flag are still there when Start reads them.
    auto* keeper =
        engine.scenes().CreateEmpty("Keep", engine::LoadSceneMode::Single)->CreateRoot("BackController");
    keeper->AddComponent<BackController>();
    engine.RunFrame();
    ASSERT_NE(BackController::Instance(), nullptr);
    // Must be set before the load, since Start consumes the flag while LoadNow runs.
    BackController::Instance()->TitleVideo = true;

    engine.scenes().LoadNow("Start", engine::LoadSceneMode::Additive);
    EXPECT_FALSE(BackController::Instance()->TitleVideo) << "asked once, then cleared";
    EXPECT_TRUE(Active("Opening"));
    EXPECT_FALSE(Active("Splash"));
    RunFor(10);
    EXPECT_TRUE(Active("StartButton"));
    for (auto& line : roomtest::TraceOf(engine, "scene")) EXPECT_NE(line, "load StageSelect single");
}

TEST_F(RoomMenus, TheShareTextIsEscapedWhole) {
    std::string message = TwitterController::ShareMessage();
    EXPECT_NE(message.find(" #無料ゲーム #脱出ゲーム #脱出 #ゲーム"), std::string::npos) << message;
    TwitterController::OpenLink();
    auto urls = roomtest::TraceOf(engine, "url");
    ASSERT_EQ(urls.size(), 1u);
    const std::string prefix = "https://twitter.example/intent/tweet?text=";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    ASSERT_EQ(urls[0].rfind(prefix, 0), 0u) << urls[0];
    std::string value = urls[0].substr(prefix.size());
    // A raw # would end the query and a raw & would begin another parameter, cutting the message
    // short.
    EXPECT_EQ(value.find_first_of("#& /:?"), std::string::npos) << value;
    EXPECT_EQ(engine::UrlCodec::Unescape(value, false), message);
}

/*
 * Boots the app to its title screen and checks what start-up does and how the title's buttons
 * behave. The Title fixture works in a fixed order: engine, loopback ranking server, publisher
 * flags, boot, one frame. The server's address and the flags have to be in place before boot,
 * because start-up uses both. Tests that need a different order build the same pieces by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/StandInSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQueries.h"
#include "engine/web/HttpClient.h"
#include "engine/web/LoopbackHttpServer.h"
#include "shell/boot/TitleManager.h"
#include "shell/common/GameAutomation.h"
#include "shell/data/PlayerData.h"
#include "tests/TempFolder.h"

namespace {

// Start-up requests go to a ranking server on loopback, never further.
struct LoopbackRanking {
    // The handler is given 7, the rank that the start-up test later expects in PlayerData.
    engine::LoopbackHttpServer server{engine::LoopbackHttpServer::RankHandler(7)};
    // Reaches for the current engine, so an engine must exist before this is constructed.
    LoopbackRanking() {
        // Replies land in the frame after their request, however busy the machine is.
        engine::Engine::Current().Global<engine::HttpClient>().WaitForRepliesEachFrame(
            std::chrono::seconds(5));
        server.Start();
        GameAutomation().rankServer(server.BaseUrl());
    }
};

// The app started at the title on the game's own assets, with the publisher's flags given first.
struct Title {
    TempFolder dir;
    engine::Engine engine{TempFolder::Options(dir.Path())};
    // Kept after the engine: its constructor needs one, and it is torn down first.
    LoopbackRanking ranking;

    // A flag left as nullopt is not set at all, which is different from setting it to false.
    explicit Title(std::optional<bool> isShowMore = std::nullopt, std::optional<bool> isRy = std::nullopt) {
        auto& sdk = engine.Global<engine::StandInSdk>();
        if (isShowMore) sdk.SetFlag("isShowMore", *isShowMore);
        if (isRy) sdk.SetFlag("isRy", *isRy);
        GameAutomation().boot();
        engine.RunFrame();
    }
    engine::StandInSdk& sdk() { return engine.Global<engine::StandInSdk>(); }
    // Passing true lets the search find hidden objects too; tests rely on it to reach a button or
    // panel that is switched off.
    static engine::GameObject* Named(const char* name) { return engine::FindObjectByName(name, true); }
};

}  // namespace

TEST(TitleManagerTest, StartUpSetsTheFrameRateLoadsThePlayerAndAsksForTheRank) {
    Title t;
    EXPECT_EQ(t.engine.TargetFrameRate(), 45);
    EXPECT_EQ(PlayerData::Instance().Coin(), 10);
    // The fixture's single frame sent the rank request; this one takes in the reply.
    EXPECT_EQ(PlayerData::Instance().TodaySignID(), 1);
    // The ranking client comes before the title's manager in the scene, so start-up finds it.
    t.engine.RunFrame();
    EXPECT_EQ(t.ranking.server.Received().size(), 1u);
    EXPECT_TRUE(PlayerData::Instance().InRank);
    EXPECT_EQ(PlayerData::Instance().Rank, 7);
}

TEST(TitleManagerTest, TheLoadingPanelHidesOnThe31stFixedStepAndStaysHidden) {
    Title t;
    auto* panel = Title::Named("panel_loading");
    ASSERT_NE(panel, nullptr);
    // Compares against the count of fixed steps, not frames, so the check holds however many steps
    // a frame takes. At a count of 30 the panel must still show, at 31 it must be gone, and the
    // loop goes on to 40 to see that it stays so.
    while (t.engine.FixedStepCount() < 40) {
        EXPECT_EQ(panel->activeSelf(), t.engine.FixedStepCount() <= 30) << t.engine.FixedStepCount();
        t.engine.RunFrame();
    }
    // Shown again by hand, it is not hidden a second time.
    engine::FindObjectOfType<TitleManager>()->ShowLoading(true);
    t.engine.RunFor(1);
    EXPECT_TRUE(panel->activeSelf());
}

TEST(TitleManagerTest, TheMoreGamesButtonShowsAndCallsThePublisherOnlyWhenAskedFor) {
    {
        // Each case has its own block so that the first engine is destroyed before the second is
        // made.
        Title t(true, true);
        auto* more = Title::Named("btn_more");
        EXPECT_TRUE(more->activeSelf());
        more->GetComponent<engine::Button>()->Click();
        EXPECT_EQ(t.sdk().ClickMoreCount(), 1);
        // A failing clickMore changes nothing else.
        t.sdk().SetClassAvailable(engine::StandInSdk::ConfigClass, false);
        more->GetComponent<engine::Button>()->Click();
        EXPECT_EQ(t.sdk().ClickMoreCount(), 1);
    }
    {
        Title t(false, true);
        auto* more = Title::Named("btn_more");
        EXPECT_FALSE(more->activeSelf());
        // Clicked while hidden, the button must still not reach the publisher.
        more->GetComponent<engine::Button>()->Click();
        EXPECT_EQ(t.sdk().ClickMoreCount(), 0);
    }
}

TEST(TitleManagerTest, WithoutTheConfigurationClassBothFlagsCountAsFalse) {
    TempFolder dir;
    engine::Engine e(TempFolder::Options(dir.Path()));
    LoopbackRanking ranking;
    auto& sdk = e.Global<engine::StandInSdk>();
    // Both flags are set to true first, so a false result can come from nothing but the missing
    // class. The fixture is not used because the class has to be withdrawn before boot.
    sdk.SetFlag("isShowMore", true);
    sdk.SetFlag("isRy", true);
    sdk.SetClassAvailable(engine::StandInSdk::ConfigClass, false);
    GameAutomation().boot();
    e.RunFrame();
    EXPECT_FALSE(Title::Named("btn_more")->activeSelf());
    EXPECT_FALSE(Title::Named("ryLogo")->activeSelf());
    EXPECT_TRUE(Title::Named("hvLogo")->activeSelf());
}

TEST(TitleManagerTest, TestModeOpensItsStageAndARowlessStageLeavesTheButtonUsable) {
    Title t;
    auto* title = engine::FindObjectOfType<TitleManager>();
    title->testMode = true;
    // Stage 85 has no row in the stage table, so the tap loads nothing. The loading panel must not
    // stay up over the title.
    title->testStage = 85;
    title->TapStartBtn();
    t.engine.RunFor(0.6);
    EXPECT_FALSE(Title::Named("panel_loading")->activeSelf());
    EXPECT_EQ(t.engine.scenes().ActiveSceneName(), "Title");

    // Row 31 leads to Stage1. The second tap works only if the first left no lock behind.
    title->testStage = 31;
    title->TapStartBtn();
    t.engine.RunFor(0.6);
    EXPECT_EQ(t.engine.scenes().ActiveSceneName(), "Stage1");
}

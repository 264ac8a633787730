#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/StandInSdk.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Screen.h"
#include "shell/common/GlobalEventHandle.h"
#include "shell/services/AdManager.h"
#include "shell/services/CustomAdListener.h"
#include "tests/TempFolder.h"

using engine::AdKind;

// The member order matters: the engine needs the folder, and the subscription writes to adLoaded
// through this. Members are destroyed in reverse, so the subscription ends before the vector and
// the engine are gone.
struct AdManagerTest : ::testing::Test {
    TempFolder data;
    engine::Engine e{TempFolder::Options(data.Path())};
    engine::StandInSdk& sdk = e.Global<engine::StandInSdk>();
    std::vector<bool> adLoaded;
    engine::Subscription adLoadedSub =
        GlobalEventHandle::OnAdLoaded().Subscribe([this](bool loaded) { adLoaded.push_back(loaded); });

    AdManagerTest() {
        e.SetTargetFrameRate(45);
        e.scenes().CreateEmpty("Title", engine::LoadSceneMode::Single);
    }

    // Times of the trace lines "KIND DETAILS".
    std::vector<double> Times(const std::string& kind, const std::string& details) {
        // Details have to match in full, and the times come out in trace order, so back() is the
        // latest one.
        std::vector<double> out;
        for (auto& l : e.trace().Lines())
            if (l.kind == kind && l.details == details) out.push_back(l.time);
        return out;
    }
    int Count(const std::string& kind, const std::string& details) {
        return static_cast<int>(Times(kind, details).size());
    }
};

TEST_F(AdManagerTest, InitLoadsBothKindsAndAChecksAnswersOnceLoaded) {
    AdManager* ads = AdManager::Instance();
    ads->Init();
    EXPECT_EQ(ads->gameObject().scene(), &e.scenes().Persistent());
    EXPECT_EQ(Count("ad", "i load"), 1);
    EXPECT_EQ(Count("ad", "v load"), 1);
    EXPECT_FALSE(ads->CheckVideo()) << "not loaded yet";
    EXPECT_EQ(Count("ad", "v load"), 2) << "each check that finds none starts a load";

    e.RunFor(1.1);
    EXPECT_TRUE(ads->CheckInterstitial());
    EXPECT_TRUE(ads->CheckVideo());
    // Still one, because a check that finds an advert ready starts no load.
    EXPECT_EQ(Count("ad", "i load"), 1);
    // One answer for each of the two video loads; the interstitial's load adds none.
    EXPECT_EQ(adLoaded, (std::vector<bool>{true, true}));

    // The manager outlives the scene it was made in.
    e.scenes().LoadScene("Other", engine::LoadSceneMode::Single);
    e.RunFrame();
    EXPECT_EQ(AdManager::Instance(), ads);
}

TEST_F(AdManagerTest, InterstitialShowsOnlyWhenReadyAndReloadsAfterItsClose) {
    AdManager* ads = AdManager::Instance();
    ads->ShowInterstitial();
    ads->ShowInterstitial();
    EXPECT_EQ(Count("ad", "i show"), 0);
    // Each call that finds nothing ready starts a load of its own, and neither shows anything
    // later by itself.
    EXPECT_EQ(Count("ad", "i load"), 2);

    e.RunFor(1.1);
    ads->ShowInterstitial();
    EXPECT_EQ(Count("ad", "i show"), 1);
    e.RunFor(1.1);  // closes itself after 1 s
    ASSERT_EQ(Count("ad", "i close"), 1);
    auto loads = Times("ad", "i load");
    // Two loads from the early calls and one from the close.
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_NEAR(loads.back(), Times("ad", "i close")[0], 1e-9) << "the next one loads at once";
}

TEST_F(AdManagerTest, FailedLoadsAreRetriedAMinuteLaterForEveryKind) {
    sdk.SetFill(AdKind::Interstitial, false);
    sdk.SetFill(AdKind::Video, false);
    sdk.SetFill(AdKind::Banner, false);
    AdManager* ads = AdManager::Instance();
    ads->Init();
    ads->LoadBanner();
    e.RunFor(1.1);
    for (const char* kind : {"i", "v", "b"}) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(Count("ad", std::string(kind) + " fail"), 1);
    }
    // Three kinds failed but one false arrived: the event speaks for video only.
    EXPECT_EQ(adLoaded, (std::vector<bool>{false}));

    // The failures came about 1 s in, so the retries are due near 61 s; this wait stops at 60.9 s
    // and the next one at 61.1 s.
    e.RunFor(59.8);  // just before the minute is up
    EXPECT_EQ(Count("ad", "i load"), 1);
    EXPECT_EQ(Count("ad", "v load"), 1);
    EXPECT_EQ(Count("ad", "b load"), 1);
    e.RunFor(0.2);
    for (const char* kind : {"i", "v", "b"}) {
        SCOPED_TRACE(kind);
        auto loads = Times("ad", std::string(kind) + " load");
        ASSERT_EQ(loads.size(), 2u);
        // A retry can start only on a frame, so it may come up to one frame of 1/45 s late.
        EXPECT_NEAR(loads[1] - Times("ad", std::string(kind) + " fail")[0], 60.0, 1.0 / 45 + 1e-6);
    }

    // Again and again until one loads; a loaded banner is shown at once.
    sdk.SetFill(AdKind::Banner, true);
    e.RunFor(1.1);
    EXPECT_EQ(Count("ad", "b show"), 1);
    EXPECT_TRUE(sdk.BannerVisible());
    e.RunFor(61);
    // Loads at about 0, 61 and 122 s, as each failure starts a new minute. The banner filled on
    // its second load and asks for no third.
    EXPECT_EQ(Count("ad", "i load"), 3);
    EXPECT_EQ(Count("ad", "b load"), 2);
}

TEST_F(AdManagerTest, RewardRunsOnlyOnTheRewardCallbackAndOnce) {
    AdManager* ads = AdManager::Instance();
    // Only starts the first video load; the answer is not needed here.
    ads->CheckVideo();
    e.RunFor(1.1);
    int rewards = 0;
    ads->ShowVideo([&] { ++rewards; });
    EXPECT_EQ(Count("ad", "v show"), 1);
    ASSERT_TRUE(sdk.Reward());
    e.RunFrame();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(adLoaded.back(), false) << "the close says no video is ready";
    EXPECT_EQ(Count("ad", "v load"), 2) << "the close loads the next one";

    // Closed before its reward: nothing is paid.
    e.RunFor(1.1);
    ads->ShowVideo([&] { ++rewards; });
    ASSERT_TRUE(sdk.Close());
    e.RunFrame();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Count("ad", "v load"), 3);

    // Failed while playing: nothing either, and the failure retries later.
    e.RunFor(1.1);
    ads->ShowVideo([&] { ++rewards; });
    ASSERT_TRUE(sdk.Fail());
    // Long enough for the one-minute retry, which is the fourth load.
    e.RunFor(61);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Count("ad", "v load"), 4);

    // A listener told twice pays once.
    auto listener = std::make_shared<CustomListener::CustomAdListener>([&] { ++rewards; });
    listener->onVideoAdReward("v");
    listener->onVideoAdReward("v");
    EXPECT_EQ(rewards, 2);
}

TEST_F(AdManagerTest, VideoNotReadyShowsTheToastAndNeverPays) {
    sdk.SetFill(AdKind::Video, false);
    const engine::GameObject* toastHost = engine::LoadTemplate("Prefabs/UI/ToastHost");
    ASSERT_NE(toastHost, nullptr);
    engine::Instantiate(*toastHost, nullptr);
    AdManager* ads = AdManager::Instance();
    int rewards = 0;
    ads->ShowVideo([&] { ++rewards; });
    e.RunFrame();
    EXPECT_EQ(Count("toast", AdManager::VideoNotReadyToast), 1);
    EXPECT_EQ(Count("ad", "v show"), 0);
    EXPECT_EQ(Count("ad", "v load"), 1);
    // Runs past the answer to the load, so a reward kept for later would show up.
    e.RunFor(2);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdManagerTest, RewardForARequesterThatIsGoneIsDroppedWithAWarning) {
    AdManager* ads = AdManager::Instance();
    ads->CheckVideo();
    e.RunFor(1.1);
    engine::GameObject* panel = e.scenes().ActiveScene()->CreateRoot("HintPanel");
    auto* requester = panel->AddComponent<engine::Component>();
    bool paid = false;
    ads->ShowVideo([&] { paid = true; }, requester);
    engine::Destroy(panel);
    // Gives the destruction a frame to finish, so the requester is gone before the reward arrives.
    e.RunFrame();
    ASSERT_TRUE(sdk.Reward());
    e.RunFrame();
    EXPECT_FALSE(paid);
    bool warned = false;
    // Only the start of the message is compared, so its remaining text may change.
    for (auto& l : e.trace().Lines())
        warned = warned || (l.kind == "log" && l.details.rfind("warning Video reward", 0) == 0);
    EXPECT_TRUE(warned);
    EXPECT_EQ(Count("ad", "v load"), 2) << "the close still reloads";
}

TEST(AdManagerBannerTest, HeightFollowsTheScreenShape) {
    // The sizes scale with width / 720: at 1080 wide, 80 becomes 120, 105 becomes 157.5 and the
    // 1280 reference height becomes 1920. Past the threshold the formula changes, so one more
    // pixel of height takes the result from 105 down to 90.
    struct Case {
        int width, height, expected;
    } cases[] = {
        {720, 1280, 105},   // 16:9, below the threshold
        {1080, 2340, 330},  // 120 + (2340 - 1920) / 2
        {720, 1300, 105},   // exactly 1300/720: the test is strictly greater
        {1080, 1950, 157},  // the same shape, 157.5 truncated
        {720, 1301, 90},    // just over: 80 + 21 / 2 = 90.5
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(AdManager::BannerHeight(static_cast<float>(c.width), static_cast<float>(c.height)),
                  c.expected);
    }
}

TEST_F(AdManagerTest, WithoutTheSdkClassEveryCallLogsAndNothingIsPaid) {
    sdk.SetClassAvailable(engine::StandInSdk::SdkClass, false);
    AdManager* ads = AdManager::Instance();
    ads->Init();
    ads->LoadBanner();
    ads->ShowInterstitial();
    int rewards = 0;
    ads->ShowVideo([&] { ++rewards; });
    e.RunFor(2);
    // Every SDK call looks again: a check is two calls (is it loaded, load one), so Init's two checks,
    // the banner, and the checks behind the interstitial and the video make nine.
    EXPECT_EQ(Count("log", "info Can't Find com.calvenor.sdk.Sdk"), 9);
    EXPECT_EQ(sdk.FindClassCount(engine::StandInSdk::SdkClass), 9);
    EXPECT_EQ(Count("ad", "v show"), 0);
    EXPECT_EQ(rewards, 0);

    // Found later, kept from then on.
    sdk.SetClassAvailable(engine::StandInSdk::SdkClass, true);
    // The tenth lookup finds the class and the second check reuses it, so the count stays at 10
    // while both checks still start a load.
    ads->CheckVideo();
    ads->CheckVideo();
    EXPECT_EQ(sdk.FindClassCount(engine::StandInSdk::SdkClass), 10);
    EXPECT_EQ(Count("ad", "v load"), 2);
}

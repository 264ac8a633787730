// One table of advert, analytics, log and configuration cases, played through the game's own
// layers on both bridges: the desktop stand-in and JNI over the Java stand-ins. Each case checks
// what the game must see, and both bridges must leave the same trace.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Screen.h"
#include "shell/common/GlobalEventHandle.h"
#include "shell/sdk/AnalysisManager.h"
#include "shell/sdk/LogUtil.h"
#include "shell/sdk/SdkConfig.h"
#include "shell/services/AdManager.h"
#include "tests/TempFolder.h"
#include "tests/engine/platform/jni/BridgeSides.h"

using engine::AdKind;
using engine::StandInSdk;

namespace {

// What a case works with: the engine, the controls of whichever bridge is in use, and the
// advert-loaded events so far. Play fills adLoaded through a subscription, so cases only read it.
struct Run {
    engine::Engine& e;
    SdkSide& sdk;
    std::vector<bool> adLoaded;

    // The details must match exactly, so counting "i load" doesn't pick up "i loaded".
    int Count(const std::string& kind, const std::string& details) const {
        return static_cast<int>(Times(kind, details).size());
    }
    std::vector<double> Times(const std::string& kind, const std::string& details) const {
        std::vector<double> out;
        for (auto& l : e.trace().Lines())
            if (l.kind == kind && l.details == details) out.push_back(l.time);
        return out;
    }
};

// The same function is played once per bridge, so a case must keep what it changes inside the run
// and not in statics of its own.
struct Case {
    const char* name;
    std::function<void(Run&)> play;
};

const Case Cases[] = {
    {"interstitial: two shows before a load start two loads; shown once filled; reloads at its close",
     [](Run& r) {
         AdManager* ads = AdManager::Instance();
         // Nothing is loaded yet, so a show turns into a load. The second does the same because
         // the first load hasn't been answered.
         ads->ShowInterstitial();
         ads->ShowInterstitial();
         EXPECT_EQ(r.Count("ad", "i show"), 0);
         EXPECT_EQ(r.Count("ad", "i load"), 2);
         // Loads answer after one second; 1.1 s leaves a few frames to spare at 45 frames a
         // second.
         r.e.RunFor(1.1);
         ads->ShowInterstitial();
         EXPECT_EQ(r.Count("ad", "i show"), 1);
         EXPECT_TRUE(r.sdk.IsShowingAdvert());
         r.e.RunFor(1.1);
         EXPECT_FALSE(r.sdk.IsShowingAdvert());
         ASSERT_EQ(r.Count("ad", "i close"), 1);
         auto loads = r.Times("ad", "i load");
         // Two loads from the early shows and one from the close. That last one must carry the
         // time of the close itself, hence the tiny tolerance.
         ASSERT_EQ(loads.size(), 3u);
         EXPECT_NEAR(loads.back(), r.Times("ad", "i close")[0], 1e-9);
     }},
    {"video: the reward pays once on the main thread; a close or a failure pays nothing",
     [](Run& r) {
         AdManager* ads = AdManager::Instance();
         ads->Init();
         r.e.RunFor(1.1);
         EXPECT_TRUE(ads->CheckVideo());
         int rewards = 0;
         std::thread::id paidOn;
         ads->ShowVideo([&] {
             ++rewards;
             paidOn = std::this_thread::get_id();
         });
         EXPECT_EQ(r.Count("ad", "v show"), 1);
         r.e.RunFor(5);
         ASSERT_TRUE(r.sdk.Reward());
         EXPECT_EQ(rewards, 0) << "only a frame delivers it";
         r.e.RunFrame();
         EXPECT_EQ(rewards, 1);
         EXPECT_EQ(paidOn, std::this_thread::get_id());
         EXPECT_EQ(r.Count("ad", "v load"), 2) << "the close loads the next one";

         r.e.RunFor(1.1);
         ads->ShowVideo([&] { ++rewards; });
         ASSERT_TRUE(r.sdk.Close());
         r.e.RunFrame();
         r.e.RunFor(1.1);
         ads->ShowVideo([&] { ++rewards; });
         ASSERT_TRUE(r.sdk.Fail());
         EXPECT_FALSE(r.sdk.Fail()) << "nothing shows any more";
         // Covers the minute before the retry and the second that load takes, so the last video is
         // loaded again by the end.
         r.e.RunFor(62);
         EXPECT_EQ(rewards, 1);
         // One load from Init, one after the rewarded video, one after the closed one and one a
         // minute after the failure make four.
         EXPECT_EQ(r.Count("ad", "v load"), 4) << "closed: at once; failed: a minute later";
         // The four trues are the four filled loads. Between them stands one false for each of the
         // three videos used up.
         EXPECT_EQ(r.adLoaded, (std::vector<bool>{true, false, true, false, true, false, true}));
     }},
    {"failed loads of every kind are retried a minute later; a filled banner shows with the activity's view",
     [](Run& r) {
         r.sdk.SetFill(AdKind::Interstitial, false);
         r.sdk.SetFill(AdKind::Video, false);
         r.sdk.SetFill(AdKind::Banner, false);
         r.e.Global<engine::Screen>().SetSize(1080, 2340);
         AdManager* ads = AdManager::Instance();
         ads->Init();
         ads->LoadBanner();
         EXPECT_TRUE(r.sdk.BannerHadView());
         r.e.RunFor(1.1);
         for (const char* kind : {"i", "v", "b"})
             EXPECT_EQ(r.Count("ad", std::string(kind) + " fail"), 1) << kind;
         // The loads failed about 1 s in, so their retries are due at about 61 s. The clock now
         // stands near 60.9, and the next 0.2 s take it past that.
         r.e.RunFor(59.8);
         EXPECT_EQ(r.Count("ad", "b load"), 1);
         r.e.RunFor(0.2);
         for (const char* kind : {"i", "v", "b"}) {
             auto loads = r.Times("ad", std::string(kind) + " load");
             ASSERT_EQ(loads.size(), 2u) << kind;
             // A retry can start only on a frame, so it may come up to one frame of 1/45 s after
             // the full minute.
             EXPECT_NEAR(loads[1] - r.Times("ad", std::string(kind) + " fail")[0], 60.0, 1.0 / 45 + 1e-6);
         }
         // Only the banner is filled again. Its second load, already under way, then succeeds, and
         // the banner shows without a call from the test.
         r.sdk.SetFill(AdKind::Banner, true);
         r.e.RunFor(1.1);
         EXPECT_EQ(r.Count("ad", "b show"), 1);
         EXPECT_TRUE(r.sdk.BannerVisible());
         EXPECT_FALSE(r.sdk.IsShowingAdvert()) << "a banner covers nothing";
     }},
    {"analytics: levels as decimal text; a missing class is looked up and logged at every call until found",
     [](Run& r) {
         r.sdk.SetClassAvailable(StandInSdk::AnalyticsClass, false);
         AnalysisManager::Instance().StartLevel(3);
         AnalysisManager::Instance().FailLevel(3);
         // Two calls without the class give two log lines: the first failure isn't remembered.
         EXPECT_EQ(r.Count("log", "info Can't Find com.ombrel.base.AnalyticsUtil"), 2);
         r.sdk.SetClassAvailable(StandInSdk::AnalyticsClass, true);
         AnalysisManager::Instance().StartLevel(5);
         AnalysisManager::Instance().FinishLevel("12");
         AnalysisManager::Instance().FailLevel(85);
         EXPECT_EQ(r.Count("analytics", "start 5"), 1);
         EXPECT_EQ(r.Count("analytics", "finish 12"), 1);
         EXPECT_EQ(r.Count("analytics", "fail 85"), 1);
         // Calls made while the class was missing are lost, not sent later.
         EXPECT_EQ(r.Count("analytics", "start 3"), 0);
         // Two failed lookups and one that succeeded. The three calls after that share the class
         // found, or the count would be 5.
         EXPECT_EQ(r.sdk.FindClassCount(StandInSdk::AnalyticsClass), 3) << "kept once found";
     }},
    {"log: lines reach the publisher's log byte for byte, and are dropped without it",
     [](Run& r) {
         r.sdk.SetClassAvailable(StandInSdk::LogClass, false);
         LogUtil::Debug("lost");
         r.sdk.SetClassAvailable(StandInSdk::LogClass, true);
         // The emoji lies outside the 16-bit range. Java holds it as two units, and JNI's modified
         // UTF-8 writes it differently from plain UTF-8, so a careless conversion would change
         // these bytes.
         LogUtil::Debug("Get Rank：{\"rank\":-1} 😀");
         EXPECT_EQ(r.Count("log", "info Get Rank：{\"rank\":-1} 😀"), 1);
         EXPECT_EQ(r.Count("log", "info lost"), 0);
     }},
    {"configuration: flags, ids and the more-games offer; a missing class counts as false or none",
     [](Run& r) {
         r.sdk.SetFlag("isRy", true);
         r.sdk.SetFlag("isShowMore", false);
         // isRy has just been set to true, so the false that follows can come only from the
         // missing class.
         r.sdk.SetClassAvailable(StandInSdk::ConfigClass, false);
         EXPECT_FALSE(SdkConfig::IsRy());
         // A missing class gives no value at all, which callers can tell from an empty id.
         EXPECT_EQ(SdkConfig::GetUUID(), std::nullopt);
         SdkConfig::ClickMore();
         EXPECT_EQ(r.sdk.ClickMoreCount(), 0);
         r.sdk.SetClassAvailable(StandInSdk::ConfigClass, true);
         EXPECT_FALSE(SdkConfig::IsShowMore());
         EXPECT_EQ(SdkConfig::GetUUID(), "test-device-0001");
         EXPECT_EQ(SdkConfig::GetApp(), "test-app");
         EXPECT_EQ(SdkConfig::GetChannel(), "test-channel");
         SdkConfig::ClickMore();
         EXPECT_EQ(r.sdk.ClickMoreCount(), 1);
         EXPECT_TRUE(SdkConfig::IsRy()) << "each call looks the class up afresh";
     }},
    {"no SDK class: every advert call looks again and logs, nothing is paid; found later, kept",
     [](Run& r) {
         r.sdk.SetClassAvailable(StandInSdk::SdkClass, false);
         AdManager* ads = AdManager::Instance();
         ads->Init();
         ads->LoadBanner();
         ads->ShowInterstitial();
         int rewards = 0;
         ads->ShowVideo([&] { ++rewards; });
         r.e.RunFor(2);
         // Start-up, the banner, the interstitial and the video make nine lookups between them.
         // Each one logs, so both counts must agree.
         EXPECT_EQ(r.Count("log", "info Can't Find com.calvenor.sdk.Sdk"), 9);
         EXPECT_EQ(r.sdk.FindClassCount(StandInSdk::SdkClass), 9);
         EXPECT_EQ(rewards, 0);
         r.sdk.SetClassAvailable(StandInSdk::SdkClass, true);
         ads->CheckVideo();
         ads->CheckVideo();
         // The tenth lookup succeeds and is kept, so the second check adds none.
         EXPECT_EQ(r.sdk.FindClassCount(StandInSdk::SdkClass), 10);
         // Neither check finds a video loaded, so each starts a load of its own.
         EXPECT_EQ(r.Count("ad", "v load"), 2);
     }},
    {"an empty SDK object makes every advert call do nothing",
     [](Run& r) {
         // Here the class is found but its object is empty. Unlike a missing class, this is passed
         // over without a log line, so the trace must hold neither advert nor log entries.
         r.sdk.SetSdkObjectAvailable(false);
         auto listener = std::make_shared<AdSdk::AdListener>();
         AdSdk::Instance().LoadInterstitial("i", listener);
         AdSdk::Instance().LoadBanner("b", 720, 105, listener);
         r.e.RunFor(2);
         EXPECT_FALSE(AdSdk::Instance().IsLoaded("i"));
         for (auto& l : r.e.trace().Lines()) EXPECT_TRUE(l.kind != "ad" && l.kind != "log") << l.Text();
     }},
    {"the activity: the back-key answer and the package id",
     [](Run& r) {
         EXPECT_TRUE(engine::Platform::Call(engine::Platform::CurrentActivity(), "onBackResult", {true}).ok);
         // The answer is compared as an optional, so a call that never arrived would show as empty
         // and not as false.
         EXPECT_EQ(r.sdk.LastBackResult(), std::optional<bool>(true));
         EXPECT_EQ(engine::Platform::PackageName(), "org.veru.game");
     }},
};

// The trace lines a case left, as "T KIND DETAILS".
std::vector<std::string> Play(const Case& c, BridgeKind kind) {
    // Declared before the engine, so the folder is still there when the engine is destroyed.
    TempFolder data;
    engine::Engine e{TempFolder::Options(data.Path())};
    // Both bridges run at the same rate, and the retry case counts on it for its tolerance of one
    // frame.
    e.SetTargetFrameRate(45);
    e.scenes().CreateEmpty("Title", engine::LoadSceneMode::Single);
    auto side = MakeSide(kind, e);
    Run run{e, *side, {}};
    // The handler writes into run, so the subscription is declared after it and ends before it.
    engine::Subscription sub =
        GlobalEventHandle::OnAdLoaded().Subscribe([&](bool loaded) { run.adLoaded.push_back(loaded); });
    {
        SCOPED_TRACE(side->Name());
        c.play(run);
    }
    std::vector<std::string> lines;
    // The text includes the time, so the bridges must agree on when things happened as well as on
    // what. Lines of other kinds are left out of the comparison.
    for (auto& l : e.trace().Lines())
        if (l.kind == "ad" || l.kind == "analytics" || l.kind == "log") lines.push_back(l.Text());
    // The side goes before the engine it is installed in, and only after the trace has been read.
    // The reference inside run is dead from here on.
    side.reset();
    return lines;
}

}  // namespace

TEST(BridgeTableTest, EveryCaseGivesTheSameResultsThroughTheStandInAndThroughJni) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        // Each play has its own engine, folder and side, so the second can't lean on what the
        // first left there. The lists are then compared whole, order included.
        auto standIn = Play(c, BridgeKind::StandIn);
        auto jni = Play(c, BridgeKind::Jni);
        EXPECT_EQ(standIn, jni);
    }
}

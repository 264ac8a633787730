#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdkListenerProxy.h"
#include "engine/platform/StandInSdk.h"
#include "tests/engine/assets/TestAssets.h"

using namespace engine;

namespace {

// Notes every callback with the engine time and the thread it ran on.
class RecordingListener : public SdkListenerProxy {
public:
    // The time and thread are kept beside the text so that a test can prove when and where a
    // callback ran, not just that it did.
    struct Call {
        std::string what;
        double time;
        std::thread::id thread;
    };
    std::vector<Call> calls;

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& c : calls) out.push_back(c.what);
        return out;
    }
    void onInterstitialLoaded(std::string n) override { Note("onInterstitialLoaded " + n); }
    void onInterstitialLoadFailed(std::string n, std::string r) override {
        Note("onInterstitialLoadFailed " + n + " " + r);
    }
    void onInterstitialShow(std::string n) override { Note("onInterstitialShow " + n); }
    void onInterstitialClosed(std::string n) override { Note("onInterstitialClosed " + n); }
    void onVideoAdLoaded(std::string n) override { Note("onVideoAdLoaded " + n); }
    void onVideoAdShow(std::string n) override { Note("onVideoAdShow " + n); }
    // The reason is dropped, unlike for a failed interstitial load, so expected lists need only
    // the advert's name. A failed video load and a failed show both arrive here.
    void onVideoAdFailed(std::string n, std::string) override { Note("onVideoAdFailed " + n); }
    void onVideoAdComplete(std::string n) override { Note("onVideoAdComplete " + n); }
    void onVideoAdClosed(std::string n) override { Note("onVideoAdClosed " + n); }
    void onVideoAdReward(std::string n) override { Note("onVideoAdReward " + n); }
    void onBannerLoaded(std::string n) override { Note("onBannerLoaded " + n); }
    void onBannerShow(std::string n) override { Note("onBannerShow " + n); }

private:
    // Time and thread are taken as the callback runs, not when the SDK sent it. An engine must
    // exist at that moment.
    void Note(std::string what) {
        calls.push_back(Call{std::move(what), Engine::Current().Time(), std::this_thread::get_id()});
    }
};

// Members are destroyed from the last to the first: the SDK object goes before the engine, and the
// engine before the folders it was given.
struct StandInSdkTest : ::testing::Test {
    TempFolder assets, data;
    std::unique_ptr<Engine> engine;
    StandInSdk* sdk = nullptr;
    JavaObject sdkObject;

    void SetUp() override { Start(); }
    // Also called from inside tests: a new engine has an empty trace, starts its clock at zero and
    // reads the settings file again. Pointers taken from the earlier engine are dead afterwards.
    void Start() {
        sdk = nullptr;
        // The old engine is destroyed first. Assigning straight from make_unique would build the
        // second while the first still lived.
        engine.reset();
        engine = std::make_unique<Engine>(
            EngineOptions{.assetDir = assets.Path(), .dataDir = data.Path(), .echoLog = false});
        engine->SetTargetFrameRate(50);
        sdk = &StandInSdk::Current();
        // The SDK object comes from the static "get", as a Java singleton would, and the instance
        // calls in Sdk() go to it.
        sdkObject = Platform::CallStatic(StandInSdk::SdkClass, "get").Object();
        ASSERT_TRUE(sdkObject);
    }

    CallResult Sdk(const std::string& method, JavaArgs args) {
        return Platform::Call(sdkObject, method, args);
    }
    JavaObject Activity() { return Platform::CurrentActivity(); }
    // Trace lines of these kinds, as "T KIND DETAILS".
    std::vector<std::string> Trace(const std::string& kind = "ad") const {
        std::vector<std::string> out;
        for (auto& l : engine->trace().Lines())
            if (l.kind == kind) out.push_back(l.Text());
        return out;
    }
};

}  // namespace

TEST_F(StandInSdkTest, CallbacksComeFromTheSdkThreadButRunOnTheMainThread) {
    auto listener = std::make_shared<RecordingListener>();
    Sdk("loadRewardedVideo", {Activity(), std::string("v"), listener});
    engine->RunFor(1.5);
    ASSERT_EQ(listener->Names(), std::vector<std::string>{"onVideoAdLoaded v"});
    EXPECT_EQ(listener->calls[0].thread, std::this_thread::get_id());
    // Without this check the one above would prove little: it shows that the SDK has a thread of
    // its own, so the callback had to be handed over.
    EXPECT_NE(sdk->SdkThreadId(), std::this_thread::get_id());
}

TEST_F(StandInSdkTest, LoadsAnswerAfterTheDelayAndFailWithoutFill) {
    auto listener = std::make_shared<RecordingListener>();
    engine->RunFor(0.5);
    Sdk("loadInterstitial", {Activity(), std::string("i"), listener});
    EXPECT_FALSE(Sdk("isLoaded", {std::string("i")}).Bool());
    // 0.98 s is 49 frames of 0.02 s, which brings the clock to 1.48, one frame short of the answer
    // due at 1.5.
    engine->RunFor(0.98);
    EXPECT_TRUE(listener->calls.empty());
    EXPECT_FALSE(Sdk("isLoaded", {std::string("i")}).Bool());
    engine->RunFrame();
    ASSERT_EQ(listener->Names(), std::vector<std::string>{"onInterstitialLoaded i"});
    EXPECT_NEAR(listener->calls[0].time, 1.5, 1e-6);
    EXPECT_TRUE(Sdk("isLoaded", {std::string("i")}).Bool());

    // The fill is turned back on only after the failed answer has come at 2.5, so the first video
    // load fails and the second, sent at that time, succeeds at 3.5.
    sdk->SetFill(AdKind::Video, false);
    Sdk("loadRewardedVideo", {Activity(), std::string("v"), listener});
    engine->RunFor(1.0);
    sdk->SetFill(AdKind::Video, true);  // the game's retry comes later and succeeds
    Sdk("loadRewardedVideo", {Activity(), std::string("v"), listener});
    engine->RunFor(1.0);
    EXPECT_EQ(listener->Names(),
              (std::vector<std::string>{"onInterstitialLoaded i", "onVideoAdFailed v", "onVideoAdLoaded v"}));
    // The trace shows both ends of each load, so the one-second delay can be read off the pairs:
    // 0.5 to 1.5, 1.5 to 2.5 and 2.5 to 3.5.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"0.500 ad i load", "1.500 ad i loaded", "1.500 ad v load",
                                                 "2.500 ad v fail", "2.500 ad v load", "3.500 ad v loaded"}));
}

TEST_F(StandInSdkTest, InterstitialCoversTheGameForOneSecondThenCloses) {
    auto listener = std::make_shared<RecordingListener>();
    Sdk("loadInterstitial", {Activity(), std::string("i"), listener});
    engine->RunFor(1.0);
    Sdk("showInterstitial", {std::string("i")});
    EXPECT_TRUE(sdk->IsShowingAdvert());
    // Showing uses the loaded advert up at once, before any frame has run, so another show would
    // need a new load.
    EXPECT_FALSE(Sdk("isLoaded", {std::string("i")}).Bool());
    // The show began at 1.0. After 0.9 s it is still up, and after 1.1 s it has closed by itself,
    // traced at 2.000.
    engine->RunFor(0.9);
    EXPECT_TRUE(sdk->IsShowingAdvert());
    engine->RunFor(0.2);
    EXPECT_FALSE(sdk->IsShowingAdvert());
    EXPECT_EQ(listener->Names(), (std::vector<std::string>{"onInterstitialLoaded i", "onInterstitialShow i",
                                                           "onInterstitialClosed i"}));
    EXPECT_EQ(Trace(), (std::vector<std::string>{"0.000 ad i load", "1.000 ad i loaded", "1.000 ad i show",
                                                 "2.000 ad i close"}));
}

TEST_F(StandInSdkTest, RewardOnlyWhenTheVideoGrantsIt) {
    // One way for a video to end: the call that ends it, the callbacks the viewer must get after
    // the show, and the trace lines without their times.
    struct Case {
        const char* name;
        // Returns whether there was a video to end. The lambdas capture nothing, so they convert
        // to this plain function pointer.
        bool (*end)(StandInSdk&);
        std::vector<std::string> after;
        std::vector<std::string> traced;
    };
    // A reward sends complete, reward and closed in that order. A close sends only closed, and a
    // failure only failed, with no closed after it.
    const Case cases[] = {
        {"reward",
         [](StandInSdk& s) { return s.Reward(); },
         {"onVideoAdComplete v", "onVideoAdReward v", "onVideoAdClosed v"},
         {"ad v reward", "ad v close"}},
        {"close", [](StandInSdk& s) { return s.Close(); }, {"onVideoAdClosed v"}, {"ad v close"}},
        {"fail", [](StandInSdk& s) { return s.Fail(); }, {"onVideoAdFailed v"}, {"ad v fail"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an engine of its own, so the times below hold for every case and no trace
        // lines carry over.
        Start();
        // The load and the show are given different listeners. The viewer's list therefore starts
        // with the show and has no loaded callback in it.
        auto loader = std::make_shared<RecordingListener>();
        auto viewer = std::make_shared<RecordingListener>();
        Sdk("loadRewardedVideo", {Activity(), std::string("v"), loader});
        engine->RunFor(1.0);
        Sdk("showRewardedVideo", {std::string("v"), viewer});
        engine->RunFor(30);  // a video stays up until the viewer ends it
        EXPECT_TRUE(sdk->IsShowingVideo());
        EXPECT_TRUE(c.end(*sdk));
        // The advert is gone as soon as the ending call returns, but its callbacks wait for the
        // next frame, hence the RunFrame before the names are compared.
        EXPECT_FALSE(sdk->IsShowingAdvert());
        EXPECT_FALSE(c.end(*sdk));  // nothing shows any more
        engine->RunFrame();
        std::vector<std::string> expected{"onVideoAdShow v"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(viewer->Names(), expected);
        std::vector<std::string> traced;
        // The video loads and shows within the first second and ends at 31 s, so the time limit of
        // 30 keeps just the lines of its ending.
        for (auto& l : engine->trace().Lines())
            if (l.kind == "ad" && l.time > 30) traced.push_back("ad " + l.details);
        EXPECT_EQ(traced, c.traced);
    }
}

// As the window plays them: a video watched to its end rewards with the callbacks a player's reward
// sends; one closed before then only closes, and its countdown pays nothing later.
TEST_F(StandInSdkTest, VideosThatEndThemselvesRewardAfterTheirDuration) {
    sdk->SetVideosEndThemselves(true);
    sdk->SetVideoDuration(3);
    auto loader = std::make_shared<RecordingListener>();
    auto watched = std::make_shared<RecordingListener>();
    Sdk("loadRewardedVideo", {Activity(), std::string("v"), loader});
    engine->RunFor(1.0);
    Sdk("showRewardedVideo", {std::string("v"), watched});
    engine->RunFor(1.0);
    ASSERT_TRUE(sdk->AdvertSecondsLeft());
    // One of the three seconds has passed, leaving 2. The tolerance of 0.05 allows for two frames
    // of 0.02 s.
    EXPECT_NEAR(*sdk->AdvertSecondsLeft(), 2.0, 0.05);
    // 2.9 s in all, just short of the duration; the 0.2 s after it carry the video past 3 s.
    engine->RunFor(1.9);
    EXPECT_TRUE(sdk->IsShowingVideo());
    engine->RunFor(0.2);
    EXPECT_FALSE(sdk->IsShowingAdvert());
    EXPECT_EQ(watched->Names(), (std::vector<std::string>{"onVideoAdShow v", "onVideoAdComplete v",
                                                          "onVideoAdReward v", "onVideoAdClosed v"}));

    auto closed = std::make_shared<RecordingListener>();
    Sdk("loadRewardedVideo", {Activity(), std::string("v"), loader});
    engine->RunFor(1.0);
    Sdk("showRewardedVideo", {std::string("v"), closed});
    engine->RunFor(1.0);
    EXPECT_TRUE(sdk->Close());
    // The countdown would have run out 2 s after the close. Running 5 s shows that no late reward
    // comes.
    engine->RunFor(5);
    EXPECT_EQ(closed->Names(), (std::vector<std::string>{"onVideoAdShow v", "onVideoAdClosed v"}));
    // With no advert up there is no countdown, so the optional is empty rather than zero.
    EXPECT_FALSE(sdk->AdvertSecondsLeft());
}

// The failure goes to the listener given with the show call, since no load ever supplied one, and
// it too arrives in a frame.
TEST_F(StandInSdkTest, ShowingAVideoThatIsNotLoadedFails) {
    auto viewer = std::make_shared<RecordingListener>();
    Sdk("showRewardedVideo", {std::string("v"), viewer});
    engine->RunFrame();
    EXPECT_EQ(viewer->Names(), std::vector<std::string>{"onVideoAdFailed v"});
    EXPECT_FALSE(sdk->IsShowingAdvert());
}

TEST_F(StandInSdkTest, CallbacksOfOneFrameKeepTheirOrder) {
    auto a = std::make_shared<RecordingListener>();
    auto b = std::make_shared<RecordingListener>();
    std::vector<std::string> order;
    // Three loads sent at the same time fall due in the same frame, so only the order of sending
    // can decide the order of their answers.
    Sdk("loadInterstitial", {Activity(), std::string("i"), a});
    Sdk("loadRewardedVideo", {Activity(), std::string("v"), b});
    Sdk("loadBanner",
        {Activity(), std::string("b"), a, Platform::Call(Activity(), "getViewB").Object(), 720, 105});
    engine->RunFor(1.0);
    std::vector<std::string> traced;
    // The load lines stand at time 0 and the answers at 1.000, so the limit of 0.5 leaves just the
    // answers.
    for (auto& l : engine->trace().Lines())
        if (l.kind == "ad" && l.time > 0.5) traced.push_back(l.details);
    EXPECT_EQ(traced, (std::vector<std::string>{"i loaded", "v loaded", "b loaded"}));
    Sdk("showBanner", {std::string("b"), 1});
    engine->RunFrame();
    EXPECT_TRUE(sdk->BannerVisible());
    EXPECT_FALSE(sdk->IsShowingAdvert());  // a banner covers nothing
    EXPECT_EQ(a->Names().back(), "onBannerShow b");
}

TEST_F(StandInSdkTest, MissingClassFailsAndIsLookedUpAgain) {
    sdk->SetClassAvailable(StandInSdk::ConfigClass, false);
    // A failed lookup isn't remembered: each call searches again, so the count rises with i, and
    // the class is found as soon as it is made available.
    for (int i = 1; i <= 2; ++i) {
        CallResult r = Platform::CallStatic(StandInSdk::ConfigClass, "getUUID");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, std::string("class not found: ") + StandInSdk::ConfigClass);
        // A failed call still converts: text comes out empty and, further down, a flag comes out
        // false. Only ok tells a failure from a real answer of that value.
        EXPECT_EQ(r.String(), "");
        EXPECT_EQ(sdk->FindClassCount(StandInSdk::ConfigClass), i);
    }
    sdk->SetClassAvailable(StandInSdk::ConfigClass, true);
    EXPECT_EQ(Platform::CallStatic(StandInSdk::ConfigClass, "getUUID").String(), "test-device-0001");

    // An unset flag fails as a missing method would; a set one answers.
    CallResult ry = Platform::CallStatic(StandInSdk::ConfigClass, "isRy");
    EXPECT_FALSE(ry.ok);
    EXPECT_FALSE(ry.Bool());
    sdk->SetFlag("isRy", true);
    EXPECT_TRUE(Platform::CallStatic(StandInSdk::ConfigClass, "isRy").Bool());
}

TEST_F(StandInSdkTest, AnalyticsLogAndActivity) {
    Platform::CallStatic(StandInSdk::AnalyticsClass, "startLevel", {std::string("5")});
    Platform::CallStatic(StandInSdk::AnalyticsClass, "failLevel", {std::string("5")});
    Platform::CallStatic(StandInSdk::LogClass, "d", {std::string("Get Rank：{}")});
    // A level passed as a number doesn't match the text the method takes. The call fails and
    // leaves no line, so the trace below holds two entries, not three.
    EXPECT_FALSE(Platform::CallStatic(StandInSdk::AnalyticsClass, "startLevel", {5}).ok);
    EXPECT_EQ(Trace("analytics"),
              (std::vector<std::string>{"0.000 analytics start 5", "0.000 analytics fail 5"}));
    EXPECT_EQ(Trace("log"), std::vector<std::string>{"0.000 log info Get Rank：{}"});

    // Starts as the opposite of what is sent, so ending up false proves that the handler ran.
    bool raised = true;
    auto sub = sdk->BackResult.Subscribe([&](bool handled) { raised = handled; });
    EXPECT_TRUE(Platform::Call(Activity(), "onBackResult", {false}).ok);
    EXPECT_EQ(sdk->LastBackResult(), std::optional<bool>(false));
    EXPECT_FALSE(raised);
}

TEST_F(StandInSdkTest, SettingsFileSetsFlagsAndIdsAndReportsBadEntries) {
    // Written after SetUp has already started an engine without the file, which is why Start is
    // called again. The "yes" is deliberately of the wrong type.
    data.Write(
        "sdk-settings.json",
        R"({"flags": {"isShowMore": true, "isRy": "yes"}, "ids": {"channel": "store-7"}, "loadDelay": 0.5})");
    Start();
    EXPECT_TRUE(Platform::CallStatic(StandInSdk::ConfigClass, "isShowMore").Bool());
    // One bad entry costs only itself: isRy stays unset and is logged, while the flag beside it,
    // the channel and the delay are still taken.
    EXPECT_FALSE(Platform::CallStatic(StandInSdk::ConfigClass, "isRy").ok);
    EXPECT_EQ(Platform::CallStatic(StandInSdk::ConfigClass, "getChannel").String(), "store-7");
    // An id the file doesn't name keeps its built-in value.
    EXPECT_EQ(Platform::CallStatic(StandInSdk::ConfigClass, "getApp").String(), "test-app");
    auto logged = Trace("log");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("/flags/isRy"), std::string::npos) << logged[0];

    auto listener = std::make_shared<RecordingListener>();
    Sdk("loadInterstitial", {Activity(), std::string("i"), listener});
    // The file's loadDelay of 0.5 replaces the usual second, so the answer is already there after
    // half a second.
    engine->RunFor(0.5);
    EXPECT_EQ(listener->calls.size(), 1u);

    // A file that can't be parsed sets nothing and logs one line. The flag from the earlier file
    // is gone too, because the new engine starts without it.
    data.Write("sdk-settings.json", "{not json");
    Start();
    ASSERT_EQ(Trace("log").size(), 1u);
    EXPECT_FALSE(Platform::CallStatic(StandInSdk::ConfigClass, "isShowMore").ok);
}

// With no bridge, lookups and calls give empty or failed results instead of throwing, so callers
// can use Platform on the desktop without asking first.
TEST(PlatformTest, WithoutABridgeEveryCallFails) {
    Engine engine{EngineOptions{.assetDir = "", .dataDir = "", .echoLog = false}};
    EXPECT_FALSE(Platform::IsAndroid());
    EXPECT_FALSE(Platform::FindClass(StandInSdk::SdkClass));
    CallResult r = Platform::CallStatic(StandInSdk::ConfigClass, "isRy");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.Bool());
    EXPECT_FALSE(Platform::CurrentActivity());
    EXPECT_EQ(Platform::PackageName(), "");
}

TEST(SdkListenerProxyTest, ACallFromAnotherThreadRunsOnTheMainThreadInALaterFrame) {
    Engine engine{EngineOptions{.assetDir = "", .dataDir = "", .echoLog = false}};
    auto listener = std::make_shared<RecordingListener>();
    // The lambda holds its own shared_ptr, so the listener lives as long as the thread may call
    // it.
    std::thread sdkThread([listener] {
        listener->CallFromPlatform("onVideoAdReward", {std::string("v")});
        listener->CallFromPlatform("onVideoAdClosed", {std::string("v")});
    });
    // Joining first means both calls have been made before the list is read. It is still empty
    // because they wait for a frame of the main thread.
    sdkThread.join();
    EXPECT_TRUE(listener->calls.empty());
    engine.RunFrame();
    ASSERT_EQ(listener->Names(), (std::vector<std::string>{"onVideoAdReward v", "onVideoAdClosed v"}));
    for (auto& c : listener->calls) EXPECT_EQ(c.thread, std::this_thread::get_id());
}

TEST(SdkListenerProxyTest, BadCallsAreLoggedNotDispatched) {
    Engine engine{EngineOptions{.assetDir = "", .dataDir = "", .echoLog = false}};
    auto listener = std::make_shared<RecordingListener>();
    // One call lacks its argument and one names no known method. Each is logged and dropped, and
    // the valid call after them still gets through.
    listener->CallFromPlatform("onVideoAdReward", {});
    listener->CallFromPlatform("onNothing", {std::string("v")});
    listener->CallFromPlatform("onVideoAdReward", {std::string("v")});
    engine.RunFrame();
    EXPECT_EQ(listener->Names(), std::vector<std::string>{"onVideoAdReward v"});
    std::vector<std::string> kinds;
    for (auto& l : engine.trace().Lines()) kinds.push_back(l.kind);
    // The two log lines come from the bad calls and the ad line from the good one, so a dispatched
    // callback is traced too.
    EXPECT_EQ(kinds, (std::vector<std::string>{"log", "log", "ad"}));
    EXPECT_EQ(SdkListenerProxy::Methods().front(), "onInterstitialLoaded");
    // Pins the order of the method table at its first, twelfth and last entries; inserting or
    // moving a name before the reward fails here.
    EXPECT_EQ(SdkListenerProxy::Methods()[11], "onVideoAdReward");
    EXPECT_EQ(SdkListenerProxy::Methods().back(), "onBannerClosed");
}

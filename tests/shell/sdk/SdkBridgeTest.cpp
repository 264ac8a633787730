/*
 * Checks how the wrappers for analytics, configuration, logging and adverts turn game calls into
 * Java calls, and what they do when a class, an answer or the whole Android side is absent. Tests
 * that need an Android side ask the engine for StandInSdk before calling a wrapper, then read its
 * effects from the trace through Lines. The banner test installs a bridge of its own instead,
 * because it checks the order of the calls and their arguments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandInSdk.h"
#include "engine/ui/Screen.h"
#include "shell/sdk/AdSdk.h"
#include "shell/sdk/AnalysisManager.h"
#include "shell/sdk/LogUtil.h"
#include "shell/sdk/SdkConfig.h"
#include "shell/services/AdManager.h"
#include "tests/TempFolder.h"

using engine::StandInSdk;

namespace {

// The test framework builds a new fixture for each test, so the trace starts afresh and Lines
// needs no mark. The folder is declared first because the engine takes its path.
struct SdkBridgeTest : ::testing::Test {
    TempFolder data;
    engine::Engine e{TempFolder::Options(data.Path())};

    std::vector<std::string> Lines(const std::string& kind) {
        std::vector<std::string> out;
        for (auto& l : e.trace().Lines())
            if (l.kind == kind) out.push_back(l.details);
        return out;
    }
};

}  // namespace

TEST_F(SdkBridgeTest, LevelsAreReportedAsDecimalText) {
    // Called only for its effect: without it the calls below would leave no trace, as the test for
    // other platforms shows.
    e.Global<StandInSdk>();
    AnalysisManager::Instance().StartLevel(5);
    // FinishLevel takes text as well as a number, and both arrive as the same kind of decimal
    // text.
    AnalysisManager::Instance().FinishLevel("12");
    AnalysisManager::Instance().FailLevel(85);
    EXPECT_EQ(Lines("analytics"), (std::vector<std::string>{"start 5", "finish 12", "fail 85"}));
}

TEST_F(SdkBridgeTest, AMissingAnalyticsClassIsLookedUpAndLoggedAtEveryCallUntilItIsThere) {
    StandInSdk& sdk = e.Global<StandInSdk>();
    sdk.SetClassAvailable(StandInSdk::AnalyticsClass, false);
    AnalysisManager::Instance().StartLevel(3);
    AnalysisManager::Instance().FailLevel(3);
    EXPECT_EQ(Lines("log"), (std::vector<std::string>{"info Can't Find com.ombrel.base.AnalyticsUtil",
                                                      "info Can't Find com.ombrel.base.AnalyticsUtil"}));
    EXPECT_TRUE(Lines("analytics").empty());

    sdk.SetClassAvailable(StandInSdk::AnalyticsClass, true);
    AnalysisManager::Instance().FinishLevel(3);
    AnalysisManager::Instance().FinishLevel(4);
    EXPECT_EQ(Lines("analytics"), (std::vector<std::string>{"finish 3", "finish 4"}));
    // Two failed lookups and the one that succeeded in the first FinishLevel make 3; the second
    // FinishLevel adds none.
    EXPECT_EQ(sdk.FindClassCount(StandInSdk::AnalyticsClass), 3) << "kept once found";
}

TEST_F(SdkBridgeTest, ConfigAnswersAndCountsFailuresAsFalseOrNone) {
    StandInSdk& sdk = e.Global<StandInSdk>();
    sdk.SetFlag("isRy", true);
    EXPECT_TRUE(SdkConfig::IsRy());
    EXPECT_FALSE(SdkConfig::IsShowMore()) << "an unset flag fails like a missing method";
    EXPECT_EQ(SdkConfig::GetUUID(), "test-device-0001");
    EXPECT_EQ(SdkConfig::GetApp(), "test-app");
    EXPECT_EQ(SdkConfig::GetChannel(), "test-channel");
    SdkConfig::ClickMore();
    EXPECT_EQ(sdk.ClickMoreCount(), 1);

    // The class is withdrawn after it has already answered, so an answer or a class kept from
    // before would show up here. A failure gives false for a flag, no value for a text, and no
    // further click.
    sdk.SetClassAvailable(StandInSdk::ConfigClass, false);
    EXPECT_FALSE(SdkConfig::IsRy());
    EXPECT_EQ(SdkConfig::GetUUID(), std::nullopt);
    SdkConfig::ClickMore();
    EXPECT_EQ(sdk.ClickMoreCount(), 1);
    sdk.SetClassAvailable(StandInSdk::ConfigClass, true);
    EXPECT_TRUE(SdkConfig::IsRy()) << "each call looks the class up afresh";
}

TEST_F(SdkBridgeTest, OffAndroidEverythingIsQuietAndLogLinesGoToTheOrdinaryLog) {
    // This test never asks for the simulated SDK, so there is no Android side to call.
    auto listener = std::make_shared<AdSdk::AdListener>();
    EXPECT_FALSE(AdSdk::Instance().IsLoaded("v"));
    AdSdk::Instance().LoadRewardedVideo("v", listener);
    AdSdk::Instance().LoadBanner("b", 720, 105, listener);
    AdSdk::Instance().ShowInterstitial("i");
    AnalysisManager::Instance().StartLevel(1);
    EXPECT_FALSE(SdkConfig::IsShowMore());
    EXPECT_EQ(SdkConfig::GetChannel(), std::nullopt);
    LogUtil::Debug("hello");
    EXPECT_EQ(Lines("log"), (std::vector<std::string>{"info hello"}));
    EXPECT_TRUE(Lines("ad").empty());
    EXPECT_TRUE(Lines("analytics").empty());
}

TEST_F(SdkBridgeTest, LogLinesUseThePublisherLogAndAreDroppedWithoutIt) {
    StandInSdk& sdk = e.Global<StandInSdk>();
    sdk.SetClassAvailable(StandInSdk::LogClass, false);
    // Without the log class the line is discarded, not held back: it does not turn up once the
    // class is there again.
    LogUtil::Debug("lost");
    sdk.SetClassAvailable(StandInSdk::LogClass, true);
    LogUtil::Debug("kept");
    EXPECT_EQ(Lines("log"), (std::vector<std::string>{"info kept"}));
}

TEST_F(SdkBridgeTest, AnEmptySdkObjectMakesEveryAdvertCallDoNothing) {
    StandInSdk& sdk = e.Global<StandInSdk>();
    // The SDK class stays available and only the object it hands out is empty. That is why, unlike
    // with a missing class, nothing is logged either.
    sdk.SetSdkObjectAvailable(false);
    auto listener = std::make_shared<AdSdk::AdListener>();
    AdSdk::Instance().LoadInterstitial("i", listener);
    AdSdk::Instance().LoadBanner("b", 720, 105, listener);
    // Long enough for a load that had been started after all to answer.
    e.RunFor(2);
    EXPECT_FALSE(AdSdk::Instance().IsLoaded("i"));
    EXPECT_TRUE(Lines("ad").empty());
    EXPECT_TRUE(Lines("log").empty());
}

namespace {

// An Android side that answers like the publisher's and notes every call, in order.
class RecordingBridge : public engine::AndroidBridge {
public:
    std::vector<std::string> calls;
    // Arguments of the latest call on an object. Static calls leave it alone, so fetching the SDK
    // object does not overwrite it.
    engine::JavaArgs lastArgs;
    // The three objects differ in class name, and calls are noted under that name, which is how
    // the test tells a call on the activity from one on the SDK.
    engine::JavaObject sdk{"com.calvenor.sdk.Sdk", std::make_shared<int>(1)};
    engine::JavaObject activity{"Activity", std::make_shared<int>(2)};
    engine::JavaObject view{"View", std::make_shared<int>(3)};

    engine::JavaClass FindClass(const std::string& name) override {
        calls.push_back("find " + name);
        return engine::JavaClass{name, std::make_shared<int>(0)};
    }
    engine::CallResult CallStatic(const engine::JavaClass& cls, const std::string& method,
                                  const engine::JavaArgs&) override {
        calls.push_back(cls.name + "." + method);
        return engine::CallResult::Value(sdk);
    }
    engine::CallResult Call(const engine::JavaObject& target, const std::string& method,
                            const engine::JavaArgs& args) override {
        calls.push_back(target.className + "." + method);
        lastArgs = args;
        // Only getViewB returns an object; other calls on objects answer with nothing.
        return method == "getViewB" ? engine::CallResult::Value(view) : engine::CallResult::Void();
    }
    engine::JavaObject CurrentActivity() override { return activity; }
    std::string PackageName() override { return "test"; }
    std::string SystemLanguage() override { return "ChineseSimplified"; }
};

}  // namespace

TEST_F(SdkBridgeTest, BannerIsSizedFromTheScreenAndAsksTheActivityForItsViewFirst) {
    RecordingBridge bridge;
    engine::Platform::Current().SetBridge(&bridge);
    e.scenes().CreateEmpty("Title", engine::LoadSceneMode::Single);
    struct Case {
        // The height does not simply follow the width or the height of the screen: 1280 and 1300
        // high both give 105 at a width of 720, while 1080 by 2340 gives 330.
        int width, height, expected;
    } cases[] = {{720, 1280, 105}, {1080, 2340, 330}, {720, 1300, 105}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        e.Global<engine::Screen>().SetSize(c.width, c.height);
        // Each size starts with an empty list, so the searches below see only the calls of its own
        // LoadBanner.
        bridge.calls.clear();
        AdManager::Instance()->LoadBanner();
        // Taken after LoadBanner, because the calls it adds to the vector can invalidate earlier
        // iterators.
        auto end = bridge.calls.end();
        auto view = std::find(bridge.calls.begin(), end, "Activity.getViewB");
        auto get = std::find(bridge.calls.begin(), end, "com.calvenor.sdk.Sdk.get");
        ASSERT_NE(view, end);
        EXPECT_LT(view, get);
        ASSERT_EQ(bridge.calls.back(), "com.calvenor.sdk.Sdk.loadBanner");
        // A hard stop, since the lines below index six arguments. std::get throws if an argument
        // has another type, so the types are fixed along with the values.
        ASSERT_EQ(bridge.lastArgs.size(), 6u);
        EXPECT_EQ(std::get<engine::JavaObject>(bridge.lastArgs[0]), bridge.activity);
        EXPECT_EQ(std::get<std::string>(bridge.lastArgs[1]), "b");
        // The listener proxy is made by the wrapper, so the test can only ask that there is one.
        EXPECT_TRUE(std::get<std::shared_ptr<engine::JavaProxy>>(bridge.lastArgs[2]));
        EXPECT_EQ(std::get<engine::JavaObject>(bridge.lastArgs[3]), bridge.view);
        EXPECT_EQ(std::get<int>(bridge.lastArgs[4]), c.width);
        EXPECT_EQ(std::get<int>(bridge.lastArgs[5]), c.expected);
    }
    engine::Platform::Current().SetBridge(nullptr);
}

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/StandInSdk.h"
#include "shell/sdk/AdSdk.h"
#include "shell/sdk/AnalysisManager.h"
#include "shell/sdk/LogUtil.h"
#include "shell/sdk/SdkConfig.h"
#include "tests/TempFolder.h"

using engine::StandInSdk;

namespace {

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
    e.Global<StandInSdk>();
    AnalysisManager::Instance().StartLevel(5);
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

    sdk.SetClassAvailable(StandInSdk::ConfigClass, false);
    EXPECT_FALSE(SdkConfig::IsRy());
    EXPECT_EQ(SdkConfig::GetUUID(), std::nullopt);
    SdkConfig::ClickMore();
    EXPECT_EQ(sdk.ClickMoreCount(), 1);
    sdk.SetClassAvailable(StandInSdk::ConfigClass, true);
    EXPECT_TRUE(SdkConfig::IsRy()) << "each call looks the class up afresh";
}

TEST_F(SdkBridgeTest, OffAndroidEverythingIsQuietAndLogLinesGoToTheOrdinaryLog) {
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
    LogUtil::Debug("lost");
    sdk.SetClassAvailable(StandInSdk::LogClass, true);
    LogUtil::Debug("kept");
    EXPECT_EQ(Lines("log"), (std::vector<std::string>{"info kept"}));
}

TEST_F(SdkBridgeTest, AnEmptySdkObjectMakesEveryAdvertCallDoNothing) {
    StandInSdk& sdk = e.Global<StandInSdk>();
    sdk.SetSdkObjectAvailable(false);
    auto listener = std::make_shared<AdSdk::AdListener>();
    AdSdk::Instance().LoadInterstitial("i", listener);
    AdSdk::Instance().LoadBanner("b", 720, 105, listener);
    e.RunFor(2);
    EXPECT_FALSE(AdSdk::Instance().IsLoaded("i"));
    EXPECT_TRUE(Lines("ad").empty());
    EXPECT_TRUE(Lines("log").empty());
}

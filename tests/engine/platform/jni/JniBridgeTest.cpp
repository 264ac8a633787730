#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdkListenerProxy.h"
#include "engine/platform/jni/JniEnv.h"
#include "shell/sdk/AnalysisManager.h"
#include "shell/sdk/SdkConfig.h"
#include "shell/services/AdManager.h"
#include "tests/TempFolder.h"
#include "tests/engine/platform/jni/BridgeSides.h"
#include "tests/engine/platform/jni/TestJvm.h"

using engine::CallResult;
using engine::JavaObject;
using engine::Platform;
using engine::StandInSdk;

namespace {

// Notes every callback with the thread it ran on.
class ThreadListener : public engine::SdkListenerProxy {
public:
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
    void onVideoAdFailed(std::string name, std::string reason) override {
        Note("failed " + name + " " + reason);
    }
    void onVideoAdLoaded(std::string name) override { Note("loaded " + name); }

private:
    void Note(std::string what) {
        calls.push_back(std::move(what));
        threads.push_back(std::this_thread::get_id());
    }
};

struct JniBridgeTest : ::testing::Test {
    TempFolder data;
    std::unique_ptr<engine::Engine> e = std::make_unique<engine::Engine>(TempFolder::Options(data.Path()));
    std::unique_ptr<JniSide> side = std::make_unique<JniSide>(*e);

    std::vector<std::string> Log() const {
        std::vector<std::string> out;
        for (auto& l : e->trace().Lines())
            if (l.kind == "log") out.push_back(l.details);
        return out;
    }
    JavaObject SdkObject() { return Platform::CallStatic(StandInSdk::SdkClass, "get").Object(); }
};

}  // namespace

TEST_F(JniBridgeTest, ACallbackFromAJavaThreadReachesTheGameOnlyOnTheMainThread) {
    auto listener = std::make_shared<ThreadListener>();
    // Nothing loaded: the SDK answers the show with a failure, due at once.
    ASSERT_TRUE(Platform::Call(SdkObject(), "showRewardedVideo", {std::string("v"), listener}).ok);
    // The Java thread calls back now, outside any frame; the game sees nothing yet.
    side->Timeline("advance");
    EXPECT_TRUE(listener->calls.empty());
    e->RunFrame();
    ASSERT_EQ(listener->calls, std::vector<std::string>{"failed v no video ready"});
    EXPECT_EQ(listener->threads[0], std::this_thread::get_id());
    EXPECT_EQ(side->bridge().LiveListeners(), 1u);
}

TEST_F(JniBridgeTest, AMissingClassIsAnEmptyHandleAndIsLookedUpAgainAtTheNextCall) {
    side->SetClassAvailable(StandInSdk::ConfigClass, false);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FALSE(Platform::FindClass(StandInSdk::ConfigClass));
        CallResult r = Platform::CallStatic(StandInSdk::ConfigClass, "getUUID");
        EXPECT_EQ(r.error, std::string("class not found: ") + StandInSdk::ConfigClass);
        EXPECT_EQ(side->FindClassCount(StandInSdk::ConfigClass), 2 * i);
    }
    EXPECT_FALSE(Platform::FindClass("com.ombrel.base.Nowhere"));
    side->SetClassAvailable(StandInSdk::ConfigClass, true);
    EXPECT_EQ(Platform::CallStatic(StandInSdk::ConfigClass, "getUUID").String(), "test-device-0001");
    EXPECT_TRUE(Log().empty()) << "a class that is not there is an answer, not a fault";
}

TEST_F(JniBridgeTest, AJavaExceptionIsLoggedClearedAndTheGameGoesOn) {
    // The configuration flag nobody set throws: it counts as false.
    EXPECT_FALSE(SdkConfig::IsShowMore());
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0],
              "warning com.ombrel.base.Config.isShowMore threw java.lang.IllegalStateException: "
              "isShowMore is not set");

    // An analytics call that throws changes nothing; the next one goes through.
    side->SetFailing("startLevel", true);
    AnalysisManager::Instance().StartLevel(7);
    side->SetFailing("startLevel", false);
    AnalysisManager::Instance().StartLevel(8);

    // An advert call that throws is swallowed by the manager; the SDK still works afterwards.
    AdManager* ads = AdManager::Instance();
    ads->CheckVideo();
    e->RunFor(1.1);
    side->SetFailing("showRewardedVideo", true);
    int rewards = 0;
    ads->ShowVideo([&] { ++rewards; });
    side->SetFailing("showRewardedVideo", false);
    ads->ShowVideo([&] { ++rewards; });
    ASSERT_TRUE(side->Reward());
    e->RunFrame();
    EXPECT_EQ(rewards, 1);

    std::vector<std::string> analytics, thrown;
    for (auto& l : e->trace().Lines()) {
        if (l.kind == "analytics") analytics.push_back(l.details);
        if (l.kind == "log" && l.details.find(" threw ") != std::string::npos) thrown.push_back(l.details);
    }
    EXPECT_EQ(analytics, std::vector<std::string>{"start 8"});
    EXPECT_EQ(thrown,
              (std::vector<std::string>{
                  Log()[0],
                  "warning com.ombrel.base.AnalyticsUtil.startLevel threw java.lang.IllegalStateException: "
                  "startLevel failed in the stand-in",
                  "warning com.calvenor.sdk.Sdk.showRewardedVideo threw java.lang.IllegalStateException: "
                  "showRewardedVideo failed in the stand-in"}));
}

TEST_F(JniBridgeTest, CallsAreMatchedByNameAndArgumentKinds) {
    struct Case {
        const char* cls;
        const char* method;
        engine::JavaArgs args;
        std::string error;
    } cases[] = {
        {StandInSdk::AnalyticsClass,
         "startLevel",
         {5},
         "no such method: com.ombrel.base.AnalyticsUtil.startLevel with 1 argument(s)"},
        {StandInSdk::AnalyticsClass,
         "startLevel",
         {},
         "no such method: com.ombrel.base.AnalyticsUtil.startLevel with 0 argument(s)"},
        {StandInSdk::ConfigClass,
         "isNothing",
         {},
         "no such method: com.ombrel.base.Config.isNothing with 0 argument(s)"},
        {StandInSdk::SdkClass,
         "isLoaded",
         {std::string("v")},
         "no such method: com.calvenor.sdk.Sdk.isLoaded with 1 argument(s)"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.method);
        CallResult r = Platform::CallStatic(c.cls, c.method, c.args);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error);
    }
    // An instance method is not found as a static one and the other way round; results keep their kinds.
    EXPECT_FALSE(Platform::Call(SdkObject(), "get").ok);
    CallResult loaded = Platform::Call(SdkObject(), "isLoaded", {std::string("v")});
    ASSERT_TRUE(loaded.ok);
    EXPECT_TRUE(std::holds_alternative<bool>(loaded.value));
    // Many calls from a thread that never returns to Java: each releases its local references
    // (the VM's JNI checks report any that pile up).
    for (int i = 0; i < 2000; ++i) Platform::Call(SdkObject(), "isLoaded", {std::string("v")});
    EXPECT_EQ(Platform::CallStatic(StandInSdk::LogClass, "d", {std::string("a\0b", 3)}).ok, true);
    EXPECT_EQ(Log().back(), std::string("info a\0b", 8)) << "text passes byte for byte, NUL included";
    JavaObject view = Platform::Call(Platform::CurrentActivity(), "getViewB").Object();
    EXPECT_TRUE(view);
    EXPECT_EQ(Platform::SystemLanguage(), "ChineseSimplified");
}

TEST_F(JniBridgeTest, ListenersLiveWhileJavaHoldsThemAndALateCallIsDroppedWithAWarning) {
    std::weak_ptr<ThreadListener> released;
    {
        auto listener = std::make_shared<ThreadListener>();
        released = listener;
        // The load's callback is pending on the Java side, which holds the listener until then.
        Platform::Call(SdkObject(), "loadRewardedVideo",
                       {Platform::CurrentActivity(), std::string("v"), listener});
    }
    EXPECT_FALSE(released.expired()) << "kept for the SDK's callback";

    // The run ends before the SDK calls back; a new run's bridge hears of the late call.
    side.reset();
    EXPECT_TRUE(released.expired()) << "nothing of the game outlives its bridge";
    engine::JniBridge next(TestJvm(), {}, nullptr);
    e->RunFor(1.0);
    JNIEnv* env = TestJniEnv();
    jclass timeline = env->FindClass("org/veru/sdkstandin/Timeline");
    env->CallStaticVoidMethod(timeline, env->GetStaticMethodID(timeline, "advance", "()V"));
    ASSERT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(timeline);
    e->RunFrame();
    EXPECT_EQ(Log().back(), "warning A listener call onVideoAdLoaded came after its game was gone; dropped");
}

TEST_F(JniBridgeTest, ListenersTheSdkLetGoAreReleasedAfterTheVmCollectsThem) {
    std::weak_ptr<ThreadListener> released;
    {
        auto listener = std::make_shared<ThreadListener>();
        released = listener;
        Platform::Call(SdkObject(), "loadRewardedVideo",
                       {Platform::CurrentActivity(), std::string("v"), listener});
    }
    e->RunFor(1.1);  // loaded: the SDK keeps the listener of the filled placement
    side->Timeline("reset");
    for (int i = 0; i < 20 && !released.expired(); ++i) {
        Platform::CallStatic("java.lang.System", "gc");
        // Collected objects are noticed when the next listener is handed over.
        Platform::Call(SdkObject(), "showRewardedVideo",
                       {std::string("v"), std::make_shared<ThreadListener>()});
    }
    EXPECT_TRUE(released.expired());
}

TEST_F(JniBridgeTest, TheActivityComesFromTheConfiguredStaticFieldAndAnOtherThreadIsAttached) {
    data.Write("sdk-settings.json",
               R"({"activityClass": "org.veru.engine.GameActivity", "activityField": "nope"})");
    engine::JniSettings settings = engine::JniSettings::Read(data / "sdk-settings.json");
    EXPECT_EQ(settings.activityField, "nope");
    side.reset();
    side = std::make_unique<JniSide>(*e, settings);
    EXPECT_FALSE(Platform::CurrentActivity());
    EXPECT_FALSE(Platform::CurrentActivity());
    EXPECT_EQ(Platform::PackageName(), Platform::DesktopPackageName);
    std::vector<std::string> warnings;
    for (auto& l : Log())
        if (l.rfind("warning No activity", 0) == 0) warnings.push_back(l);
    EXPECT_EQ(warnings.size(), 1u) << "said once";

    // A thread the VM has never seen is attached for its calls and detached when it ends.
    std::string app;
    std::thread other([&] {
        app = side->bridge()
                  .CallStatic(side->bridge().FindClass(StandInSdk::ConfigClass), "getApp", {})
                  .String();
    });
    other.join();
    EXPECT_EQ(app, "test-app");
}

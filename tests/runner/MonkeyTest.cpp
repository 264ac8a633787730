/*
 * Runs random play against tiny scenes written to a temporary folder, and checks the watchdog that
 * ends a hanging frame. Button and Title build the scene text, MonkeyTestDoor gives the buttons
 * something to do, and Run plays a number of actions from a seed and returns the counts, the
 * scenes visited and, after a failure, the last actions and trace. Scene files have to be written
 * before Run is called.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/runner/Monkey.h"
#include "app/runner/Watchdog.h"
#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdkListenerProxy.h"
#include "engine/platform/StandInSdk.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/GameAutomation.h"
#include "tests/TempFolder.h"

namespace {

// What the fixture's buttons do: quit the app, or open a scene whose file is broken.
class MonkeyTestDoor : public engine::Component {
    ENGINE_COMPONENT(MonkeyTestDoor)
public:
    void Leave() { engine::Engine::Current().Quit(); }
    void Open() { engine::Engine::Current().scenes().LoadScene("Broken"); }
};
void MonkeyTestDoor::Describe(engine::ClassBuilder<MonkeyTestDoor>& c) {
    // The onClick entries in the scene text call by name, so both methods have to be registered
    // under those names.
    c.Method("Leave", &MonkeyTestDoor::Leave).Method("Open", &MonkeyTestDoor::Open);
}
ENGINE_REGISTER(MonkeyTestDoor, void, "MonkeyTestDoor")

std::string Button(const char* name, float x, const char* method) {
    // At 360 by 1280 a button fills half of the 720 by 1280 canvas, so random taps are likely to
    // hit it early in a run.
    return std::string(R"({"name": ")") + name + R"(", "pos": [)" + std::to_string(x) +
           R"(, 0], "size": [360, 1280], "components": [{"type": "Image"}, {"type": "MonkeyTestDoor"},
              {"type": "Button", "onClick": [{"method": ")" +
           method + R"("}]}]})";
}

std::string Title(const std::string& buttons) {
    return R"({"objects": [{"name": "Canvas", "size": [720, 1280], "components": [{"type": "Canvas"}],
               "children": [)" +
           buttons + "]}]}";
}

struct MonkeyTest : ::testing::Test {
    TempFolder assets;
    Automation saved;
    // The soak boots through the game's entry points when registered; these fixtures have none.
    void SetUp() override {
        saved = GameAutomation();
        GameAutomation() = {};
    }
    void TearDown() override { GameAutomation() = saved; }

    veru::MonkeyResult Run(long long actions, std::uint32_t seed) {
        veru::MonkeyOptions options;
        options.actions = actions;
        options.seed = seed;
        options.assetDir = assets.Path();
        return veru::RunMonkey(options);
    }
};

// The back key of this fixture loads a rewarded video, and shows it once loaded.
void BackKeyWithVideo(int& presses) {
    ++presses;
    auto sdk = engine::Platform::CallStatic(engine::StandInSdk::SdkClass, "get").Object();
    // An early press finds nothing loaded and asks for the video; a later one shows it, which
    // gives the run a video to answer.
    if (engine::Platform::Call(sdk, "isLoaded", {std::string("v")}).Bool()) {
        engine::Platform::Call(sdk, "showRewardedVideo",
                               {std::string("v"), std::make_shared<engine::SdkListenerProxy>()});
    } else {
        engine::Platform::Call(sdk, "loadRewardedVideo",
                               {engine::Platform::CurrentActivity(), std::string("v"),
                                std::make_shared<engine::SdkListenerProxy>()});
    }
}

}  // namespace

TEST_F(MonkeyTest, PlaysEveryActionAndStartsTheGameAgainAfterAQuit) {
    assets.Write("Scenes/Title.json", Title(Button("Quit", -180, "Leave")));
    int presses = 0;
    GameAutomation().backKey = [&presses] { BackKeyWithVideo(presses); };
    auto r = Run(400, 3);
    EXPECT_TRUE(r.passed) << r.message;
    EXPECT_GT(r.backKeys, 0);
    EXPECT_EQ(r.backKeys, presses);
    EXPECT_GT(r.videoAnswers, 0);
    EXPECT_EQ(r.actions, 400);
    // The five kinds of action add up to the 400, so a restart is not an action of its own.
    EXPECT_EQ(r.taps + r.drags + r.waits + r.backKeys + r.videoAnswers, 400);
    EXPECT_GT(r.taps, 0);
    EXPECT_GT(r.drags, 0);
    EXPECT_GT(r.waits, 0);
    EXPECT_GT(r.restarts, 0);
    EXPECT_GT(r.simulatedSeconds, 400 * 0.1 * 0.2);
    // A restart comes back to Title, which is listed once however often it is entered.
    EXPECT_EQ(r.scenesVisited, (std::vector<std::string>{"Title"}));

    // A seed replays the same run.
    presses = 0;
    auto again = Run(400, 3);
    EXPECT_EQ(again.taps, r.taps);
    EXPECT_EQ(again.restarts, r.restarts);
    EXPECT_DOUBLE_EQ(again.simulatedSeconds, r.simulatedSeconds);
}

TEST_F(MonkeyTest, AnEngineErrorWhereverTheGameGoesFailsTheRunAndSaysWhere) {
    assets.Write("Scenes/Title.json", Title(Button("Door", 180, "Open")));
    assets.Write("Scenes/Broken.json",
                 R"({"objects": [{"name": "Thing", "components": [{"type": "NoSuchType"}]}]})");
    auto r = Run(2000, 5);
    ASSERT_FALSE(r.passed);
    EXPECT_NE(r.message.find("at action "), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("engine error (an unknown component type): Scenes/Broken.json"),
              std::string::npos)
        << r.message;
    // The run stops at the failing action, and the last entry kept carries that action's number.
    EXPECT_LT(r.actions, 2000);
    EXPECT_EQ(r.scenesVisited, (std::vector<std::string>{"Title", "Broken"}));
    ASSERT_FALSE(r.lastActions.empty());
    EXPECT_NE(r.lastActions.back().find("action " + std::to_string(r.actions) + ": "), std::string::npos);
    ASSERT_FALSE(r.lastTrace.empty());
}

TEST(WatchdogTest, AFrameThatNeverEndsAbortsWithAMessage) {
    // In this style GoogleTest starts the test program afresh for the child instead of going on
    // from a plain fork, which is unreliable once threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            veru::Watchdog watchdog(0.2);
            watchdog.SetActivity("action 7: tap 1,2");
            std::this_thread::sleep_for(std::chrono::seconds(5));
        },
        "watchdog: a frame has taken more than 0.2 s of wall time \\(during action 7: tap 1,2\\)");
    // Beats keep it quiet however long the run.
    veru::Watchdog watchdog(0.2);
    // Ten sleeps of 50 ms add up to 0.5 s, well over the limit of 0.2 s, but the gap between two
    // beats stays at about 50 ms.
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        watchdog.Beat();
    }
}

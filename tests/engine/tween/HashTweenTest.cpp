/*
 * Runs moves and rotations described by key and value tables through a real engine, and checks
 * where the object stands and which completion method was called. A completion is given as a
 * method name, found among the methods that the listener component registers, and goes to the
 * completion target or, without one, to the moved object. The fixture runs at 50 frames a second,
 * so a frame is 0.02 s and expected positions follow from plain linear steps. Time passes only
 * inside RunFor, so changes made between two runs fall at a known moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/tween/HashTween.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/TestEngine.h"

using namespace engine;

namespace {

// Records the completions it receives, in order, so a test sees a missing, doubled or misdirected
// call.
class MoveListener : public Component {
    ENGINE_COMPONENT(MoveListener)
public:
    std::vector<std::string> calls;
    // The frame number pins the moment of the call: a move of 0.8 s at 0.02 s a frame ends on
    // frame 40.
    void AfterMoveToCallBack() { calls.push_back("done@" + std::to_string(Engine::Current().FrameCount())); }
    void Arrived(int n) { calls.push_back("arrived " + std::to_string(n)); }
};
// The strings are what the oncomplete entries refer to; renaming one here without the tables
// leaves the completion unfound.
void MoveListener::Describe(ClassBuilder<MoveListener>& c) {
    c.Method("AfterMoveToCallBack", &MoveListener::AfterMoveToCallBack);
    c.Method("Arrived", &MoveListener::Arrived);
}
ENGINE_REGISTER(MoveListener, void, "HashTweenTestListener")

struct HashTweenTest : ::testing::Test {
    Engine engine{TestEngineOptions()};
    Scene* scene = nullptr;
    GameObject* holder = nullptr;
    GameObject* controller = nullptr;
    MoveListener* listener = nullptr;
    void SetUp() override {
        engine.SetTargetFrameRate(50);
        scene = engine.scenes().CreateEmpty("T", LoadSceneMode::Single);
        GameObject* canvas = scene->CreateRoot("canvas");
        // The offset keeps local and world positions apart: local x 100 under this parent is world
        // x 600, so mixing up the two spaces shows.
        canvas->transform.localPosition = {500, 0, 0};
        holder = CreateGameObject("holder", canvas);
        controller = scene->CreateRoot("StageSceneController");
        // Sits on another object than the one that moves, to tell a completion target from the
        // default receiver.
        listener = controller->AddComponent<MoveListener>();
    }
    Vector3 Local() const { return holder->transform.localPosition; }
};

}  // namespace

TEST_F(HashTweenTest, LocalMoveCallsItsCompletionByNameOnTheCompletionTarget) {
    // A second listener on the moved object, which must stay silent because the table names
    // another target.
    auto* own = holder->AddComponent<MoveListener>();
    HashTween::MoveTo(holder, {{"time", 0.8f},
                               {"x", 1080},
                               {"y", 0.0},
                               {"z", 0},
                               {"isLocal", true},
                               {"delay", 0},
                               {"oncomplete", "AfterMoveToCallBack"},
                               {"oncompletetarget", controller}});
    engine.RunFor(0.4);
    EXPECT_NEAR(Local().x, 540, 1e-3f);  // no ease given: linear, never the library's own default
    EXPECT_TRUE(listener->calls.empty());
    engine.RunFor(0.4);
    // Compared exactly: the last frame must set the end value itself, not a rounded interpolation.
    EXPECT_EQ(Local().x, 1080);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"done@40"}));
    EXPECT_TRUE(own->calls.empty());
    EXPECT_TRUE(LoggedErrors(engine).empty());
}

TEST_F(HashTweenTest, DelayedMoveStartsFromWhereTheObjectStandsThen) {
    // The keys are written in mixed case on purpose; their case must not matter.
    HashTween::MoveTo(holder, {{"TIME", 0.5f}, {"X", 100}, {"IsLocal", true}, {"Delay", 0.3f}});
    engine.RunFor(0.2);
    EXPECT_EQ(Local().x, 0);
    holder->transform.localPosition = {40, 7, 0};
    engine.RunFor(0.3);  // t = 0.5: 0.2 s into the move, from 40
    // 40 + (100 - 40) * 0.2 / 0.5 = 64. A start read when the move was made would give 40 instead.
    EXPECT_NEAR(Local().x, 64, 1e-3f);
    EXPECT_EQ(Local().y, 7);  // only the axes given move
    engine.RunFor(0.3);
    EXPECT_EQ(Local().x, 100);
}

TEST_F(HashTweenTest, WorldMoveEaseByNameAndCompletionOnTheMovedObject) {
    auto* own = holder->AddComponent<MoveListener>();
    // Without isLocal the position is in world space, so the holder ends at local x 600 - 500 =
    // 100.
    HashTween::MoveTo(holder, {{"position", Vector3{600, 30, 0}},
                               {"time", 0.2f},
                               {"easetype", "easeOutBounce"},
                               {"oncomplete", "Arrived"},
                               {"oncompleteparams", 3}});
    engine.RunFor(0.2);
    EXPECT_NEAR(holder->WorldPosition().x, 600, 1e-3f);
    EXPECT_NEAR(Local().x, 100, 1e-3f);
    EXPECT_EQ(own->calls, (std::vector<std::string>{"arrived 3"}));
}

TEST_F(HashTweenTest, UnknownCompletionMethodIsALoggedError) {
    HashTween::MoveTo(holder, {{"time", 0.1f}, {"x", 5}, {"islocal", true}, {"oncomplete", "NoSuchMethod"}});
    engine.RunFor(0.2);
    auto errors = LoggedErrors(engine);
    // Stops here if the count is wrong, since errors[0] below needs an element.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NoSuchMethod"), std::string::npos);
    // The missing method costs only the call; the move itself still reaches its end.
    EXPECT_EQ(Local().x, 5);
}

TEST_F(HashTweenTest, NewerMoveReplacesTheOlderWhenItStarts) {
    // A second arrow tap while the room is still sliding: the new move takes over from where the
    // holder stands and only its completion is called.
    HashTween::MoveTo(holder, {{"time", 0.8f},
                               {"x", 1080},
                               {"islocal", true},
                               {"oncomplete", "AfterMoveToCallBack"},
                               {"oncompletetarget", controller}});
    // A tween of another kind on the same object, to show that a new move replaces moves only.
    HashTween::RotateTo(holder, {{"time", 1.0f}, {"z", 90}, {"islocal", true}});
    engine.RunFor(0.4);
    HashTween::MoveTo(holder, {{"time", 0.4f},
                               {"x", 0},
                               {"islocal", true},
                               {"delay", 0.2f},
                               {"oncomplete", "Arrived"},
                               {"oncompleteparams", 2},
                               {"oncompletetarget", controller}});
    engine.RunFor(0.2);  // the older still runs through the newer's delay
    // 0.6 s into the older move: 1080 * 0.6 / 0.8 = 810.
    EXPECT_NEAR(Local().x, 810, 1e-3f);
    engine.RunFor(0.2);  // the newer has started from 810 and is half way
    EXPECT_NEAR(Local().x, 405, 1e-3f);
    // Now at 1.4 s, past the end of the newer move and of the rotation, both at 1.0 s.
    engine.RunFor(0.6);
    EXPECT_EQ(Local().x, 0);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"arrived 2"}));
    EXPECT_EQ(holder->transform.localEulerAngles.z, 90);  // the rotation ran alongside
    EXPECT_EQ(TweenManager::Get().Count(), 0u);
}

TEST_F(HashTweenTest, DestroyedObjectEndsItsMoveQuietly) {
    HashTween::MoveTo(holder, {{"time", 0.3f},
                               {"x", 10},
                               {"islocal", true},
                               {"oncomplete", "AfterMoveToCallBack"},
                               {"oncompletetarget", controller}});
    // Destroyed at 0.1 s of 0.3 s. The completion target lives on, so a stray call would still be
    // recorded.
    engine.RunFor(0.1);
    Destroy(holder);
    engine.RunFor(0.5);
    EXPECT_TRUE(listener->calls.empty());
    EXPECT_TRUE(LoggedErrors(engine).empty());
}

/*
 * Drives animators through engine frames of known length and checks which state they are in, which
 * events fired and at what time. The fixture builds one object from the TestRival controller of
 * the test data, with an Animator, an AnimRecorder and an Image beside it. Events call the
 * recorder by method name, and its notes carry the engine's clock, so one list shows both order
 * and timing. Parameters set with SetInteger drive transitions when the next frames run, and
 * EndAnimationEvent writes one back in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Image.h"
#include "tests/engine/TestEngine.h"

using namespace engine;

namespace {

// Stands for the game's animation-event receivers: notes what was called and when.
class AnimRecorder : public Component {
    ENGINE_COMPONENT(AnimRecorder)
public:
    std::vector<std::string> notes;
    // Stamps the event with the time of the running frame, not with the event's own time: an event
    // at 0.5 s met by a frame ending at 0.6 s is noted as "@0.600".
    void Note(const std::string& what) {
        char at[32];
        std::snprintf(at, sizeof at, "@%.3f", Engine::Current().Time());
        notes.push_back(what + at);
    }
    // As a drop target does: the animation reports its end and the target resets "Action".
    void EndAnimationEvent(int index) {
        Note("end " + std::to_string(index));
        // With Action back at 0 the transition to Idle can follow within the same frame.
        gameObject().GetComponent<Animator>()->SetInteger("Action", 0);
    }
};
void AnimRecorder::Describe(ClassBuilder<AnimRecorder>& c) {
    c.Method("Note", &AnimRecorder::Note);
    c.Method("EndAnimationEvent", &AnimRecorder::EndAnimationEvent);
}
ENGINE_REGISTER(AnimRecorder, void, "AnimatorTestRecorder")

struct AnimatorTest : ::testing::Test {
    Engine engine{TestEngineOptions()};
    Scene* scene = nullptr;
    GameObject* obj = nullptr;
    Animator* animator = nullptr;
    AnimRecorder* rec = nullptr;
    void SetUp() override {
        // Frames of 0.02 s, so the earliest note a test can see reads "@0.020".
        engine.SetTargetFrameRate(50);
        scene = engine.scenes().CreateEmpty("T", LoadSceneMode::Single);
        obj = MakeAnimated("rival", "TestRival");
        animator = obj->GetComponent<Animator>();
        rec = obj->GetComponent<AnimRecorder>();
    }
    GameObject* MakeAnimated(const std::string& name, const std::string& controller) {
        GameObject* g = scene->CreateRoot(name);
        // Kept inactive while it is put together, so the controller name and the other components
        // are in place when SetActive(true) starts the animator.
        g->SetActive(false);
        g->AddComponent<Animator>()->controller = controller;
        g->AddComponent<AnimRecorder>();
        g->AddComponent<Image>();
        g->SetActive(true);
        return g;
    }
};

}  // namespace

TEST_F(AnimatorTest, EventsFireAtTheirTimesOncePerLoopInTimeOrder) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // One hundred frames over a state of 1 s. An event that falls on the boundary of a loop, as at
    // 1.000, must fire once and not twice.
    engine.RunFor(2.0);
    EXPECT_EQ(rec->notes, (std::vector<std::string>{"idle start@0.020", "idle half@0.500", "idle start@1.000",
                                                    "idle half@1.500", "idle start@2.000"}));
    EXPECT_NEAR(animator->NormalizedTime(), 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, ActionDrivesTransitionsAndEveryEventCrossedInAFrameFires) {
    engine.SetTargetFrameRate(5);  // frames of 0.2 s: several events fall into one
    engine.RunFor(0.4);
    rec->notes.clear();
    animator->SetInteger("Action", 1);
    engine.RunFrame();  // 0.6: Idle plays up to now, then Act1
    EXPECT_TRUE(animator->IsInState("Act1"));
    engine.RunFor(0.6);  // 0.8: a and b; 1.2: its end event resets Action and Idle follows at once
    EXPECT_EQ(rec->notes, (std::vector<std::string>{"idle half@0.600", "a@0.800", "b@0.800", "end 0@1.200",
                                                    "idle start@1.200"}));
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(animator->GetInteger("Action"), 0);

    // From any state: "Action > 4" and "Action != 7"; the state is not entered again while it holds.
    rec->notes.clear();
    // 7 passes "> 4" but fails "!= 7", so Idle stays; 5 passes both. The time is 1.4 by then, and
    // Bad is entered in the next frame, 1.6. Four more frames follow with the condition still
    // true, and a single note shows that Bad did not restart.
    animator->SetInteger("Action", 7);
    engine.RunFrame();
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetInteger("Action", 5);
    engine.RunFor(1.0);
    EXPECT_TRUE(animator->IsInState("Bad"));
    EXPECT_EQ(rec->notes, (std::vector<std::string>{"bad@1.600"}));
}

TEST_F(AnimatorTest, ExitTimeTransitionKeepsTheNextStateInStepWithTheClock) {
    engine.SetTargetFrameRate(45);
    engine.RunFrame();
    double start = engine.Time();
    animator->Play("Topple");
    rec->notes.clear();
    // 30 frames of 1/45 s are 0.667 s, so After must be 0.167 s into its 1 s. Had it started at
    // frame 23, at 0.511 s, the value would be 0.156.
    for (int i = 0; i < 30; ++i) engine.RunFrame();
    EXPECT_TRUE(animator->IsInState("After"));
    // Topple's 0.5 s end is 22.5 frames: After starts at the end itself, not at frame 23.
    EXPECT_NEAR(animator->NormalizedTime(), (engine.Time() - (start + 0.5)) / 1.0, 1e-6);
    ASSERT_EQ(rec->notes.size(), 2u);
    EXPECT_EQ(rec->notes[0].substr(0, 6), "topple");
    EXPECT_EQ(rec->notes[1].substr(0, 5), "after");
}

TEST_F(AnimatorTest, ShowingAgainResetsWhatHiddenRequestsDoNot) {
    animator->Play("TakeAway");
    animator->SetInteger("Mood", 3);
    engine.RunFor(0.1);
    // Hiding and showing drops the state and the parameters: back to the default state and to
    // Mood's starting value 1.
    obj->SetActive(false);
    obj->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->GetInteger("Mood"), 1);

    obj->SetActive(false);
    // Requests made while hidden are kept and apply when the object is shown, in place of the
    // defaults.
    animator->Play("Looking");
    animator->SetInteger("Mood", 5);
    engine.RunFor(0.2);
    obj->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Looking");
    EXPECT_EQ(animator->GetInteger("Mood"), 5);
    auto* image = obj->GetComponent<Image>();
    engine.RunFrame();
    EXPECT_EQ(image->sprite, "look_0");
    engine.RunFor(0.5);
    EXPECT_EQ(image->sprite, "look_1");

    // A Play right after showing takes effect.
    obj->SetActive(false);
    obj->SetActive(true);
    animator->Play("TakeAway");
    rec->notes.clear();
    // A single note proves that Idle, chosen by the showing, did not fire its start event before
    // TakeAway took over.
    engine.RunFrame();
    EXPECT_TRUE(animator->IsInState("TakeAway"));
    ASSERT_EQ(rec->notes.size(), 1u);
    EXPECT_EQ(rec->notes[0].substr(0, 4), "take");
}

TEST_F(AnimatorTest, ClonesRunTheirOwnMachines) {
    GameObject* copy = Instantiate(*obj);
    auto* other = copy->GetComponent<Animator>();
    // Set on the copy alone; if the two shared parameters or state, the original would leave Idle
    // as well.
    other->SetInteger("Action", 1);
    engine.RunFrame();
    EXPECT_TRUE(other->IsInState("Act1"));
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, TracksMoveChildrenAndSwitchThemOff) {
    GameObject* arm = CreateGameObject("Arm", obj);
    animator->Play("Swing");
    engine.RunFor(0.3);
    EXPECT_NEAR(arm->transform.localEulerAngles.z, 9, 1e-3f);
    EXPECT_TRUE(arm->activeSelf());
    engine.RunFor(0.3);
    EXPECT_FALSE(arm->activeSelf());
    // At 1.6 s the angle is exactly 30: the track has reached its last value and stays there.
    engine.RunFor(1);
    EXPECT_EQ(arm->transform.localEulerAngles.z, 30);
}

TEST_F(AnimatorTest, MissingOrBrokenControllersAreReportedAndDoNothing) {
    GameObject* lost = MakeAnimated("lost", "NoSuchController");
    GameObject* broken = MakeAnimated("broken", "Broken");
    GameObject* again = MakeAnimated("again", "NoSuchController");
    engine.RunFor(0.2);
    // Play without a usable controller is silently ignored: the error count below stays at two.
    lost->GetComponent<Animator>()->Play("Idle");
    EXPECT_EQ(lost->GetComponent<Animator>()->CurrentStateName(), "");
    EXPECT_EQ(broken->GetComponent<Animator>()->CurrentStateName(), "");
    EXPECT_FALSE(again->GetComponent<Animator>()->HasController());
    auto errors = LoggedErrors(engine);
    ASSERT_EQ(errors.size(), 2u);  // once per file, however many animators use it
    EXPECT_EQ(errors[0], "Animations/NoSuchController.json: animator controller not found");
    EXPECT_EQ(errors[1], "Animations/Broken.json: not valid JSON");
    EXPECT_TRUE(lost->GetComponent<AnimRecorder>()->notes.empty());

    animator->Play("NoSuchState");
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(LoggedErrors(engine).size(), 3u);
}

TEST_F(AnimatorTest, ControllerErrorsNameTheFileAndJsonPath) {
    struct Case {
        const char* json;
        const char* error;
    };
    // One mistake in each case, in otherwise valid JSON, as parse would throw on broken text.
    // Positions in the paths count from 0, so the second state is /states/1. Action is accepted
    // without being declared, while Speed is not.
    const Case cases[] = {
        {R"({"states": [{"name": "A", "length": 1}, {"name": "B", "length": "long"}]})",
         "F.json: /states/1/length: expected a number"},
        {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 2, "method": "M"}]}]})",
         "F.json: /states/0/events/0/time: the time lies outside the state's length"},
        {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "to": "Z", "when": "Action == 1"}]})",
         "F.json: /transitions/0/to: no state \"Z\""},
        {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"from": "*", "to": "A", "when": "Speed > 1"}]})",
         "F.json: /transitions/0/when: no parameter \"Speed\""},
        {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "to": "A", "when": "Action == x"}]})",
         "F.json: /transitions/0/when: \"x\" is not a whole number"},
        {R"({"states": []})", "F.json: /states: expected a list of at least one state"},
        {R"({"states": [{"name": "A", "length": 1}], "defaultState": "Q"})",
         "F.json: /defaultState: expected the name of one of the states"},
    };
    for (const Case& c : cases) {
        engine.trace().Clear();
        EXPECT_EQ(AnimatorController::FromJson(nlohmann::json::parse(c.json), "F.json"), nullptr) << c.json;
        auto errors = LoggedErrors(engine);
        ASSERT_FALSE(errors.empty()) << c.json;
        EXPECT_EQ(errors[0], c.error);
    }
}

TEST_F(AnimatorTest, LegacyAnimationPlaysClipsOfTheSameFiles) {
    GameObject* button = scene->CreateRoot("button");
    button->SetActive(false);
    auto* anim = button->AddComponent<Animation>();
    anim->controller = "TestRival";
    anim->clips = {"Topple", "After"};
    auto* notes = button->AddComponent<AnimRecorder>();
    button->SetActive(true);  // plays the first clip by itself
    EXPECT_TRUE(anim->IsPlaying("Topple"));
    engine.RunFor(0.5);
    EXPECT_FALSE(anim->IsPlaying());  // a clip that does not loop ends; no transitions here
    anim->Play("After");
    // After starts at 0.5 and loops each second, hence the notes at 0.520, 1.500 and 2.500. The
    // clock then stands at 2.6, and the second after Stop would have brought one more at 3.5.
    engine.RunFor(2.1);
    EXPECT_TRUE(anim->IsPlaying("After"));
    anim->Stop();
    engine.RunFor(1);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(notes->notes,
              (std::vector<std::string>{"topple@0.020", "after@0.520", "after@1.500", "after@2.500"}));
    // TestRival has this state, but clips does not list it, so Play starts nothing and logs one
    // error.
    anim->Play("Bad");  // not one of its clips
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(LoggedErrors(engine).size(), 1u);
}

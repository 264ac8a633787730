#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"

using namespace engine;

namespace {

std::vector<std::string>* steps = nullptr;

class Sequencer : public Component {
    ENGINE_COMPONENT(Sequencer)
public:
    Routine Chain(std::string tag) {
        steps->push_back(tag + "0@" + std::to_string(Engine::Current().FrameCount()));
        co_await Wait(0.5);
        steps->push_back(tag + "1");
        co_await Wait(1.0);
        steps->push_back(tag + "2");
        ended = Engine::Current().Time();
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine AwaitOther(Sequencer* other) {
        co_await other->StartCoroutine(other->Chain("inner"));
        steps->push_back("outer-after");
    }
    Routine DeactivateSelfThenContinue() {
        steps->push_back("before");
        gameObject().SetActive(false);
        steps->push_back("same-step");  // runs on to its next wait, then stops
        co_await NextFrame();
        steps->push_back("never");
    }
    // After half a second, starts `count` routines on `other` whose first wait is already over.
    Routine SpawnLater(Sequencer* other, int count) {
        co_await Wait(0.5);
        for (int i = 0; i < count; ++i) other->StartCoroutine(other->Immediate(i));
        steps->push_back("spawned");
    }
    Routine Immediate(int i) {
        co_await Wait(0);
        steps->push_back("late" + std::to_string(i) + "@" + std::to_string(Engine::Current().FrameCount()));
    }
    Routine Sleep(std::string tag, double seconds) {
        co_await Wait(seconds);
        steps->push_back(tag);
    }
    Routine Raise(bool* flag) {
        co_await NextFrame();
        *flag = true;
        steps->push_back("raised");
    }
    Routine AwaitFlag(const bool* flag, std::string tag) {
        co_await Until([flag] { return *flag; });
        steps->push_back(tag + "@" + std::to_string(Engine::Current().FrameCount()));
    }
    double ended = -1;
};
void Sequencer::Describe(ClassBuilder<Sequencer>&) {}
ENGINE_REGISTER(Sequencer, void, "RoutineTestSequencer")

struct RoutineTest : ::testing::Test {
    std::vector<std::string> log;
    Engine engine{EngineOptions{.echoLog = false}};
    Scene* scene = nullptr;
    void SetUp() override {
        steps = &log;
        engine.SetTargetFrameRate(45);
        scene = engine.scenes().CreateEmpty("T", LoadSceneMode::Single);
    }
    void TearDown() override { steps = nullptr; }
    Sequencer* Make(const std::string& name) { return scene->CreateRoot(name)->AddComponent<Sequencer>(); }
};

}  // namespace

TEST_F(RoutineTest, RunsToFirstWaitInsideStartAndChainsDeadlinesWithoutDrift) {
    auto* s = Make("a");
    engine.RunFrame();
    s->StartCoroutine(s->Chain("a"));
    EXPECT_EQ(log, (std::vector<std::string>{"a0@1"}));  // synchronously, inside the call
    double start = engine.Time();
    engine.RunFor(2.0);
    ASSERT_GE(s->ended, 0);
    // Deadlines count from the previous deadline: the end lies within one frame after 1.5 s.
    EXPECT_GE(s->ended - start, 1.5 - 1e-9);
    EXPECT_LT(s->ended - start, 1.5 + 1.0 / 45);
}

TEST_F(RoutineTest, TwoRoutinesInterleaveOnlyAtTheirWaits) {
    auto* s = Make("a");
    s->StartCoroutine(s->Chain("x"));
    s->StartCoroutine(s->Chain("y"));
    engine.RunFor(2.0);
    EXPECT_EQ(log, (std::vector<std::string>{"x0@0", "y0@0", "x1", "y1", "x2", "y2"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAtTheirNextWait) {
    auto* s = Make("a");
    s->StartCoroutine(s->DeactivateSelfThenContinue());
    engine.RunFor(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "same-step"}));
    // Reactivating does not bring a stopped routine back.
    s->gameObject().SetActive(true);
    engine.RunFor(0.5);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(RoutineTest, DestroyedObjectsRoutinesNeverResume) {
    auto* s = Make("a");
    s->StartCoroutine(s->Chain("a"));
    Destroy(&s->gameObject());
    engine.RunFor(2.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a0@0"}));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, AwaitingAnotherComponentsRoutineResumesWhenItEnds) {
    auto* outer = Make("outer");
    auto* inner = Make("inner");
    outer->StartCoroutine(outer->AwaitOther(inner));
    engine.RunFor(2.0);
    EXPECT_EQ(log, (std::vector<std::string>{"inner0@0", "inner1", "inner2", "outer-after"}));
}

TEST_F(RoutineTest, StoppingTheAwaitedRoutineLeavesTheWaiterWaiting) {
    // The inner routine belongs to its own object: deactivating that object ends it, and the
    // outer routine, which waited for it to end, never goes on.
    auto* outer = Make("outer");
    auto* inner = Make("inner");
    outer->StartCoroutine(outer->AwaitOther(inner));
    inner->gameObject().SetActive(false);
    engine.RunFor(2.0);
    EXPECT_EQ(log, (std::vector<std::string>{"inner0@0"}));
}

TEST_F(RoutineTest, RoutinesStartedDuringThePassWaitForTheNextOne) {
    // Enough of them that the scheduler's list grows, and moves, while the pass walks it.
    auto* spawner = Make("spawner");
    auto* host = Make("host");
    spawner->StartCoroutine(spawner->SpawnLater(host, 64));
    engine.RunFor(0.5);
    ASSERT_EQ(log, (std::vector<std::string>{"spawned"}));
    long long next = engine.FrameCount() + 1;
    engine.RunFrame();
    ASSERT_EQ(log.size(), 65u);
    EXPECT_EQ(log[1], "late0@" + std::to_string(next));
    EXPECT_EQ(log[64], "late63@" + std::to_string(next));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutineAndIsLogged) {
    auto* s = Make("a");
    s->StartCoroutine(s->Throws());
    s->StartCoroutine(s->Chain("ok"));
    engine.RunFor(2.0);
    EXPECT_EQ(log.back(), "ok2");
    bool logged = false;
    for (auto& l : engine.trace().Lines())
        logged = logged || (l.kind == "log" && l.details.find("boom") != std::string::npos);
    EXPECT_TRUE(logged);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    auto* s = Make("a");
    s->gameObject().SetActive(false);
    auto c = s->StartCoroutine(s->Chain("a"));
    EXPECT_TRUE(c.Done());
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, RoutinesDueInOneFrameResumeInStartOrderNotDeadlineOrder) {
    // At 45 frames a second, 0.98 s and 1.0 s fall in the same frame: the one started first goes
    // first, although the other's deadline is earlier.
    auto* s = Make("a");
    s->StartCoroutine(s->Sleep("late-deadline", 1.0));
    s->StartCoroutine(s->Sleep("early-deadline", 0.98));
    s->StartCoroutine(s->Sleep("next-frame", 1.0 + 1.0 / 45));
    engine.RunFor(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"late-deadline", "early-deadline"}));
    engine.RunFrame();
    EXPECT_EQ(log.back(), "next-frame");
}

TEST_F(RoutineTest, AConditionMetEarlierInThePassWakesOnlyTheRoutinesStartedLater) {
    // The pass looks at routines in start order: a condition made true by an earlier routine
    // wakes a later one in the same frame, an earlier one in the next.
    bool flag = false;
    auto* s = Make("a");
    s->StartCoroutine(s->AwaitFlag(&flag, "before"));
    s->StartCoroutine(s->Raise(&flag));
    s->StartCoroutine(s->AwaitFlag(&flag, "after"));
    engine.RunFrame();
    long long frame = engine.FrameCount();
    EXPECT_EQ(log, (std::vector<std::string>{"raised", "after@" + std::to_string(frame)}));
    engine.RunFrame();
    EXPECT_EQ(log.back(), "before@" + std::to_string(frame + 1));
}

TEST_F(RoutineTest, HidingOneOwnerStopsItsRoutinesOnlyAmongMany) {
    std::vector<Sequencer*> owners;
    for (int i = 0; i < 200; ++i) {
        owners.push_back(Make("o" + std::to_string(i)));
        owners.back()->StartCoroutine(owners.back()->Sleep("o" + std::to_string(i), 1.0));
        owners.back()->StartCoroutine(owners.back()->Sleep("o" + std::to_string(i), 2.0));
    }
    EXPECT_EQ(engine.routines().Count(), 400u);
    owners[7]->gameObject().SetActive(false);
    Destroy(&owners[8]->gameObject());
    engine.RunFor(1.0);
    EXPECT_EQ(engine.routines().Count(), 198u);
    EXPECT_EQ(log.size(), 198u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "o7") + std::count(log.begin(), log.end(), "o8"), 0);
    engine.RunFor(1.0);
    EXPECT_EQ(engine.routines().Count(), 0u);
    EXPECT_EQ(log.size(), 396u);
}

TEST_F(RoutineTest, ACrowdFallingDueInOneFrameResumesInStartOrder) {
    // Most of 300 sleepers fall due in one frame, at two deadlines mixed through the start order;
    // the rest sleep on. Each wave wakes in start order.
    auto* s = Make("a");
    std::vector<std::string> first, second;
    for (int i = 0; i < 300; ++i) {
        std::string tag = "c" + std::to_string(i);
        double seconds = i % 3 == 0 ? 1.0 : i % 3 == 1 ? 0.98 : 2.0;
        s->StartCoroutine(s->Sleep(tag, seconds));
        (i % 3 == 2 ? second : first).push_back(tag);
    }
    engine.RunFor(1.0);
    EXPECT_EQ(log, first);
    log.clear();
    engine.RunFor(1.0);
    EXPECT_EQ(log, second);
    EXPECT_EQ(engine.routines().Count(), 0u);
}

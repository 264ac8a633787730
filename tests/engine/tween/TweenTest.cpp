/*
 * Drives tweens and sequences through a real engine and checks values, callbacks and lifetime at
 * chosen frames. Most tests set a frame rate, make tweens, run for a given time and compare the
 * object's transform or colour with hand-worked values. Callbacks made by the fixture write a name
 * and frame number into one shared list, so a single comparison checks order as well as timing.
 * Later tests kill, complete or create tweens from inside callbacks, destroy targets midway, and
 * check that ended tweens are released.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/TestEngine.h"

using namespace engine;

namespace {

// Plays a chain of moves from a routine, each followed by a wait as long as the move.
class Dancer : public Component {
    ENGINE_COMPONENT(Dancer)
public:
    // Local x as each move begins, which shows whether the move before it had already been put on
    // its end.
    std::vector<float> startsSeen;
    // The targets are taken by value, so the coroutine keeps its own copy across the waits.
    Routine Dance(std::vector<float> targets, float step) {
        for (float x : targets) {
            Tween::LocalMoveX(&gameObject(), x, step).OnStart([this] {
                startsSeen.push_back(gameObject().transform.localPosition.x);
            });
            // The move is not awaited, only its length is, so the next move is made at the very
            // moment this one is due to end.
            co_await Wait(step);
        }
    }
};
void Dancer::Describe(ClassBuilder<Dancer>&) {}
ENGINE_REGISTER(Dancer, void, "TweenTestDancer")

struct TweenTest : ::testing::Test {
    Engine engine{TestEngineOptions()};
    Scene* scene = nullptr;
    GameObject* obj = nullptr;
    std::vector<std::string> notes;
    void SetUp() override {
        scene = engine.scenes().CreateEmpty("T", LoadSceneMode::Single);
        obj = scene->CreateRoot("obj");
    }
    float X() const { return obj->transform.localPosition.x; }
    // The text is captured by value because the callback runs long after this call. At 50 frames a
    // second, something due at 0.2 s is noted as "@10".
    std::function<void()> Note(std::string what) {
        return [this, what] { notes.push_back(what + "@" + std::to_string(engine.FrameCount())); };
    }
};

}  // namespace

TEST_F(TweenTest, MoveLandsExactlyOnItsEndInTheFirstFrameAtOrAfterIt) {
    engine.SetTargetFrameRate(45);
    engine.RunFrame();  // t0 is a frame time, not zero
    obj->transform.localPosition = {0.1f, 5, 0};
    bool done = false;
    Tween::LocalMoveX(obj, 0.7f, 0.5f).OnComplete([&] { done = true; });
    // 0.5 s is 22.5 frames at 45 per second: frame 22 is short of it, frame 23 past it.
    for (int i = 0; i < 22; ++i) engine.RunFrame();
    EXPECT_FALSE(done);
    // At frame 22 the move is 0.4889 / 0.5 = 97.8 % done, so x is about 0.1 + 0.6 * 0.978 = 0.687.
    EXPECT_NEAR(X(), 0.1f + 0.6f * (22.0f / 45) / 0.5f, 1e-4f);
    engine.RunFrame();
    EXPECT_TRUE(done);
    // Exact on purpose: overshooting the end by half a frame must not push x past 0.7 or leave a
    // rounding error.
    EXPECT_EQ(X(), 0.7f);
    EXPECT_EQ(obj->transform.localPosition.y, 5);  // a move in x keeps y
    engine.RunFor(1);
    EXPECT_EQ(X(), 0.7f);
    EXPECT_EQ(TweenManager::Get().Count(), 0u);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    engine.SetTargetFrameRate(50);
    Tween::LocalMoveX(obj, 100, 1).SetDelay(0.5f);
    engine.RunFor(0.3);
    EXPECT_EQ(X(), 0);
    obj->transform.localPosition.x = 50;  // moved by someone else before the tween starts
    engine.RunFor(0.7);                   // t = 1.0: half way
    // The delay ended at 0.5 s with x at 50, so half of the 1 s move gives 50 + (100 - 50) / 2 =
    // 75.
    EXPECT_NEAR(X(), 75, 1e-3f);
    engine.RunFor(0.5);
    EXPECT_EQ(X(), 100);
}

TEST_F(TweenTest, ChainedMovesFromARoutineStartWhereTheLastOneEnded) {
    // 0.3 s is 13.5 frames at 45 per second, so frame quantisation would bite if the moves
    // counted from the frame they were made in instead of the routine's deadlines.
    engine.SetTargetFrameRate(45);
    engine.RunFrame();
    auto* dancer = obj->AddComponent<Dancer>();
    std::vector<float> targets{-151, -283, -151, -283, -151, -283, -151, -283};
    dancer->StartCoroutine(dancer->Dance(targets, 0.3f));
    // Eight moves of 0.3 s take 2.4 s; the extra 0.1 s lets the last one finish.
    engine.RunFor(0.3 * targets.size() + 0.1);
    ASSERT_EQ(dancer->startsSeen.size(), targets.size());
    EXPECT_EQ(dancer->startsSeen[0], 0);
    // Exact equality: the second move must start at -151 itself, not at the value of the last
    // frame before the end.
    for (std::size_t i = 1; i < targets.size(); ++i) EXPECT_EQ(dancer->startsSeen[i], targets[i - 1]) << i;
    EXPECT_EQ(X(), targets.back());
}

TEST_F(TweenTest, SequencePlaysAppendJoinIntervalAndCallbackInOrder) {
    engine.SetTargetFrameRate(50);
    auto* image = obj->AddComponent<Image>();
    obj->transform.localScale = {0.5f, 0.5f, 0.5f};
    // The timeline: growing from 0 to 0.2 s, settling and fading together from 0.2 to 0.3 s, a
    // pause until 0.5 s, then the callback. Join takes the start of the item appended before it,
    // so the fade adds no length.
    Tween::Sequence()
        .Append(Tween::Scale(obj, 1.1f, 0.2f).OnComplete(Note("grown")))
        .Append(Tween::Scale(obj, 1, 0.1f).SetEase(Ease::InOutBack).OnComplete(Note("settled")))
        .Join(Tween::Fade(image, 0, 0.1f).OnStart(Note("fade")))
        .AppendInterval(0.2f)
        .AppendCallback(Note("callback"))
        .OnComplete(Note("done"));
    engine.RunFor(0.2);
    EXPECT_EQ(obj->transform.localScale.x, 1.1f);
    engine.RunFor(0.1);
    EXPECT_EQ(obj->transform.localScale.x, 1);
    EXPECT_EQ(image->color.a, 0);
    engine.RunFor(0.3);
    // Frames of 0.02 s: 0.2 s is frame 10, 0.3 s frame 15, 0.5 s frame 25.
    EXPECT_EQ(notes,
              (std::vector<std::string>{"grown@10", "fade@10", "settled@15", "callback@25", "done@25"}));
}

TEST_F(TweenTest, PrependIntervalShiftsAndInsertPlacesByTime) {
    engine.SetTargetFrameRate(50);
    // PrependInterval shifts the move already added to 0.1 - 0.3 s. The two inserts come after it,
    // so their times count on the shifted timeline.
    Tween::Sequence()
        .Append(Tween::LocalMoveX(obj, 10, 0.2f).OnStart(Note("move")).OnComplete(Note("moved")))
        .PrependInterval(0.1f)
        .InsertCallback(0.05f, Note("early"))
        .Insert(0.35f, Tween::LocalMoveY(obj, 4, 0.05f).OnComplete(Note("up")));
    engine.RunFor(0.5);
    // 0.05 s is 2.5 frames, so "early" fires on frame 3, the first at or after it. "up" ends at
    // 0.35 + 0.05 = 0.4 s, frame 20.
    EXPECT_EQ(notes, (std::vector<std::string>{"early@3", "move@5", "moved@15", "up@20"}));
    EXPECT_EQ(obj->transform.localPosition.x, 10);
    EXPECT_EQ(obj->transform.localPosition.y, 4);
}

TEST(TweenLoopTest, LoopsRestartYoyoAndIncrement) {
    // One pass goes from 0 to 10 in 0.2 s. Yoyo forever at 10.1 s is 50.5 passes in: 50 is even,
    // so it runs forward and stands at 5. Incremental at 0.3 s is half way through the pass from
    // 10 to 20, so 15.
    struct Case {
        LoopType type;
        int loops;
        double at;
        float expected;
        bool running;
    };
    const Case cases[] = {
        {LoopType::Restart, 3, 0.3, 5, true},       {LoopType::Restart, 3, 0.6, 10, false},
        {LoopType::Yoyo, 2, 0.3, 5, true},          {LoopType::Yoyo, 2, 0.4, 0, false},
        {LoopType::Yoyo, -1, 10.1, 5, true},        {LoopType::Incremental, 2, 0.3, 15, true},
        {LoopType::Incremental, 2, 0.4, 20, false}, {LoopType::Restart, -1, 100.05, 2.5f, true},
    };
    for (const Case& c : cases) {
        // A new engine for each row, so time and tweens from one case cannot reach the next.
        Engine e{TestEngineOptions()};
        e.SetTargetFrameRate(100);
        GameObject* g = e.scenes().CreateEmpty("L", LoadSceneMode::Single)->CreateRoot("g");
        int completions = 0;
        Tween t = Tween::LocalMoveX(g, 10, 0.2f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        e.RunFor(c.at);
        EXPECT_NEAR(g->transform.localPosition.x, c.expected, 1e-3f)
            << int(c.type) << " x" << c.loops << " @" << c.at;
        EXPECT_EQ(t.IsActive(), c.running) << int(c.type) << " x" << c.loops << " @" << c.at;
        // Completion belongs to the whole tween, not to a pass: once after the last loop, and not
        // at all while it still runs.
        EXPECT_EQ(completions, c.running ? 0 : 1);
    }
}

TEST_F(TweenTest, PulseYoyoForeverWithBounceUntilKilledByTarget) {
    engine.SetTargetFrameRate(100);
    obj->transform.localScale = {1, 1, 1};
    Tween::Scale(obj, Vector3{1.2f, 1.2f, 1}, 0.5f).SetEase(Ease::InOutBounce).SetLoops(-1, LoopType::Yoyo);
    engine.RunFor(0.5);
    EXPECT_NEAR(obj->transform.localScale.x, 1.2f, 1e-6f);
    engine.RunFor(0.5);
    EXPECT_NEAR(obj->transform.localScale.x, 1.0f, 1e-6f);
    engine.RunFor(60.25);  // on the way up again: half way in time is half way for in-out bounce
    // 61.25 s in all is 122.5 passes of 0.5 s, an even number done and half of the next: 1 + 0.2 *
    // 0.5 = 1.1.
    EXPECT_NEAR(obj->transform.localScale.x, 1.1f, 1e-4f);
    EXPECT_EQ(obj->transform.localScale.z, 1);
    // Returns how many tweens it ended. The scale then stays where it was, with no jump to either
    // end.
    EXPECT_EQ(Tween::KillTweensOf(obj), 1);
    float stopped = obj->transform.localScale.x;
    engine.RunFor(0.3);
    EXPECT_EQ(obj->transform.localScale.x, stopped);
    EXPECT_EQ(TweenManager::Get().Count(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
    engine.SetTargetFrameRate(50);
    GameObject* other = scene->CreateRoot("other");
    Tween later;
    Tween victim = Tween::LocalMoveX(other, 100, 1).OnComplete(Note("victim"));
    // Declared before it is assigned, so that the callback can refer to the handle of the tween it
    // belongs to.
    Tween first;
    first = Tween::LocalMoveX(obj, 10, 0.1f).OnComplete([&] {
        notes.push_back("first");
        first.Kill();   // itself, while completing: harmless
        victim.Kill();  // another, mid-way: stops where it stands
        // Must come before the next line: it ends the tweens on obj, and in the other order it
        // would take the new one with it.
        Tween::KillTweensOf(obj);
        // Made at 0.1 s and 0.1 s long, so it completes at 0.2 s, frame 10.
        later = Tween::LocalMoveY(obj, 10, 0.1f).OnComplete(Note("later"));
    });
    engine.RunFor(0.1);
    // Read rather than worked out; the point is only that the killed tween moves it no further.
    float victimX = other->transform.localPosition.x;
    engine.RunFor(0.3);
    EXPECT_EQ(notes, (std::vector<std::string>{"first", "later@10"}));
    EXPECT_EQ(other->transform.localPosition.x, victimX);
    EXPECT_EQ(obj->transform.localPosition.y, 10);

    // Completing itself from its own update: end value, completion once.
    int completions = 0;
    Tween self;
    self =
        Tween::LocalMoveX(obj, 50, 1).OnUpdate([&] { self.Kill(true); }).OnComplete([&] { ++completions; });
    engine.RunFrame();
    EXPECT_EQ(X(), 50);
    EXPECT_EQ(completions, 1);

    // A sequence killed by one of its callbacks fires nothing more.
    notes.clear();
    Tween seq;
    seq = Tween::Sequence()
              .AppendCallback([&] { seq.Kill(); })
              .AppendInterval(0.1f)
              .AppendCallback(Note("after"));
    // Set through the stored handle; like the callback after the interval, it must not fire once
    // the sequence has killed itself.
    seq.OnComplete(Note("seq done"));
    engine.RunFor(0.3);
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(LoggedErrors(engine).empty());
}

TEST_F(TweenTest, DestroyedTargetEndsQuietlyHiddenOneGoesOn) {
    engine.SetTargetFrameRate(50);
    GameObject* hidden = scene->CreateRoot("hidden");
    Tween::LocalMoveX(obj, 10, 0.5f).OnComplete(Note("destroyed one"));
    Tween::LocalMoveX(hidden, 10, 0.5f).OnComplete(Note("hidden one"));
    // In a sequence, the lost item is skipped and the rest plays on (the coin's counter update).
    GameObject* coin = scene->CreateRoot("coin");
    // The coin is destroyed half way through its move, yet the callback keeps its place at 0.4 s,
    // frame 20.
    Tween::Sequence().Append(Tween::Move(coin, {30, 40, 0}, 0.4f)).AppendCallback(Note("counter"));
    engine.RunFor(0.2);
    Destroy(obj);
    Destroy(coin);
    // Being inactive does not pause a tween: the move still ends on time, at 0.5 s or frame 25.
    hidden->SetActive(false);
    engine.RunFor(0.5);
    EXPECT_EQ(notes, (std::vector<std::string>{"counter@20", "hidden one@25"}));
    EXPECT_EQ(hidden->transform.localPosition.x, 10);
    EXPECT_EQ(TweenManager::Get().Count(), 0u);
    EXPECT_TRUE(LoggedErrors(engine).empty());
}

TEST_F(TweenTest, FadeTouchesOnlyItsOwnGraphic) {
    auto* body = obj->AddComponent<Image>();
    // The text sits on a child of the image's object, so a fade that spread down the hierarchy
    // would be caught.
    auto* text = CreateGameObject("text", obj)->AddComponent<Text>();
    Tween::Fade(body, 0, 2);
    Tween::Fade(text, 0.5f, 1);
    engine.RunFor(1);
    // Half way from 1 to 0 after 1 s of 2. The text has just ended at 0.5 and must stay there
    // while the image goes on.
    EXPECT_NEAR(body->color.a, 0.5f, 1e-3f);
    EXPECT_EQ(text->color.a, 0.5f);
    engine.RunFor(1);
    EXPECT_EQ(body->color.a, 0);
    EXPECT_EQ(text->color.a, 0.5f);
}

TEST_F(TweenTest, WorldMoveAndShortRotation) {
    GameObject* parent = scene->CreateRoot("parent");
    parent->transform.localPosition = {100, 0, 0};
    parent->transform.localScale = {2, 2, 1};
    GameObject* child = CreateGameObject("child", parent);
    // The target is a world position. Under a parent at x 100 with scale 2, world 300 is local
    // (300 - 100) / 2 = 100.
    Tween::Move(child, {300, 40, 0}, 0.8f).SetEase(Ease::InBack);
    child->transform.localEulerAngles.z = 350;
    Tween::LocalRotate(child, 10, 0.5f);
    engine.RunFor(0.25);
    EXPECT_GT(child->transform.localEulerAngles.z, 350);  // forward through 360, not back
    engine.RunFor(1);
    EXPECT_NEAR(child->WorldPosition().x, 300, 1e-3f);
    EXPECT_NEAR(child->WorldPosition().y, 40, 1e-3f);
    EXPECT_NEAR(child->transform.localPosition.x, 100, 1e-3f);
    // From 350 to 10 the short way is 20 degrees forward, and the angle is left at 370 rather than
    // wrapped to 10.
    EXPECT_NEAR(child->transform.localEulerAngles.z, 370, 1e-3f);
}

TEST_F(TweenTest, SequenceLoopsReplayTheirItemsAndCallbacks) {
    engine.SetTargetFrameRate(50);
    // Clears position and notes first, so each run starts at the origin with an empty list. One
    // pass lasts 0.4 s, with the tick at 0.1 s.
    auto build = [&](LoopType type) {
        obj->transform.localPosition = {};
        notes.clear();
        return Tween::Sequence()
            .Append(Tween::LocalMoveX(obj, 10, 0.2f))
            .Append(Tween::LocalMoveY(obj, 5, 0.2f))
            .InsertCallback(0.1f, Note("tick"))
            .SetLoops(2, type);
    };
    Tween restart = build(LoopType::Restart);
    engine.RunFor(0.5);  // second pass, 0.1 s in: x half way again, y rewound to its start
    EXPECT_NEAR(obj->transform.localPosition.x, 5, 1e-3f);
    EXPECT_EQ(obj->transform.localPosition.y, 0);
    engine.RunFor(0.4);
    EXPECT_FALSE(restart.IsActive());
    EXPECT_EQ(obj->transform.localPosition.y, 5);
    // The callback fires in both passes: at 0.1 s, frame 5, and at 0.4 + 0.1 = 0.5 s, frame 25.
    EXPECT_EQ(notes, (std::vector<std::string>{"tick@5", "tick@25"}));

    Tween yoyo = build(LoopType::Yoyo);
    engine.RunFor(0.5);  // on the way back, 0.3 s along the timeline
    EXPECT_EQ(obj->transform.localPosition.x, 10);
    // 0.3 s along the timeline is half way through the y move, so 2.5, while the x move before it
    // is still at its end.
    EXPECT_NEAR(obj->transform.localPosition.y, 2.5f, 1e-3f);
    engine.RunFor(0.4);
    EXPECT_FALSE(yoyo.IsActive());
    EXPECT_EQ(obj->transform.localPosition.x, 0);
    EXPECT_EQ(obj->transform.localPosition.y, 0);
    // Starts at frame 45, so the first tick is on frame 50. The way back stands right at 0.1 s on
    // frame 80, and the tick comes on frame 81, the first beyond it.
    EXPECT_EQ(notes, (std::vector<std::string>{"tick@50", "tick@81"}));

    // Completing a sequence at once plays out what is left of it.
    Tween rest = build(LoopType::Restart);
    engine.RunFrame();
    rest.Kill(true);
    EXPECT_EQ(obj->transform.localPosition.x, 10);
    EXPECT_EQ(obj->transform.localPosition.y, 5);
    // After one frame, at 0.02 s, no tick was due, so both come from Kill(true), one for each pass
    // it plays out.
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(TweenTest, ATweenHoldingItsOwnHandleIsFreedWhenItEnds) {
    // A weak pointer, so that watching the tween does not keep it alive.
    std::weak_ptr<TweenCore> watch;
    {
        Tween t = Tween::LocalMoveX(obj, 1, 0.1f);
        // The callback holds a copy of the handle to the tween that stores it, a cycle that would
        // keep both alive unless the callback is let go when the tween ends.
        t.OnComplete([t] { (void)t.IsActive(); });
        watch = t.Core();
        Tween forever = Tween::LocalMoveY(obj, 1, 0.1f).SetLoops(-1);
        forever.OnUpdate([forever] {});
    }
    // The handles above are out of scope by now, and the 0.1 s tween has ended, so nothing but its
    // own callback could still hold it.
    engine.RunFor(0.2);
    EXPECT_TRUE(watch.expired());
    // The endless one is freed with the engine (the leak checker of the sanitizer build sees it).
}

/*
 * Plays the characters' coroutine sequences on simulated time and checks which animator state is
 * current at given moments and how long each sequence takes. The rival is built once as a hidden
 * template, and tests start sequences on copies of it. Time advances only through RunFrame or
 * RunUntil, so every measured moment falls on a frame boundary and is compared with a small
 * tolerance. The hero's walk and the brother's pranks are built separately and check movement and
 * the sounds raised by animation events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "roomstages/framework/AnimationEventHelper.h"
#include "roomstages/framework/BrotherPrefabController.h"
#include "roomstages/framework/VeruPrefabController.h"
#include "roomstages/framework/ZamokoPrefabController.h"
#include "tests/engine/TestEngine.h"
#include "tests/roomstages/RoomTestKit.h"

using engine::GameObject;
using roomtest::RoomFixture;

namespace {

struct CharacterSequenceTest : RoomFixture {
    GameObject* centerRoom = nullptr;
    GameObject* zamokoTemplate = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        centerRoom = Rect("CenterRoom", canvas, {0, 300}, {1080, 1000});
        // The rival as a stage template holds him: hidden, copied for each ending.
        zamokoTemplate = engine::CreateGameObject("Zamoko", canvas);
        // Kept inactive while the components are added, so the controller gets its animator and
        // picture before it can wake. Copies start inactive for the same reason and have to be
        // switched on.
        zamokoTemplate->SetActive(false);
        zamokoTemplate->transform.localPosition = {120, -40, 0};
        auto* animator = zamokoTemplate->AddComponent<engine::Animator>();
        animator->controller = "Zamoko";
        auto* zamoko = zamokoTemplate->AddComponent<ZamokoPrefabController>();
        zamoko->zamokoAnimator = animator;
        // This and the animator are references inside the template's own hierarchy; a copy has to
        // end up with its own counterparts, or it would hide the template's picture.
        zamoko->HideGameObject = engine::CreateGameObject("Money", zamokoTemplate);
    }

    ZamokoPrefabController* Clone() {
        GameObject* copy = engine::Instantiate(*zamokoTemplate, centerRoom);
        // The copy takes over the template's inactive state, so without this it would stay hidden
        // and its sequences would have nothing running to play on.
        copy->SetActive(true);
        return copy->GetComponent<ZamokoPrefabController>();
    }

    // Runs a started sequence to its end, noting the state at each sampled time; returns how long it took.
    double Run(engine::Coroutine run, engine::Animator& animator,
               std::vector<std::pair<double, std::string>>& seen, const std::vector<double>& samples) {
        // The coroutine is already started when it is passed in, and no frame has run since, so
        // this is the moment the sequence began.
        double start = engine.Time();
        std::size_t next = 0;
        // The cap of 20 s lets a sequence that never finishes fail its length check instead of
        // hanging the test; the longest one expected takes 8 s.
        while (!run.Done() && engine.Time() - start < 20) {
            engine.RunFrame();
            // The samples must be in rising order. The state is noted on the first frame at or
            // after each moment, and a loop is used because one frame may pass several of them.
            while (next < samples.size() && engine.Time() - start >= samples[next])
                seen.emplace_back(samples[next++], animator.CurrentStateName());
        }
        return engine.Time() - start;
    }
};

using Sequence = std::function<engine::Routine(ZamokoPrefabController&)>;

struct Case {
    const char* name;
    Sequence sequence;
    std::vector<std::pair<double, std::string>> states;  // a state and a moment shortly after it began
    double length;
};

}  // namespace

TEST_F(CharacterSequenceTest, TheRivalsSequencesPlayTheirStatesAndWaits) {
    // Samples close together bracket a change of state. For GetMoney, 3.1 s still shows "GetMoney"
    // and 3.3 s shows "TakeAwayForMoney", so the change must fall between them;
    // PlayMakibishiDamage does the same with 1.4 s and 1.6 s.
    std::vector<Case> cases = {
        {"PlayCatch", [](auto& z) { return z.PlayCatch(); }, {{0.1, "Looking"}, {1.1, "TakeAway"}}, 5},
        {"PlayDown", [](auto& z) { return z.PlayDown(3.5f); }, {{0.1, "Looking"}, {1.1, "Topple"}}, 1.5},
        {"GetMoney",
         [](auto& z) { return z.GetMoney(); },
         {{0.1, "Looking"},
          {1.1, "SitDown"},
          {2.1, "GetMoney"},
          {3.1, "GetMoney"},
          {3.3, "TakeAwayForMoney"}},
         7.2},
        {"PlayColudBad", [](auto& z) { return z.PlayColudBad(); }, {{0.1, "Looking"}, {1.1, "Wind"}}, 8},
        {"PlayMakibishiDamage",
         [](auto& z) { return z.PlayMakibishiDamage(); },
         {{0.1, "Looking"}, {1.4, "Looking"}, {1.6, "Makibishi"}},
         2.5},
        {"PlayMakibishiBad without a callback",
         [](auto& z) { return z.PlayMakibishiBad(nullptr); },
         {{1.1, "MakibishiBadToVeru"}, {1.9, "MakibishiBadToVeru"}, {2.1, "MakibishiBadHome"}},
         4},
        {"PlayClothBadEnd without a callback",
         [](auto& z) { return z.PlayClothBadEnd(nullptr); },
         {{1.1, "ClothLeave"}, {2.7, "ClothLeave"}, {2.9, "ClothTakeAway"}},
         4.8},
        {"PlayKonnyaku", [](auto& z) { return z.PlayKonnyaku(); }, {{0.1, "Konnyaku"}}, 0.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case keeps the animator state of one sequence from leaking into the
        // next. Earlier copies stay in the room.
        ZamokoPrefabController* zamoko = Clone();
        std::vector<double> samples;
        for (auto& s : c.states) samples.push_back(s.first);
        std::vector<std::pair<double, std::string>> seen;
        double took =
            Run(zamoko->StartCoroutine(c.sequence(*zamoko)), *zamoko->zamokoAnimator, seen, samples);
        // A sequence can only be seen to end on a frame, so the measured length may be off by a
        // fraction of one; the tolerance is about 0.022 s.
        EXPECT_NEAR(took, c.length, 1.0 / 45 + 1e-6);
        EXPECT_EQ(seen, c.states);
    }
    EXPECT_TRUE(LoggedErrors(engine).empty());
}

TEST_F(CharacterSequenceTest, AClonePlaysOnItsOwnAndEndsItsSequenceWhenDestroyed) {
    ZamokoPrefabController* zamoko = Clone();
    GameObject& copy = zamoko->gameObject();
    EXPECT_EQ(copy.parent(), centerRoom);
    EXPECT_EQ(copy.transform.localPosition.x, 120);
    EXPECT_EQ(copy.transform.localPosition.y, -40);
    // If the copied controller still pointed at the template's animator, the template would be
    // animated and this copy would stand still.
    EXPECT_EQ(&zamoko->zamokoAnimator->gameObject(), &copy) << "the copy drives its own animator";
    EXPECT_EQ(zamoko->HideGameObject->parent(), &copy);

    // The money picture goes when he picks it up, 3 s in; the template's stays.
    engine::Coroutine money = zamoko->StartCoroutine(zamoko->GetMoney());
    // The two waits sit on either side of the pick-up: at 2.9 s the picture must still be there,
    // at about 3.1 s it must be gone.
    RunUntil(engine.Time() + 2.9);
    EXPECT_TRUE(zamoko->HideGameObject->activeSelf());
    RunUntil(engine.Time() + 0.2);
    EXPECT_FALSE(zamoko->HideGameObject->activeSelf());
    EXPECT_TRUE(zamokoTemplate->Find("Money")->activeSelf());

    // A Ref turns false once its object is destroyed, which a plain pointer could not tell.
    engine::Ref<GameObject> gone = &copy;
    engine::Destroy(&copy);
    engine.RunFrame();
    EXPECT_FALSE(gone);
    // About 3.1 s had passed before the destruction, so 5 s more goes beyond the 7.2 s of the full
    // sequence. A coroutine still running on the destroyed copy would have had time to log an
    // error.
    RunUntil(engine.Time() + 5);
    EXPECT_TRUE(LoggedErrors(engine).empty());
}

TEST_F(CharacterSequenceTest, CallbacksRunBetweenTheTwoHalves) {
    for (bool cloth : {true, false}) {
        SCOPED_TRACE(cloth ? "PlayClothBadEnd" : "PlayMakibishiBad");
        ZamokoPrefabController* zamoko = Clone();
        // The -1 marks a callback that was never called and lies far outside the tolerance around
        // 2 s.
        double start = engine.Time(), calledAt = -1;
        // Captures these locals by reference, so the sequence has to finish inside this pass of
        // the loop, as the wait below ensures.
        auto note = [&] { calledAt = engine.Time() - start; };
        engine::Coroutine run =
            zamoko->StartCoroutine(cloth ? zamoko->PlayClothBadEnd(note) : zamoko->PlayMakibishiBad(note));
        while (!run.Done()) engine.RunFrame();
        EXPECT_NEAR(calledAt, 2, 1.0 / 45 + 1e-6);
    }
}

TEST_F(CharacterSequenceTest, TheHeroEndsHisSuccessWhileStillWalking) {
    GameObject* veru = Rect("Veru", centerRoom, {-100, 50}, {200, 400});
    auto* hero = veru->AddComponent<VeruPrefabController>();
    double start = engine.Time();
    engine::Coroutine run = hero->StartCoroutine(hero->PlaySuccess());
    while (!run.Done()) engine.RunFrame();
    EXPECT_NEAR(engine.Time() - start, 2, 1.0 / 45 + 1e-6);
    // The walk covers 1200 units in 3 s, or 400 per second. When the sequence ends at 2 s he is at
    // about -100 + 800 = 700, not yet at his goal.
    EXPECT_NEAR(veru->transform.localPosition.x, -100 + 1200 * (engine.Time() - start) / 3, 1);
    // The walk goes on without the finished coroutine and stops at -100 + 1200 = 1100; the extra
    // 0.2 s shows that he does not overshoot.
    RunUntil(start + 3.2);
    EXPECT_FLOAT_EQ(veru->transform.localPosition.x, 1100);
    EXPECT_FLOAT_EQ(veru->transform.localPosition.y, 50);
}

TEST_F(CharacterSequenceTest, TheBrothersPranksSoundFromTheirAnimationEvents) {
    GameObject* brother = engine::CreateGameObject("Brother", canvas);
    // Inactive until both animators are assigned, so the controller wakes with its fields filled.
    brother->SetActive(false);
    GameObject* cracker = engine::CreateGameObject("Cracker", brother);
    auto* crackerAnimator = cracker->AddComponent<engine::Animator>();
    crackerAnimator->controller = "BrotherCracker";
    // The helper sits on the same object as the animator, where the animation's events are
    // delivered.
    cracker->AddComponent<AnimationEventHelper>();
    GameObject* fire = engine::CreateGameObject("FireExtinguisher", brother);
    auto* fireAnimator = fire->AddComponent<engine::Animator>();
    fireAnimator->controller = "BrotherFireExtinguisher";
    fire->AddComponent<AnimationEventHelper>();
    auto* controller = brother->AddComponent<BrotherPrefabController>();
    controller->brotherCrackerAnimator = crackerAnimator;
    controller->brotherFireExtinguisherAnimator = fireAnimator;
    brother->SetActive(true);
    engine.RunFrame();

    engine::Coroutine run = controller->StartCoroutine(controller->PlayCracker());
    // Checked before any frame runs: starting the coroutine executes it up to its first wait, and
    // that part already switches the state.
    EXPECT_EQ(crackerAnimator->CurrentStateName(), "Cracker");
    double start = engine.Time();
    while (!run.Done()) engine.RunFrame();
    EXPECT_NEAR(engine.Time() - start, 1, 1.0 / 45 + 1e-6);
    run = controller->StartCoroutine(controller->PlayFireExtinguisher());
    while (!run.Done()) engine.RunFrame();

    EXPECT_TRUE(roomtest::Logged(engine, "info PlayCracker"));
    EXPECT_TRUE(roomtest::Logged(engine, "info PlayFireExtinguisher"));
    // The trace holds one sound for each prank, in the order played; a repeated event would add a
    // line.
    EXPECT_EQ(roomtest::TraceOf(engine, "se"),
              (std::vector<std::string>{"sei_ge_kurakka01", "sen_mi_b_raifuru"}));
}

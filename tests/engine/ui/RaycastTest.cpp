/*
 * Taps stacked buttons and checks which one answers, how hits follow canvas sorting order and
 * sibling order, and which settings let a tap fall through to what lies behind. The fixture builds
 * buttons that write to the shared `lines` log, so a test reads the log after a tap to learn who
 * took it. Some tests also compare the hit with the raycast and draw-order queries, since what is
 * drawn last should be what is hit first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiRaycast.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;
using uitest::Tapper;
using uitest::UiFixture;

namespace {

struct RaycastTest : UiFixture {
    // A button calling Recorder.Tap on its own object.
    Tapper* TapTarget(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
        GameObject* g = Rect(name, parent, pos, size);
        auto* r = g->AddComponent<Tapper>();
        auto* b = g->AddComponent<Button>();
        // The listener is bound by method name to the Tapper on the same object, so a delivered
        // tap shows up in `lines` as, for example, "button.Tap".
        b->AddListener(*r, "Tap");
        return r;
    }
};

}  // namespace

TEST_F(RaycastTest, FullScreenBlockerTakesEveryTap) {
    Tapper* button = TapTarget("button", canvas, {0, 0}, {100, 100});
    // Created after the button, it is the later sibling and so lies in front. It has no click
    // handler, yet the tap stops at it instead of passing to the button behind.
    GameObject* blocker = Rect("blocker", canvas, {0, 0}, {720, 1280});
    Tap(button->gameObject());
    EXPECT_TRUE(lines.empty());
    // The runner still finds the target, and can tell it is covered.
    EXPECT_EQ(FindClickHandler("Tap"), &button->gameObject());
    EXPECT_FALSE(PointReaches(ScreenPointOf(button->gameObject()), button->gameObject()));
    EXPECT_EQ(Raycast(ScreenPointOf(button->gameObject())), blocker);

    blocker->SetActive(false);
    Tap(button->gameObject());
    EXPECT_EQ(lines, std::vector<std::string>{"button.Tap"});
}

TEST_F(RaycastTest, WhatTakesNoTapLetsItThrough) {
    struct Case {
        const char* what;
        std::function<void(GameObject& cover)> apply;
    };
    const Case cases[] = {
        {"nothing: the cover takes it", [](GameObject&) {}},
        {"hidden", [](GameObject& g) { g.SetActive(false); }},
        {"raycastTarget off", [](GameObject& g) { g.GetComponent<Image>()->raycastTarget = false; }},
        {"image disabled", [](GameObject& g) { g.GetComponent<Image>()->SetEnabled(false); }},
        {"group not blocking",
         [](GameObject& g) { g.parent()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"flattened",
         [](GameObject& g) {
             // With x scale 0 the cover has no width left to hit, although its object is active
             // and its image still enabled.
             g.transform.localScale = {1, 0, 1};
         }},
        {"hidden parent", [](GameObject& g) { g.parent()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own layer. The cover sits in a separate holder after "below", so it
        // is in front, and a case may change the cover's parent without touching "below".
        GameObject* layer = CreateGameObject(std::string("layer ") + c.what, canvas);
        Tapper* below = TapTarget("below", layer, {0, 0}, {300, 300});
        GameObject* holder = CreateGameObject("holder", layer);
        Tapper* cover = TapTarget("cover", holder, {0, 0}, {300, 300});
        c.apply(cover->gameObject());
        lines.clear();
        Tap(below->gameObject());
        // The expected winner is read from the description: only a text starting with "nothing"
        // expects the cover to take the tap, so rewording that entry flips its expectation.
        bool coverTakes = std::string(c.what).starts_with("nothing");
        EXPECT_EQ(lines, std::vector<std::string>{coverTakes ? "cover.Tap" : "below.Tap"});
        // Layers are not destroyed between cases; hiding this one keeps its buttons out of the
        // next case's taps.
        layer->SetActive(false);
    }
}

TEST_F(RaycastTest, PersistentHudSortsAboveStageCanvases) {
    GameObject* hud = MakeCanvas(engine.scenes().Persistent(), "HUD", 10);
    Tapper* hudButton = TapTarget("hudButton", hud, {0, 0}, {200, 200});
    Tapper* stageButton = TapTarget("stageButton", canvas, {0, 0}, {200, 200});
    // (360, 640) is the centre of the 720 x 1280 screen, where both 200 x 200 buttons lie.
    Tap({360, 640});
    EXPECT_EQ(lines, std::vector<std::string>{"hudButton.Tap"});

    // Sorting order decides, not which scene came first.
    canvas->GetComponent<Canvas>()->sortingOrder = 20;
    Tap({360, 640});
    EXPECT_EQ(lines.back(), "stageButton.Tap");
    auto drawn = GraphicsInDrawOrder();
    ASSERT_EQ(drawn.size(), 2u);
    // The list runs from back to front: the HUD, at order 10, is drawn first and the stage canvas,
    // now at 20, last. The size assertion above also keeps front() and back() off an empty list.
    EXPECT_EQ(&drawn.front()->gameObject(), &hudButton->gameObject());
    EXPECT_EQ(&stageButton->gameObject(), &drawn.back()->gameObject());
}

TEST_F(RaycastTest, SiblingOrderDecidesHitsAndDrawing) {
    GameObject* room = CreateGameObject("room", canvas);
    Tapper* window = TapTarget("window", room, {0, 0}, {200, 200});
    Tapper* princess = TapTarget("princess", room, {0, 0}, {200, 200});
    Tap({360, 640});
    EXPECT_EQ(lines.back(), "princess.Tap");

    // Index 0 puts the princess behind the window, so the same tap now changes hands with no
    // change of position.
    princess->gameObject().SetSiblingIndex(0);
    Tap({360, 640});
    EXPECT_EQ(lines.back(), "window.Tap");
    auto drawn = GraphicsInDrawOrder();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(&drawn.back()->gameObject(), &window->gameObject());

    // A child is in front of its parent.
    TapTarget("badge", &window->gameObject(), {0, 0}, {50, 50});
    Tap({360, 640});
    EXPECT_EQ(lines.back(), "badge.Tap");
}

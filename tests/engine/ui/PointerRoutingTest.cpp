#include <gtest/gtest.h>

#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;
using uitest::Recorder;
using uitest::Tapper;
using uitest::UiFixture;

namespace {

struct PointerRoutingTest : UiFixture {};

}  // namespace

TEST_F(PointerRoutingTest, TapAnywhereOnOverlayReachesItsOwnButton) {
    // An overlay: a root with a button, a picture and a speech bubble with text inside it.
    GameObject* overlay = Rect("overlay", canvas, {0, 0}, {720, 1280});
    auto* step = overlay->AddComponent<Tapper>();
    overlay->AddComponent<Button>()->AddListener(*step, "Tap");
    GameObject* bubble = Rect("bubble", overlay, {0, 300}, {400, 200});
    GameObject* words = Rect("words", bubble, {0, 0}, {300, 100});
    // A trigger that answers drops only lets taps go on up.
    auto* trigger = bubble->AddComponent<EventTrigger>();
    trigger->AddListener(PointerEventType::Drop, [](PointerEventData&) {});

    Tap(*words);
    Tap({100, 100});
    EXPECT_EQ(lines, (std::vector<std::string>{"overlay.Tap", "overlay.Tap"}));

    // A child with its own click takes the click for itself.
    GameObject* circle = Rect("circle", overlay, {0, -300}, {100, 100});
    Record(circle);
    Tap(*circle);
    EXPECT_EQ(lines, (std::vector<std::string>{"overlay.Tap", "overlay.Tap", "circle.Down", "circle.Up",
                                               "circle.Click"}));
}

TEST_F(PointerRoutingTest, ClickNeedsReleaseOverTheSameHandlerAndNoDrag) {
    GameObject* a = Rect("a", canvas, {-200, 0}, {100, 100});
    GameObject* b = Rect("b", canvas, {200, 0}, {100, 100});
    Record(a);
    Record(b);
    Drag(ScreenPointOf(*a), ScreenPointOf(*b));
    // A began a drag (it has drag handlers): no click anywhere; the drop reaches b before a's end.
    EXPECT_EQ(lines, (std::vector<std::string>{"a.Down", "a.BeginDrag", "a.Drag", "a.Drag", "a.Drag",
                                               "a.Drag", "a.Up", "b.Drop(a)", "a.EndDrag"}));

    // A wobble under the threshold is still a tap.
    lines.clear();
    Vector2 p = ScreenPointOf(*a);
    input.Press(p);
    input.Move({p.x + 3, p.y});
    input.Release({p.x + 3, p.y});
    engine.RunFrame();
    EXPECT_EQ(lines, (std::vector<std::string>{"a.Down", "a.Up", "a.Click"}));

    // A button with no drag handler: pressed on one, released on another, neither clicks.
    lines.clear();
    GameObject* c = Rect("c", canvas, {0, 300}, {100, 100});
    GameObject* d = Rect("d", canvas, {0, -300}, {100, 100});
    c->AddComponent<Button>()->AddListener(*c->AddComponent<Tapper>(), "Tap");
    d->AddComponent<Button>()->AddListener(*d->AddComponent<Tapper>(), "Tap");
    input.Press(ScreenPointOf(*c));
    input.Release(ScreenPointOf(*d));
    engine.RunFrame();
    EXPECT_TRUE(lines.empty());
}

TEST_F(PointerRoutingTest, ButtonListenersAndInteractable) {
    GameObject* g = Rect("button", canvas, {0, 0}, {100, 100});
    auto* button = g->AddComponent<Button>();
    int plain = 0;
    button->AddListener([&] { ++plain; });
    GameObject* ownerObject = CreateGameObject("owner", canvas);
    auto* owner = ownerObject->AddComponent<Tapper>();
    button->AddListener(*owner, [&] { owner->Note("Owned"); });
    int removed = button->AddListener([&] { ++plain; });
    button->RemoveListener(removed);

    Tap(*g);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(lines, std::vector<std::string>{"owner.Owned"});

    // A listener whose owner is gone is skipped, not called on a dead object.
    Destroy(ownerObject);
    engine.RunFrame();
    Tap(*g);
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(lines.size(), 1u);

    // Not interactable, by its flag or a group above it: it takes the tap and does nothing.
    GameObject* under = Rect("under", canvas, {0, 0}, {100, 100});
    under->SetSiblingIndex(0);
    auto* underRec = under->AddComponent<Tapper>();
    under->AddComponent<Button>()->AddListener(*underRec, "Tap");
    button->interactable = false;
    Tap(*g);
    button->interactable = true;
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    Tap(*g);
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(PointerRoutingTest, DisabledTriggerTakesNothing) {
    GameObject* arrow = Rect("LeftButton", canvas, {0, 0}, {100, 100});
    auto* rec = arrow->AddComponent<Tapper>();
    auto* trigger = arrow->AddComponent<EventTrigger>();
    trigger->AddListener(PointerEventType::Down, *rec, "Tap");
    Tap(*arrow);
    EXPECT_EQ(lines, std::vector<std::string>{"LeftButton.Tap"});
    trigger->SetEnabled(false);
    Tap(*arrow);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(PointerRoutingTest, CoveredScreenTakesEveryTouch) {
    GameObject* a = Rect("a", canvas, {0, 0}, {100, 100});
    Record(a);
    input.Press(ScreenPointOf(*a));
    input.Move({ScreenPointOf(*a).x + 50, 640});
    engine.RunFrame();
    // An advert comes up mid-drag: the gesture ends without a drop or a click.
    input.SetCovered(true);
    input.Release({360, 640});
    Tap(*a);
    EXPECT_EQ(lines, (std::vector<std::string>{"a.Down", "a.BeginDrag", "a.Drag", "a.Up", "a.EndDrag"}));
    EXPECT_TRUE(input.IsCovered());
    input.SetCovered(false);
    Tap(*a);
    EXPECT_EQ(lines.back(), "a.Click");
}

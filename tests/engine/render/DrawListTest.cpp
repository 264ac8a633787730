/*
 * Checks what is drawn, in which order and where, by reading the built data instead of pixels. The
 * fixture's engine holds the scenes, Drawn fills them with objects that carry an Image, and Order
 * builds a new list and returns its names from back to front. Hooks passed to Build can replace
 * the sorting order of a root and the placement of a canvas. The viewport test needs no engine and
 * compares plain numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"  // defines the type ids of the components made here
#include "engine/render/DrawList.h"
#include "engine/render/Viewport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct DrawListTest : ::testing::Test {
    Engine engine{EngineOptions{.echoLog = false}};

    // With a scene the object becomes a root there and the parent is ignored; otherwise it is
    // created under the parent.
    GameObject* Drawn(const std::string& name, GameObject* parent, Scene* scene = nullptr) {
        GameObject* g = scene ? scene->CreateRoot(name) : CreateGameObject(name, parent);
        g->AddComponent<Image>();
        return g;
    }
    std::vector<std::string> Order(const render::RenderHooks& hooks = render::DefaultRenderHooks()) {
        render::DrawList list;
        list.Build(engine.scenes(), hooks);
        std::vector<std::string> names;
        for (auto& item : list.Items()) names.push_back(item.graphic->gameObject().name);
        return names;
    }
};

}  // namespace

// Objects come parent first, then each child with its whole subtree, so A1x is drawn before A2.
// Title was created before Extra, which puts E after B.
TEST_F(DrawListTest, DrawsBackToFrontInHierarchyOrderWithTheHudOnTop) {
    Scene* title = engine.scenes().CreateEmpty("Title");
    Scene* extra = engine.scenes().CreateEmpty("Extra");
    GameObject* hud = Drawn("Hud", nullptr, &engine.scenes().Persistent());
    hud->AddComponent<Canvas>()->sortingOrder = 10;  // the HUD's canvas sorts above the stages
    GameObject* a = Drawn("A", nullptr, title);
    GameObject* a1 = Drawn("A1", a);
    Drawn("A1x", a1);
    Drawn("A2", a);
    Drawn("B", nullptr, title);
    Drawn("E", nullptr, extra);
    Drawn("HudChild", hud);
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "A1", "A1x", "A2", "B", "E", "Hud", "HudChild"}));

    // A sibling swap changes what is in front; hidden subtrees and disabled graphics are skipped.
    a1->SetAsLastSibling();
    a->Find("A2")->SetActive(false);
    title->Find("B")->GetComponent<Image>()->SetEnabled(false);
    // Label is created after A1 became the last sibling, so it follows A1 and A1x. It carries a
    // Text and no Image, yet is listed too.
    Text* label = CreateGameObject("Label", a)->AddComponent<Text>();
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "A1", "A1x", "Label", "E", "Hud", "HudChild"}));
    // Only the Text component is destroyed; the next Build leaves Label out without a frame having
    // run.
    Destroy(label);
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "A1", "A1x", "E", "Hud", "HudChild"}));

    // A higher sorting order draws in front; ties keep scene order, the persistent scene first.
    render::RenderHooks hooks = render::DefaultRenderHooks();
    // The hook takes the place of the canvas value, so Hud's 10 no longer counts: Hud and E tie at
    // 0 and A, with its subtree, comes last at 5.
    hooks.sortingOrder = [](const GameObject& root) { return root.name == "A" ? 5 : 0; };
    EXPECT_EQ(Order(hooks), (std::vector<std::string>{"Hud", "HudChild", "E", "A", "A1", "A1x"}));
    hud->GetComponent<Canvas>()->sortingOrder = 0;
    EXPECT_EQ(Order(), (std::vector<std::string>{"Hud", "HudChild", "A", "A1", "A1x", "E"}));
}

TEST_F(DrawListTest, PlacesChildrenThroughTheirParentsAndACanvasReplacesItsChain) {
    Scene* scene = engine.scenes().CreateEmpty("Title");
    GameObject* canvas = scene->CreateRoot("Canvas");
    // This offset must not show in the result, because the placement hook below replaces the
    // canvas's own transform.
    canvas->transform.localPosition = {1000, 1000, 0};
    GameObject* parent = Drawn("Parent", canvas);
    parent->transform.localPosition = {100, 50, 0};
    parent->transform.localScale = {-1, 1, 1};
    parent->transform.localEulerAngles.z = 90;
    GameObject* child = Drawn("Child", parent);
    child->transform.localPosition = {10, 0, 0};

    render::RenderHooks hooks = render::DefaultRenderHooks();
    // An empty result leaves the object to be placed through its parents as usual.
    hooks.canvasPlacement = [](const GameObject& g) -> std::optional<Affine2D> {
        if (g.name == "Canvas") return Affine2D{2, 0, 0, 2, 0, 0};  // a 1440-unit canvas on the 720 design
        return std::nullopt;
    };
    render::DrawList list;
    list.Build(engine.scenes(), hooks);
    // Canvas has no graphic and so no item; Parent is item 0 and Child item 1.
    ASSERT_EQ(list.Items().size(), 2u);
    // Mirrored then turned a quarter: the child's local +x points down; the canvas doubles everything.
    Vector2 at = list.Items()[1].world.Apply({0, 0});
    // The child's (10, 0) is mirrored to (-10, 0), turned to (0, -10), moved to (100, 40) and
    // doubled to (200, 80).
    EXPECT_NEAR(at.x, 200, 1e-3);
    EXPECT_NEAR(at.y, 100 - 20, 1e-3);
    Vector2 along = list.Items()[1].world.ApplyVector({1, 0});
    EXPECT_NEAR(along.x, 0, 1e-4);
    EXPECT_NEAR(along.y, -2, 1e-4);
}

// The smaller of w/720 and h/1280 is the scale, and the space left over is split evenly. For 1920
// x 1080 that is 1080/1280 = 0.84375, a width of 607.5 and a left bar of (1920 - 607.5)/2 =
// 656.25.
TEST(ViewportTest, FitsTheDesignInsideAnySurfaceCentredAndMapsBack) {
    struct Case {
        int w, h;
        float scale, left, top;
    } cases[] = {
        {720, 1280, 1, 0, 0},
        {405, 720, 0.5625f, 0, 0},
        {1000, 1280, 1, 140, 0},  // wide: bars left and right
        {720, 1600, 1, 0, 160},   // tall: bars above and below
        {1920, 1080, 0.84375f, 656.25f, 0},
    };
    for (const auto& c : cases) {
        render::Viewport v(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_FLOAT_EQ(v.Scale(), c.scale);
        EXPECT_FLOAT_EQ(v.Left(), c.left);
        EXPECT_FLOAT_EQ(v.Top(), c.top);
        // Design coordinates start at the centre with y up, pixels at the top left with y down, so
        // (-360, 640) lands on the inner corner of the bars.
        Vector2 topLeft = v.ToPixel({-360, 640});
        EXPECT_NEAR(topLeft.x, c.left, 1e-3);
        EXPECT_NEAR(topLeft.y, c.top, 1e-3);
        Vector2 centre = v.ToPixel({0, 0});
        EXPECT_NEAR(centre.x, c.w / 2.0f, 1e-3);
        EXPECT_NEAR(centre.y, c.h / 2.0f, 1e-3);
        Vector2 back = v.ToDesign(v.ToPixel({123, -456}));
        EXPECT_NEAR(back.x, 123, 1e-2);
        EXPECT_NEAR(back.y, -456, 1e-2);
    }
}

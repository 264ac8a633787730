/*
 * Checks the conversions between canvas units, local points and screen pixels, and the hit tests
 * built on them, under pivots, mirroring, rotation, zero scales and a resized screen. Expected
 * values are worked out by hand from the screen centre, which is the canvas origin, with y growing
 * upwards.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiGeometry.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;
using uitest::UiFixture;

namespace {

struct UiGeometryTest : UiFixture {};

// Compares each axis within a thousandth of a pixel, because scaling and rotation leave rounding
// errors. A failure here doesn't stop the calling test.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST_F(UiGeometryTest, ScreenPointOfHonoursPivotParentsAndMirroring) {
    // The canvas origin is the screen centre (360, 640) at one pixel per unit.
    GameObject* plain = Rect("plain", canvas, {100, 50}, {200, 100});
    ExpectNear(ScreenPointOf(*plain), {460, 690});

    GameObject* corner = Rect("corner", canvas, {100, 50}, {200, 100});
    // Pivot (0, 0) puts the lower left corner at the position, so the centre lies half the size
    // further on: 460 + 100 = 560 and 690 + 50 = 740.
    corner->transform.pivot = {0, 0};
    ExpectNear(ScreenPointOf(*corner), {560, 740});

    GameObject* mirror = CreateGameObject("mirror", canvas);
    mirror->transform.localScale = {-1, 1, 1};
    GameObject* child = Rect("child", mirror, {100, 0}, {50, 50});
    child->transform.pivot = {0, 0.5f};
    // The child's rectangle runs leftwards from x = -100: its centre is at -125.
    ExpectNear(ScreenPointOf(*child), {235, 640});

    // Without a rectangle the box collider's centre counts.
    GameObject* area = CreateGameObject("area", canvas);
    // The collider's offset is added to the object's position: 360 + 10 = 370 and 640 + 30 = 670.
    area->transform.localPosition = {10, 0, 0};
    area->AddComponent<BoxCollider2D>()->offset = {0, 30};
    ExpectNear(ScreenPointOf(*area), {370, 670});
}

TEST_F(UiGeometryTest, RoomCanvasMatchesScreenWidth) {
    GameObject* room = MakeCanvas(*stage, "Room", 0, {1080, 1920});
    GameObject* edge = CreateGameObject("edge", room);
    edge->transform.localPosition = {540, 0, 0};
    // A canvas 1080 units wide on a 720 pixel screen scales by 2/3, so the edge at 540 units lands
    // 360 pixels right of the centre, at x = 720.
    EXPECT_FLOAT_EQ(room->GetComponent<Canvas>()->ScaleFactor(), 720.0f / 1080.0f);
    ExpectNear(ScreenPointOf(*edge), {720, 640});

    // A resized window moves every root canvas at once; the canvas keeps its width in units.
    engine.Global<Screen>().SetSize(1080, 1920);
    // At 1080 pixels the scale becomes 1 and the centre (540, 960), so the same edge lands at 540
    // + 540 = 1080 without being touched.
    ExpectNear(ScreenPointOf(*edge), {1080, 960});
    EXPECT_NEAR(room->GetComponent<Canvas>()->Size().x, 1080, 1e-3f);
    ExpectNear(room->GetComponent<Canvas>()->ScreenToCanvasPoint({1080, 960}), {540, 0});
}

TEST_F(UiGeometryTest, HitTestsSurviveMirroringRotationAndFlatZ) {
    struct Case {
        const char* what;
        Vector3 scale;
        float rotation;
        Vector2 inside, outside;
    };
    // A 200 x 100 rectangle pivoted at its left edge, at the screen centre (360, 640).
    const Case cases[] = {
        {"plain", {1, 1, 1}, 0, {450, 640}, {250, 640}},
        {"mirrored", {-1, 1, 1}, 0, {250, 640}, {450, 640}},
        {"flat z", {1, 1, 0}, 0, {450, 640}, {250, 640}},
        {"rotated", {1, 1, 1}, 90, {360, 800}, {450, 640}},
        {"mirrored and flat z", {-1, 1, 0}, 0, {200, 680}, {370, 640}},
    };
    // Unrotated, the rectangle spans x 360..560; mirrored it spans 160..360. Turned by 90 degrees
    // it runs upwards, x 310..410 and y 640..840, so (360, 800) is inside and (450, 640) no longer
    // is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* g = Rect(c.what, canvas, {0, 0}, {200, 100});
        g->transform.pivot = {0, 0.5f};
        g->transform.localScale = c.scale;
        g->transform.localEulerAngles.z = c.rotation;
        EXPECT_TRUE(RectContainsScreenPoint(*g, c.inside));
        EXPECT_FALSE(RectContainsScreenPoint(*g, c.outside));
        Vector2 local;
        ASSERT_TRUE(ScreenPointToLocalPoint(*g, c.inside, local));
        // Taking the local point back through the object's matrix must return the starting point,
        // even with z scale 0. World and screen coordinates can be compared directly here.
        ExpectNear(g->LocalToWorld().Apply(local), c.inside);
    }
}

TEST_F(UiGeometryTest, FlatOrSizelessObjectsHaveNoArea) {
    GameObject* flat = Rect("flat", canvas, {0, 0}, {200, 100});
    flat->transform.localScale = {0, 1, 1};
    EXPECT_FALSE(RectContainsScreenPoint(*flat, {360, 640}));
    // The odd starting value shows that a failed conversion leaves the output argument as it was.
    Vector2 local{7, 7};
    EXPECT_FALSE(ScreenPointToLocalPoint(*flat, {360, 640}, local));
    ExpectNear(local, {7, 7});

    GameObject* sizeless = Rect("sizeless", canvas, {0, 0}, {0, 0});
    // A zero size counts as having no rectangle at all, unlike the object above, which has a size
    // but is squashed by its scale.
    EXPECT_FALSE(HasRect(*sizeless));
    EXPECT_FALSE(RectContainsScreenPoint(*sizeless, {360, 640}));
}

/*
 * Moves a small trigger probe among tagged box areas and checks which enter and exit reports it
 * gets, and in what order. A test changes a position, a tag or an active state, runs a frame, and
 * then compares the shared `lines` log with strings such as "probe.Enter(drop1)". Reports describe
 * changes since the previous frame, so the steps within a test depend on each other and on the
 * frames between them.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;
using uitest::Recorder;
using uitest::UiFixture;

namespace {

struct Trigger2DTest : UiFixture {
    // The base fixture is constructed before this member, so `engine` already exists when the
    // reference is bound.
    Physics2D& physics = engine.Global<Physics2D>();

    // The position is local to the parent, so a scaled parent moves and resizes the area; without
    // a parent it goes straight under the canvas.
    BoxCollider2D* Area(const std::string& name, const std::string& tag, Vector2 pos, Vector2 size,
                        GameObject* parent = nullptr) {
        GameObject* g = CreateGameObject(name, parent ? parent : canvas);
        g->tag = tag;
        g->transform.localPosition = {pos.x, pos.y, 0};
        auto* box = g->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = true;
        return box;
    }
    // A small trigger that notes what it enters and leaves.
    GameObject* Probe(Vector2 pos) {
        BoxCollider2D* box = Area("probe", "", pos, {10, 10});
        // The areas themselves carry no Recorder, so each overlap is logged once, from the probe's
        // side.
        box->gameObject().AddComponent<Recorder>();
        return &box->gameObject();
    }
    // Runs the frame at once, so the reports caused by this move are in `lines` when it returns.
    void MoveTo(GameObject* g, Vector2 pos) {
        g->transform.localPosition = {pos.x, pos.y, 0};
        engine.RunFrame();
    }
};

}  // namespace

TEST_F(Trigger2DTest, OverlappingAreasTellEnterAndExitInOrder) {
    // drop1 spans x -150..50, drop2 spans x -50..150; they overlap in -50..50.
    Area("desk", "drop1", {-50, 0}, {200, 100});
    Area("flask", "drop2", {50, 0}, {200, 100});
    GameObject* probe = Probe({-300, 0});
    engine.RunFrame();
    EXPECT_TRUE(lines.empty());

    struct Step {
        float x;
        std::vector<std::string> told;
    };
    // Each row lists only what changed since the row before, so the order matters. The probe is 10
    // wide: at -100 it covers -105..-95, inside drop1 alone, and at 0 it is in both. The jump from
    // -100 to 100 swaps areas in one frame and expects the exit before the enter.
    const Step steps[] = {
        {-100, {"probe.Enter(drop1)"}},
        {0, {"probe.Enter(drop2)"}},
        {-100, {"probe.Exit(drop2)"}},
        {100, {"probe.Exit(drop1)", "probe.Enter(drop2)"}},
        {300, {"probe.Exit(drop2)"}},
        // Into both at once: in the order the areas came to life.
        {0, {"probe.Enter(drop1)", "probe.Enter(drop2)"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.x);
        lines.clear();
        MoveTo(probe, {s.x, 0});
        EXPECT_EQ(lines, s.told);
    }
    // The last step left the probe at the origin, so the screen centre lies in drop1, drop2 and
    // the probe itself. Below, screen x 260 is canvas x -100, in drop1 alone, and 600 is 240, past
    // drop2's edge at 150.
    EXPECT_EQ(physics.OverlapPointAll({360, 640}).size(), 3u);
    EXPECT_EQ(physics.OverlapPoint({260, 640})->tag(), "drop1");
    EXPECT_EQ(physics.OverlapPoint({600, 640}), nullptr);
}

TEST_F(Trigger2DTest, HiddenOrDestroyedAreaReportsItsExit) {
    BoxCollider2D* hidden = Area("hidden", "drop1", {0, 0}, {100, 100});
    BoxCollider2D* destroyed = Area("destroyed", "drop2", {0, 0}, {100, 100});
    BoxCollider2D* disabled = Area("disabled", "drop3", {0, 0}, {100, 100});
    GameObject* probe = Probe({0, 0});
    engine.RunFrame();
    EXPECT_EQ(lines.size(), 3u);
    lines.clear();

    // Each area goes away in a frame of its own, which fixes the order of the three exits. The
    // destroyed area must still be reported with its tag.
    hidden->gameObject().SetActive(false);
    engine.RunFrame();
    Destroy(&destroyed->gameObject());
    engine.RunFrame();
    disabled->SetEnabled(false);
    engine.RunFrame();
    EXPECT_EQ(lines,
              (std::vector<std::string>{"probe.Exit(drop1)", "probe.Exit(drop2)", "probe.Exit(drop3)"}));

    // A hidden area never triggers; shown again it enters anew.
    lines.clear();
    // At x = 5 the probe is still within the hidden area's -50..50, so only its inactive state
    // explains the silence.
    MoveTo(probe, {5, 0});
    EXPECT_TRUE(lines.empty());
    hidden->gameObject().SetActive(true);
    engine.RunFrame();
    EXPECT_EQ(lines, std::vector<std::string>{"probe.Enter(drop1)"});
}

TEST_F(Trigger2DTest, TagChangedWhileOverlappingShowsInLaterReports) {
    BoxCollider2D* flask = Area("flask1", "untagged", {0, 0}, {100, 100});
    GameObject* probe = Probe({0, 0});
    engine.RunFrame();
    // A new tag alone causes no report. The tag is read when a report is made, so the exit says
    // "drop2" although the enter said "untagged".
    flask->gameObject().tag = "drop2";
    engine.RunFrame();
    MoveTo(probe, {300, 0});
    MoveTo(probe, {0, 0});
    EXPECT_EQ(lines,
              (std::vector<std::string>{"probe.Enter(untagged)", "probe.Exit(drop2)", "probe.Enter(drop2)"}));
}

TEST_F(Trigger2DTest, MirroredAndFlatZAreasStillOverlap) {
    GameObject* mirror = CreateGameObject("mirror", canvas);
    mirror->transform.localScale = {-1, 1, 0};
    BoxCollider2D* area = Area("area", "drop1", {100, 0}, {50, 50}, mirror);
    // Position and offset add up before mirroring: 100 + 20 = 120, which the parent's x scale of
    // -1 turns into -120. The probe starts at +120, where the area would be if the mirroring were
    // ignored.
    area->offset = {20, 0};
    // Mirrored, the area's centre is at x = -120 in the canvas.
    GameObject* probe = Probe({120, 0});
    engine.RunFrame();
    EXPECT_TRUE(lines.empty());
    MoveTo(probe, {-120, 0});
    EXPECT_EQ(lines, std::vector<std::string>{"probe.Enter(drop1)"});
    EXPECT_TRUE(area->OverlapPoint({360 - 120, 640}));
    EXPECT_FALSE(area->OverlapPoint({360 + 120, 640}));

    // Flattened to nothing it touches nothing.
    lines.clear();
    mirror->transform.localScale = {0, 1, 1};
    engine.RunFrame();
    EXPECT_EQ(lines, std::vector<std::string>{"probe.Exit(drop1)"});
}

TEST_F(Trigger2DTest, UnloadedSceneTellsThePersistentSideItsExit) {
    Area("drop1", "drop1", {0, 0}, {100, 100});
    GameObject* hud = MakeCanvas(engine.scenes().Persistent(), "HUD", 10);
    BoxCollider2D* icon = Area("icon", "", {0, 0}, {10, 10}, hud);
    icon->gameObject().AddComponent<Recorder>();
    engine.RunFrame();
    // Loading in Single mode removes the stage scene with the area in it, while the icon lives on
    // in the persistent scene and must still hear that its overlap ended.
    engine.scenes().CreateEmpty("Next", LoadSceneMode::Single);
    engine.RunFrame();
    EXPECT_EQ(lines, (std::vector<std::string>{"icon.Enter(drop1)", "icon.Exit(drop1)"}));
}

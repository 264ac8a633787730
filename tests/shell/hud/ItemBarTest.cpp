/*
 * Exercises the item bar of the HUD: filling its five slots from a list, picking items up through
 * the dialog, removing them, closing gaps, and dragging one onto an area of the stage. Bar builds
 * the real HUD over a small stage scene and offers helpers that pick up, drag and read the slots.
 * A drag goes through the pointer input to the colliders, and on release the bar asks the stage's
 * ItemSwipeTarget, here SwipeRecorder, whether it used the item. Pictures arrive a frame after
 * they are asked for, so several tests run a frame before they look at a sprite or the dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/StandInSdk.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiGeometry.h"
#include "shell/data/PlayerData.h"
#include "shell/hud/DragItemController.h"
#include "shell/hud/ItemManager.h"
#include "shell/hud/ItemSwipeTarget.h"
#include "shell/hud/UIManager.h"
#include "tests/TempFolder.h"
#include "tests/engine/TestEngine.h"

namespace {

// Stands in for a stage script: notes what the bar asks and answers as told.
class SwipeRecorder : public engine::Component, public ItemSwipeTarget {
    ENGINE_COMPONENT(SwipeRecorder)
public:
    std::vector<std::pair<int, std::string>> asked;
    bool answer = false;
    bool Swipe(int itemID, std::string dropObj) override {
        // Noted before answering, so a refused drop is recorded as well.
        asked.emplace_back(itemID, dropObj);
        return answer;
    }
};

// The game's HUD over a stage scene with a canvas for drop areas, on a fresh profile.
struct Bar {
    // The order matters: the engine is given the folder's path, and the references below are taken
    // from the engine. Destruction runs the other way, so the engine is gone before its folder.
    TempFolder dir;
    engine::Engine engine{TempFolder::Options(dir.Path())};
    engine::StandInSdk& sdk = engine.Global<engine::StandInSdk>();
    engine::PointerInput& input = engine.Global<engine::PointerInput>();
    UIManager* hud = nullptr;
    ItemManager* bar = nullptr;
    engine::Canvas* canvas = nullptr;

    Bar() {
        engine.SetTargetFrameRate(45);
        PlayerData::Instance().Init();
        engine::Scene* stage = engine.scenes().CreateEmpty("BarTest", engine::LoadSceneMode::Single);
        hud = engine::Instantiate(*engine::LoadTemplate("Prefabs/UI/HUD"))->GetComponent<UIManager>();
        hud->ShowStagePanel(true);
        bar = hud->itemManager.Get();
        canvas = stage->CreateRoot("Stage")->AddComponent<engine::Canvas>();
        canvas->Apply();
        engine.RunFrame();
    }

    // Uses at(), so a slot number outside the bar throws instead of reading past the end.
    DragItemController& Slot(int i) { return *bar->dragItems.at(i); }
    // The id in each slot, 0 for an empty one.
    std::vector<int> Held() {
        std::vector<int> ids;
        // Whether a slot is active decides, not its id, so an id left behind in an emptied slot
        // would not be reported as held.
        for (auto& slot : bar->dragItems) ids.push_back(slot->IsActive() ? slot->ItemID() : 0);
        return ids;
    }
    void PickUp(int itemID) {
        hud->ShowItem(itemID);
        // The dialog opens only with its picture, which needs this frame; the OK then hands the
        // item to the bar.
        engine.RunFrame();
        hud->TapItemOkBtn();
    }
    // Makes a trigger box that a dragged item can enter. Its tag is the name the stage is given on
    // a drop. Position is the centre and size the full extent, so a width of 200 at x -60 reaches
    // from -160 to 40.
    engine::GameObject* Area(const std::string& tag, engine::Vector2 pos, engine::Vector2 size) {
        engine::GameObject* g = engine::CreateGameObject("area_" + tag, &canvas->gameObject());
        g->tag = tag;
        g->transform.localPosition = {pos.x, pos.y, 0};
        auto* box = g->AddComponent<engine::BoxCollider2D>();
        box->size = size;
        box->isTrigger = true;
        return g;
    }
    engine::Vector2 Screen(engine::Vector2 canvasPoint) { return canvas->CanvasToScreenPoint(canvasPoint); }
    // Presses on the slot, moves through the canvas points one frame each, releases at the last.
    void DragThrough(int slot, const std::vector<engine::Vector2>& points) {
        // The slot has to be active and in place, as the press lands on its position on screen.
        // The points must not be empty, because the release uses the last one.
        input.Press(engine::ScreenPointOf(Slot(slot).gameObject()));
        engine.RunFrame();
        for (auto p : points) {
            // Each point gets a frame of its own, so areas are entered and left in the order of
            // the path.
            input.Move(Screen(p));
            engine.RunFrame();
        }
        input.Release(Screen(points.back()));
        engine.RunFrame();
    }
    int Count(const std::string& kindAndDetails) {
        int n = 0;
        // The comparison binds tighter than +=, so each line adds 1 if its kind and details,
        // joined by a space, equal the argument, and 0 otherwise.
        for (auto& l : engine.trace().Lines()) n += l.kind + " " + l.details == kindAndDetails;
        return n;
    }
};

}  // namespace

void SwipeRecorder::Describe(engine::ClassBuilder<SwipeRecorder>&) {}
ENGINE_REGISTER(SwipeRecorder, void, "SwipeRecorder")

TEST(ItemBarTest, DefaultItemsFillSlotsInListOrderAndEmptyTheRest) {
    struct Case {
        const char* list;
        std::vector<int> held;
        int errors;
    };
    // An empty entry still uses up its slot, so in "5,,7" the 7 lands in the third. "abc" is no
    // number and 999 has no row: each leaves its slot empty and logs one error. A sixth entry is
    // dropped without an error.
    const Case cases[] = {
        {"5,,7", {5, 0, 7, 0, 0}, 0},
        {"", {0, 0, 0, 0, 0}, 0},
        {"44,abc,999,46", {44, 0, 0, 46, 0}, 2},
        {"1,2,3,4,5,6", {1, 2, 3, 4, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        Bar b;
        // Fills all five slots first, so that a slot the next list fails to empty shows up as a
        // 43.
        b.bar->SetDefaultItems("43,43,43,43,43");  // an earlier stage's items never stay
        b.engine.trace().Clear();
        b.bar->SetDefaultItems(c.list);
        EXPECT_EQ(b.Held(), c.held);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(b.bar->IsItemActive(i), c.held[i] != 0);
            EXPECT_EQ(b.hud->IsGetItemByIndex(i), c.held[i] != 0);
        }
        EXPECT_EQ(static_cast<int>(LoggedErrors(b.engine).size()), c.errors);
    }
    Bar b;
    // An index just outside either end answers false.
    EXPECT_FALSE(b.bar->IsItemActive(-1));
    EXPECT_FALSE(b.bar->IsItemActive(5));
}

// Two lists are set within one frame, so the pictures asked for by the first arrive when its items
// are gone.
TEST(ItemBarTest, AnIconArrivingLateLandsOnlyWhereItsItemStillIs) {
    Bar b;
    b.bar->SetDefaultItems("44,47");
    // Before the pictures arrive the next stage fills slot 0 with another item and empties slot 1.
    b.bar->SetDefaultItems("46");
    // The ids change at once; only the pictures wait for the next frame.
    EXPECT_EQ(b.Held(), (std::vector<int>{46, 0, 0, 0, 0}));
    b.engine.RunFrame();
    EXPECT_EQ(b.Slot(0).img_item->sprite, "ItemIcon_46");
    EXPECT_EQ(b.Slot(1).img_item->sprite, "");
}

// Asks for a second item before the first one's picture has arrived. The later request replaces
// the earlier, and the item reaches the bar on OK, not when the dialog opens.
TEST(ItemBarTest, TheItemDialogHandsOverOnOkAndOnlyTheLastOfTwoPickUps) {
    Bar b;
    b.hud->ShowItem(44);
    EXPECT_TRUE(b.hud->IsOpeningItemDialog());
    EXPECT_FALSE(b.hud->panel_item->activeSelf());  // opens with its picture
    EXPECT_EQ(b.Count("sound SYSTEM 1"), 1);
    b.hud->ShowItem(46);
    b.engine.RunFrame();
    EXPECT_TRUE(b.hud->panel_item->activeSelf());
    EXPECT_EQ(b.hud->img_item->sprite, "ItemIcon_46");
    EXPECT_EQ(b.Held(), (std::vector<int>{0, 0, 0, 0, 0}));

    b.hud->TapItemOkBtn();
    EXPECT_FALSE(b.hud->IsOpeningItemDialog());
    EXPECT_FALSE(b.hud->panel_item->activeSelf());
    EXPECT_EQ(b.hud->img_item->sprite, "");
    EXPECT_EQ(b.Held(), (std::vector<int>{46, 0, 0, 0, 0}));
    EXPECT_EQ(b.Slot(0).img_item->sprite, "ItemIcon_46");
    EXPECT_EQ(b.Count("item get 46"), 1);
    // The trace line is written at the hand-over, so the replaced 44 leaves none.
    EXPECT_EQ(b.Count("item get 44"), 0);

    // An OK with no dialog open hands over nothing.
    b.hud->TapItemOkBtn();
    EXPECT_EQ(b.Held(), (std::vector<int>{46, 0, 0, 0, 0}));
}

TEST(ItemBarTest, AnItemWithoutARowOpensNoDialog) {
    Bar b;
    b.hud->ShowItem(999);
    b.engine.RunFrame();
    // Compares the whole list, so a second error would fail as well.
    EXPECT_EQ(LoggedErrors(b.engine), std::vector<std::string>{"Error：Can't Find Item：999"});
    EXPECT_FALSE(b.hud->IsOpeningItemDialog());
    EXPECT_FALSE(b.hud->panel_item->activeSelf());
    EXPECT_EQ(b.Count("sound SYSTEM 1"), 0);
}

TEST(ItemBarTest, AFullBarDropsTheNewItemAndClosingEmptiesEverySlotOfAnId) {
    Bar b;
    b.bar->SetDefaultItems("1,43,1,44,46");
    // All five slots are taken; the dialog runs as usual, but the item finds no place and no "item
    // get" line is written.
    b.PickUp(47);
    EXPECT_EQ(b.Held(), (std::vector<int>{1, 43, 1, 44, 46}));
    EXPECT_EQ(b.Count("item get 47"), 0);

    b.hud->CloseItems({999});
    EXPECT_EQ(b.Held(), (std::vector<int>{1, 43, 1, 44, 46}));
    b.hud->CloseItems({1, 44});
    EXPECT_EQ(b.Held(), (std::vector<int>{0, 43, 0, 0, 46}));
    // Id 1 was in slots 0 and 2, and each emptied slot writes its own line.
    EXPECT_EQ(b.Count("item use 1"), 2);
    EXPECT_FALSE(b.Slot(0).gameObject().activeSelf());
    // The next pick-up takes the first gap.
    b.PickUp(47);
    EXPECT_EQ(b.Held(), (std::vector<int>{47, 43, 0, 0, 46}));
}

// Closing the gaps keeps the order and each item's picture, and says nothing in the trace: no item
// entered or left the bar.
TEST(ItemBarTest, ClosingTheGapsMovesTheHeldItemsToTheFront) {
    Bar b;
    b.bar->SetDefaultItems(",43,,44,46");
    // Waits until the pictures are there; comparing two empty sprites later would prove nothing.
    b.engine.RunFor(0.2);
    std::string icon44 = b.Slot(3).img_item->sprite;
    ASSERT_FALSE(icon44.empty());
    b.engine.trace().Clear();
    b.hud->CloseItemGaps();
    EXPECT_EQ(b.Held(), (std::vector<int>{43, 44, 46, 0, 0}));
    // 44 moves from slot 3 to slot 1, since two of the slots before it were empty, and takes its
    // picture along.
    EXPECT_EQ(b.Slot(1).img_item->sprite, icon44);
    EXPECT_FALSE(b.Slot(3).gameObject().activeSelf());
    EXPECT_TRUE(b.engine.trace().Lines().empty());
    b.PickUp(47);
    EXPECT_EQ(b.Held(), (std::vector<int>{43, 44, 46, 47, 0}));
}

// Checks the icon in world space against the pointer's screen position, then its local position
// against the one it had before the press.
TEST(ItemBarTest, TheDraggedIconFollowsThePointerInFront) {
    Bar b;
    b.bar->SetDefaultItems("44");
    b.engine.RunFrame();
    engine::GameObject& icon = b.Slot(0).gameObject();
    engine::Vector3 start = icon.transform.localPosition;
    b.input.Press(engine::ScreenPointOf(icon));
    b.engine.RunFrame();
    b.input.Move(b.Screen({100, 200}));
    b.engine.RunFrame();
    engine::Vector2 pointer = b.Screen({100, 200});
    EXPECT_FLOAT_EQ(icon.WorldPosition().x, pointer.x);
    EXPECT_FLOAT_EQ(icon.WorldPosition().y, pointer.y);
    // While held, the icon's depth is set to the drag depth.
    EXPECT_FLOAT_EQ(icon.transform.localPosition.z, DragItemController::DragDepth);
    b.input.Release(pointer);
    b.engine.RunFrame();
    EXPECT_FLOAT_EQ(icon.transform.localPosition.x, start.x);
    EXPECT_FLOAT_EQ(icon.transform.localPosition.y, start.y);
}

TEST(ItemBarTest, AReleaseAsksTheStageAboutTheAreaEnteredLastUnlessItWasLeft) {
    // drop1 spans x -160..40, drop2 x -40..160; both y -100..100.
    struct Case {
        const char* what;
        std::vector<engine::Vector2> path;
        std::vector<std::string> asked;  // empty: the stage is not asked
    };
    // The path starts at x -100 in drop1 alone or 100 in drop2 alone, and x 0 lies in both. One
    // area is remembered, the last entered. Leaving another area does not disturb it, but leaving
    // that one clears it: in the fourth case the pointer ends inside drop1 and the stage is still
    // not asked.
    const Case cases[] = {
        {"into drop1, then into the overlap", {{-100, 0}, {0, 0}}, {"drop2"}},
        {"into drop2, then into the overlap", {{100, 0}, {0, 0}}, {"drop1"}},
        {"into the overlap, then out of the area entered first", {{-100, 0}, {0, 0}, {100, 0}}, {"drop2"}},
        {"into the overlap, then out of drop2 again", {{-100, 0}, {0, 0}, {-100, 0}}, {}},
        {"outside every area", {{0, 300}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bar b;
        auto* stage = b.canvas->gameObject().AddComponent<SwipeRecorder>();
        b.Area("drop1", {-60, 0}, {200, 200});
        b.Area("drop2", {60, 0}, {200, 200});
        b.bar->SetDefaultItems("44");
        b.engine.RunFrame();
        b.DragThrough(0, c.path);
        std::vector<std::string> asked;
        for (auto& [id, tag] : stage->asked) {
            EXPECT_EQ(id, 44);
            asked.push_back(tag);
        }
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(b.Held(), (std::vector<int>{44, 0, 0, 0, 0}));  // answered false, or never asked
    }
}

TEST(ItemBarTest, AnItemUsedByTheStageLeavesTheBar) {
    for (bool used : {true, false}) {
        SCOPED_TRACE(used);
        Bar b;
        auto* stage = b.canvas->gameObject().AddComponent<SwipeRecorder>();
        stage->answer = used;
        // The box covers y -100 to 100, so the drag below starts outside it at -200 and enters on
        // the second point.
        b.Area("drop3", {0, 0}, {200, 200});
        b.bar->SetDefaultItems("43,44");
        b.engine.RunFrame();
        b.DragThrough(1, {{0, -200}, {0, 0}});
        // One release asks once; the assertion also guards the index on the next line.
        ASSERT_EQ(stage->asked.size(), 1u);
        EXPECT_EQ(stage->asked[0], (std::pair<int, std::string>{44, "drop3"}));
        // Only a true answer empties the slot, and the item in the slot beside it is untouched.
        EXPECT_EQ(b.Held(), (std::vector<int>{43, used ? 0 : 44, 0, 0, 0}));
        EXPECT_EQ(b.Count("item use 44"), used ? 1 : 0);
        // Back in its slot either way.
        EXPECT_FLOAT_EQ(b.Slot(1).transform().localPosition.y, 0);
    }
}

// The area is entered, but no component in the scene can answer. The item must stay and nothing
// may be logged as an error.
TEST(ItemBarTest, WithoutAStageScriptADropAsksNobody) {
    Bar b;
    b.Area("drop1", {0, 0}, {200, 200});
    b.bar->SetDefaultItems("44");
    b.engine.RunFrame();
    b.DragThrough(0, {{0, 0}});
    EXPECT_EQ(b.Held(), (std::vector<int>{44, 0, 0, 0, 0}));
    EXPECT_TRUE(LoggedErrors(b.engine).empty());
}

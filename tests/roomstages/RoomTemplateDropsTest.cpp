/*
 * Plays item drops and timed stage sequences frame by frame and checks what becomes of the items
 * and the stage. The first test drags icons by pointer input onto a bare target in a small built
 * room; the others open the real stage scene by id and call the template script directly. Results
 * are read from the object tree and the engine's trace.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiQueries.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/framework/TemplateItemDropController.h"
#include "roomstages/stages/Stage16PrefabController.h"
#include "roomstages/stages/Stage18PrefabController.h"
#include "tests/roomstages/RoomTestKit.h"

using engine::GameObject;
using engine::Ref;
using roomtest::RoomFixture;
using roomtest::StageScene;

namespace {

struct TemplateDropTest : RoomFixture {
    TemplateItemDropController* target = nullptr;

    void SetUp() override {
        // The base SetUp creates the canvas, which is null until then, so it must run first.
        RoomFixture::SetUp();
        GameObject* g = Rect("Target", canvas, {200, 300}, {300, 300});
        target = g->AddComponent<TemplateItemDropController>();
        target->dropItemIds = {58, 59};
    }
};

// Counts direct children only. An icon marked for destruction can still be in the list, so it is
// skipped; otherwise an item just used up would count as held.
int CountHeld(GameObject* list, int itemId) {
    int n = 0;
    for (auto& child : list->children()) {
        auto* icon = child->GetComponent<ItemPrefabController>();
        if (icon && icon->itemId == itemId && !child->DestroyPending()) ++n;
    }
    return n;
}

}  // namespace

TEST_F(TemplateDropTest, AListedItemIsUsedUpAndAnyOtherGoesBackToTheBar) {
    // A Ref turns false once its object is destroyed, which the check on the sun relies on; a raw
    // pointer would dangle.
    Ref<GameObject> sun = &Icon(58, {-300, 0})->gameObject();
    Ref<GameObject> shovel = &Icon(8, {-100, 0})->gameObject();
    Drag(*shovel, target->gameObject());
    ASSERT_TRUE(shovel);
    EXPECT_EQ(shovel->parent(), bar) << "an unlisted item returns";
    EXPECT_NEAR(shovel->transform.localPosition.x, -100, 0.01);
    Drag(*sun, target->gameObject());
    EXPECT_FALSE(sun) << "a listed item is used up";
    EXPECT_FALSE(Locked()) << "the target takes no lock of its own";
    EXPECT_TRUE(roomtest::Logged(engine, "info OnPointerEnter"));
    EXPECT_TRUE(roomtest::Logged(engine, "info OnPointerExit"));
}

// The sun in the window takes the mittens from the item bar first; worn ones are used only when the
// bar has none.
TEST(SunTemplateTest, TheSunUsesTheBarsMittensBeforeTheWornOnes) {
    StageScene s(75);
    auto* script = engine::FindObjectOfType<Stage16PrefabController>();
    ASSERT_NE(script, nullptr);
    // With the worn list on, taking item 60 twice must leave one in the bar and one worn. The
    // asserts confirm this start before the sun is clicked.
    s.controller->SetWorn(true);
    s.Take(60);
    s.Take(60);
    GameObject* bar = s.controller->ItemList.Get();
    GameObject* worn = s.controller->wornItemList.Get();
    ASSERT_EQ(CountHeld(bar, 60), 1);
    ASSERT_EQ(CountHeld(worn, 60), 1);

    script->OnClickSun();
    s.RunFor(2.5);
    EXPECT_EQ(CountHeld(bar, 60), 0);
    EXPECT_EQ(CountHeld(worn, 60), 1) << "the worn mittens stay";
    // The caught sun is counted only after the dialog is confirmed, the same two steps Take goes
    // through.
    s.controller->OnClickDialogOkButton();
    EXPECT_EQ(CountHeld(bar, 58), 1) << "the sun is caught";
    EXPECT_TRUE(s.Lines("gameover").empty());
}

// The bat is swung 536 units to the left over 1 s; the stage is lost 3.5 s after the drop.
TEST(CatTemplateTest, TheBatSwingsLeftAndLosesAfterThreeAndAHalfSeconds) {
    StageScene s(77);
    auto* script = engine::FindObjectOfType<Stage18PrefabController>();
    ASSERT_NE(script, nullptr);
    GameObject* bat = script->veruBat.Get();
    ASSERT_NE(bat, nullptr);
    // Read before the routine starts, since the swing moves this position.
    float startX = bat->transform.localPosition.x;
    script->StartCoroutine(script->OnDropBatToCat());
    s.RunFor(1.2);
    EXPECT_NEAR(bat->transform.localPosition.x, startX - 536, 0.5);
    s.RunFor(2.2);
    // Brackets the 3.5 s from both sides: 1.2 + 2.2 = 3.4 s with no loss yet, then 3.6 s with
    // exactly one. RunFor can overshoot by part of a frame, so the margins must stay wider than
    // that.
    EXPECT_TRUE(s.Lines("gameover").empty());
    s.RunFor(0.2);
    EXPECT_EQ(s.Count("gameover", "18"), 1);
}

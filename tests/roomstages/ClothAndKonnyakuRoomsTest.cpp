#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiQueries.h"
#include "roomstages/stages/Stage09PrefabController.h"
#include "roomstages/stages/Stage11ItemDropController.h"
#include "tests/roomstages/RoomTestKit.h"

using roomtest::StageScene;

namespace {
// The state the rival's copy under the cloth room's wrapper plays now.
std::string RivalState(StageScene& s) {
    auto* wrap = s.Find("Canvas/StageHolder/Stage68/Room2/ZamokoWrap");
    if (!wrap || wrap->children().empty()) return "none";
    auto* animator = wrap->children().front()->GetComponent<engine::Animator>();
    return animator ? animator->CurrentStateName() : "none";
}
}  // namespace

// The door decides by the carpet's flag first and only then by the standing picture's sprite name,
// where a picture without a sprite counts as the bare mask.
TEST(ClothRoomTest, TheDoorReadsTheCarpetFlagThenTheStandingPicture) {
    struct Case {
        bool carpet;
        std::string sprite;
        std::string rivalAt2s5;  // Looking until 2 s, then the ending's own state
    };
    for (const Case& c : {Case{false, "", "TakeAway"}, Case{false, "Sprite/UI/UIMask", "TakeAway"},
                          Case{false, "Sprite/Stage68/FlowerCloth", "ClothLeave"},
                          Case{true, "Sprite/Stage68/FlowerCloth", "Leave"}}) {
        SCOPED_TRACE(c.sprite + (c.carpet ? " with the carpet" : ""));
        StageScene s(68);
        auto* script = engine::FindObjectOfType<Stage09PrefabController>();
        ASSERT_NE(script, nullptr);
        script->veruStandingImage->sprite = c.sprite;
        script->IsSuccessFlg = c.carpet;
        script->OnClickDoorOpen();
        s.RunFor(2.5);
        EXPECT_EQ(RivalState(s), c.rivalAt2s5);
    }
}

// Template 11's bowl listing dog food takes it and does nothing with it: no kitchen, no ending.
TEST(KonnyakuRoomTest, AnAcceptedIdWithoutAnActionIsOnlyUsedUp) {
    StageScene s(70);
    auto* bowl = engine::FindObjectOfType<Stage11ItemDropController>();
    ASSERT_NE(bowl, nullptr);
    bowl->dropItemIds.push_back(Stage11ItemDropController::dogFoodItemId);
    s.Take(Stage11ItemDropController::dogFoodItemId);
    ASSERT_EQ(s.controller->UserItems.size(), 1u);
    engine::PointerEventData drop;
    drop.pointerDrag = s.controller->UserItems[0].Get();
    bowl->OnDrop(drop);
    s.RunFor(7);
    EXPECT_FALSE(s.controller->UserItems[0]) << "the icon is used up";
    EXPECT_FALSE(s.Active("Canvas/StageHolder/Stage70/Room2/Bowl/CatFood"));
    EXPECT_FALSE(NoTouchColliderManager::Instance()->IsShown());
    EXPECT_TRUE(s.Lines("gameover").empty());
}

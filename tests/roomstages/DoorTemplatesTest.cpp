#include <gtest/gtest.h>

#include "engine/ui/UiQueries.h"
#include "roomstages/stages/Stage05PrefabController.h"
#include "roomstages/stages/Stage07PrefabController.h"
#include "tests/roomstages/RoomTestKit.h"

using roomtest::StageScene;

// Templates 05 and 23 share one door: with both pranks shown, the fire extinguisher wins.
TEST(DoorTemplatesTest, TheFireExtinguisherBeatsTheCrackerInBothTwins) {
    for (int sceneId : {64, 82}) {
        SCOPED_TRACE(sceneId);
        StageScene s(sceneId);
        auto* script = engine::FindObjectOfType<Stage05PrefabController>();
        ASSERT_NE(script, nullptr);
        script->brotherCrackerGameobject->SetActive(true);
        script->brotherFireExtinguisherGameobject->SetActive(true);
        script->OnClickDoorButtonForCracker();
        EXPECT_TRUE(NoTouchColliderManager::Instance()->IsShown());
        s.RunFor(7.5);
        EXPECT_EQ(s.Lines("clear").size(), 1u);
        EXPECT_TRUE(s.Lines("gameover").empty());
        EXPECT_FALSE(NoTouchColliderManager::Instance()->IsShown()) << "the clear dialog is modal";
    }
}

// Template 07 tests the conch before the floating boy; only the conch path hides the boy under
// water and leaves the floating one.
TEST(DoorTemplatesTest, TheConchInThePondBeatsTheFloatingBoy) {
    StageScene s(66);
    auto* script = engine::FindObjectOfType<Stage07PrefabController>();
    ASSERT_NE(script, nullptr);
    script->horagaiGameObject->SetActive(true);
    script->veruFloatGameObject->SetActive(true);
    script->isFloatVeru = true;
    script->OnclickDoorButton();
    s.RunFor(4.2);
    EXPECT_FALSE(script->veruWaterInImageGameObject->activeSelf());
    EXPECT_TRUE(script->veruFloatGameObject->activeSelf());
    s.RunFor(2.5);
    EXPECT_EQ(s.Lines("gameover").size(), 1u);
    EXPECT_FALSE(NoTouchColliderManager::Instance()->IsShown());
}

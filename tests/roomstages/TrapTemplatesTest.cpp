/*
 * Drops items on two stage scripts that take them without ending the play. On finds the script's
 * object by name, TakeAndDrop hands over the item, and the scene then runs on long enough for a
 * game over to show up in the trace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "roomstages/stages/DropStage13BrotherController.h"
#include "roomstages/stages/DropStage13TreeController.h"
#include "tests/roomstages/RoomTestKit.h"

using roomtest::StageScene;

namespace {

bool Locked() {
    return NoTouchColliderManager::Instance()->IsShown();
}

template <class T>
T* On(const std::string& name) {
    auto* g = engine::FindObjectByName(name, true);
    return g ? g->GetComponent<T>() : nullptr;
}

}  // namespace

TEST(TrapTemplatesTest, TheTreeTakesAThirdThrowWithoutEffect) {
    for (int sceneId : {72, 85}) {
        StageScene s(sceneId);
        s.RunFor(1);
        auto* tree = On<DropStage13TreeController>("Tree");
        ASSERT_NE(tree, nullptr) << sceneId;
        // Past the bat and the rival's fall the tree only swallows what is thrown.
        tree->showAnimationNum = 3;
        auto icon = s.TakeAndDrop(5, *tree);
        EXPECT_FALSE(icon) << "the orange is used up";
        EXPECT_FALSE(Locked());
        s.RunFor(3);
        EXPECT_TRUE(s.Lines("gameover").empty());
        // Active takes a full path, so the hidden bat is first found by name.
        EXPECT_FALSE(s.Active(engine::FindObjectByName("Bat", true)->Path()));
        // The throw is still counted, which moves the number from 3 to 4.
        EXPECT_EQ(tree->showAnimationNum, 4);
    }
}

TEST(TrapTemplatesTest, TheBrotherTakesTheMoneyWithoutEffect) {
    StageScene s(72);
    s.RunFor(1);
    auto* brother = On<DropStage13BrotherController>("Brother");
    ASSERT_NE(brother, nullptr);
    auto icon = s.TakeAndDrop(88, *brother);
    // An empty handle means that the icon is gone.
    EXPECT_FALSE(icon);
    s.RunFor(2);
    EXPECT_TRUE(s.Lines("gameover").empty());
    EXPECT_TRUE(brother->gameObject().activeInHierarchy());
    EXPECT_TRUE(s.Active("Canvas/StageHolder/Stage72/Room2/MoneyAngry"));
}

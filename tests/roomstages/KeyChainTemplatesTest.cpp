#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiQueries.h"
#include "roomstages/framework/WindowController.h"
#include "roomstages/stages/KeyChainItemDropController.h"
#include "roomstages/stages/KeyChainTemplate.h"
#include "roomstages/stages/Stage24PrefabController.h"
#include "tests/roomstages/RoomTestKit.h"

using engine::GameObject;
using engine::Ref;
using roomtest::StageScene;

namespace {

bool Locked() {
    return NoTouchColliderManager::Instance()->IsShown();
}

KeyChainTemplate* KeyChainOf(StageScene& s) {
    GameObject* root = s.controller->stagePrefabStageGameObject.Get();
    return root ? dynamic_cast<KeyChainTemplate*>(root->GetComponent<StagePrefabController>()) : nullptr;
}

// Drops the icon of a newly taken item on the target, as the pointer routing would.
Ref<GameObject> TakeAndDrop(StageScene& s, int itemId, KeyChainItemDropController& target) {
    s.Take(itemId);
    Ref<GameObject> icon = s.controller->UserItems.back();
    engine::PointerEventData drop;
    drop.pointerDrag = icon;
    target.OnDrop(drop);
    s.engine.RunFrame();
    return icon;
}

}  // namespace

// With no key picked up every key passes its lock; once the heart key (GetKey(7)) is taken, every
// ordinary key is refused with the key lock, in each of the three templates.
TEST(KeyChainTemplatesTest, KeysPassUntilALaterKeyIsPickedUp) {
    for (int sceneId : {79, 80, 89}) {
        SCOPED_TRACE(sceneId);
        StageScene s(sceneId);
        KeyChainTemplate* chain = KeyChainOf(s);
        ASSERT_NE(chain, nullptr);
        GameObject* keyLock = s.controller->keyLock.Get();
        for (int keyNum = 2; keyNum <= 7; ++keyNum) chain->OpenKey(keyNum);
        EXPECT_FALSE(keyLock->activeSelf());
        EXPECT_EQ(s.Count("se", "door_gacha"), 0);

        chain->GetKey(7);
        EXPECT_EQ(s.controller->GetItemId, 86) << "GetKey(k) hands over item 79 + k";
        s.controller->OnClickDialogOkButton();
        for (int keyNum = 2; keyNum <= 7; ++keyNum) chain->OpenKey(keyNum);
        EXPECT_TRUE(keyLock->activeSelf());
        EXPECT_EQ(s.Count("se", "door_gacha"), 6);
    }
}

// A refused key is used up and opens nothing; a listed item that is no key nor the knife is used up
// with no effect; an unlisted one goes back.
TEST(KeyChainTemplatesTest, EveryListedItemIsUsedUpAndOnlyKeysAndTheKnifeDoAnything) {
    StageScene s(89);
    auto* script = engine::FindObjectOfType<Stage24PrefabController>();
    ASSERT_NE(script, nullptr);
    auto* kitchenLock = script->kitchenCloseImage->GetComponent<KeyChainItemDropController>();
    ASSERT_NE(kitchenLock, nullptr);
    kitchenLock->dropItemIds.push_back(5);
    script->GetKey(3);
    s.controller->OnClickDialogOkButton();

    Ref<GameObject> refused = TakeAndDrop(s, 80, *kitchenLock);
    EXPECT_FALSE(refused) << "a refused key is used up";
    EXPECT_TRUE(s.controller->keyLock->activeSelf());
    EXPECT_TRUE(script->kitchenCloseImage->activeSelf());
    EXPECT_FALSE(script->kitchenOpenImage->activeSelf());

    int soundsBefore = static_cast<int>(s.Lines("se").size());
    Ref<GameObject> orange = TakeAndDrop(s, 5, *kitchenLock);
    EXPECT_FALSE(orange);
    EXPECT_EQ(static_cast<int>(s.Lines("se").size()), soundsBefore);
    Ref<GameObject> unlisted = TakeAndDrop(s, 19, *kitchenLock);
    EXPECT_TRUE(unlisted) << "an unlisted item stays in the bar";
}

// The robot opens to a tap when the bar has room: 1.2 s behind the lock. With four items held it
// shows the item-full dialog instead.
TEST(KeyChainTemplatesTest, TheRobotOpensToATapOnlyWithRoomInTheBar) {
    for (int held : {4, 3}) {
        SCOPED_TRACE(held);
        StageScene s(89);
        auto* script = engine::FindObjectOfType<Stage24PrefabController>();
        ASSERT_NE(script, nullptr);
        for (int id : {5, 8, 19, 22}) {
            if (static_cast<int>(s.controller->UserItems.size()) < held) s.Take(id);
        }
        s.engine.RunFrame();
        script->OnClickRobot();
        EXPECT_EQ(s.controller->itemFullDialog->activeSelf(), held == 4);
        EXPECT_EQ(Locked(), held == 3);
        s.RunFor(1.1);
        EXPECT_FALSE(script->robotOpen->activeSelf());
        s.RunFor(0.2);
        EXPECT_EQ(script->robotOpen->activeSelf(), held == 3);
        EXPECT_EQ(script->robot->activeSelf(), held == 4);
        EXPECT_FALSE(Locked());
    }
}

// Two taps bring a sliding window back to where it stood, each move 0.8 s behind the lock; the
// bath room's slide goes 300 units once and leaves the window deaf to taps.
TEST(KeyChainTemplatesTest, TheWindowSlidesBackAndForthAndTheBathRoomOnce) {
    StageScene s(89);
    auto* script = engine::FindObjectOfType<Stage24PrefabController>();
    ASSERT_NE(script, nullptr);
    GameObject* pane = script->windowRightOpenImage2.Get();
    auto* window = pane->GetComponent<WindowController>();
    ASSERT_NE(window, nullptr);
    float x = pane->transform.localPosition.x;
    window->OnClickWindow();
    EXPECT_TRUE(Locked());
    s.RunFor(0.85);
    EXPECT_FALSE(Locked());
    EXPECT_NEAR(pane->transform.localPosition.x, x - 250, 0.5);
    EXPECT_TRUE(window->isWindowOpen);
    window->OnClickWindow();
    s.RunFor(0.85);
    EXPECT_NEAR(pane->transform.localPosition.x, x, 0.5);
    EXPECT_FALSE(window->isWindowOpen);

    GameObject* mat = engine::FindObjectByName("Mat");
    ASSERT_NE(mat, nullptr);
    float matX = mat->transform.localPosition.x;
    mat->GetComponent<WindowController>()->OpenBathRoom();
    EXPECT_FALSE(Locked());
    s.RunFor(0.85);
    EXPECT_NEAR(mat->transform.localPosition.x, matX - 300, 0.5);
    EXPECT_FALSE(mat->GetComponent<engine::Image>()->raycastTarget);
    EXPECT_FALSE(mat->GetComponent<WindowController>()->isWindowOpen);
}

// Key 6 of the last room: the window's own slide frees the lock 0.8 s after the drop, before the
// key's sequence has shown the cat (at 0.5 s) and ended (at 1.5 s).
TEST(KeyChainTemplatesTest, KeySixOpensTheWindowAndTheWindowFreesTheLockFirst) {
    StageScene s(89);
    auto* script = engine::FindObjectOfType<Stage24PrefabController>();
    ASSERT_NE(script, nullptr);
    double start = s.engine.Time();
    script->OpenKey(6);
    EXPECT_TRUE(Locked());
    EXPECT_EQ(s.Count("se", "sei_ge_todana_cl01"), 1);
    EXPECT_EQ(s.Count("se", "sei_ge_todana_op01"), 1) << "the window opens";
    s.RunFor(0.6);
    EXPECT_FALSE(script->windowRightOpenImage->activeSelf());
    EXPECT_EQ(script->catKeyImage->GetComponent<engine::Animator>()->CurrentStateName(), "Move");
    EXPECT_TRUE(Locked());
    while (Locked() && s.engine.Time() - start < 2) s.engine.RunFrame();
    EXPECT_NEAR(s.engine.Time() - start, 0.8, 0.05);
    s.RunFor(1);
    EXPECT_FALSE(Locked());
}

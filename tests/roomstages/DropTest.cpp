/*
 * Drags item icons from the bar onto drop targets and trap zones and checks what becomes of the
 * icon, the target's after-objects and the input lock. A target looks the item's id up in its
 * list; a match hides or uses up the icon and shows the after-object at the same position, while a
 * miss gives the icon back. With an animator, that outcome is split: the drop starts the animation
 * and holds the lock, and the animation's end event finishes the work. The automation hooks are
 * tested on the same objects.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/framework/TrapZoneController.h"
#include "shell/common/GameAutomation.h"
#include "tests/engine/TestEngine.h"
#include "tests/roomstages/RoomTestKit.h"

using engine::GameObject;
using engine::Ref;
using roomtest::RoomFixture;

namespace {

struct DropTest : RoomFixture {
    GameObject* room = nullptr;
    DropController* target = nullptr;
    std::vector<GameObject*> after;

    void SetUp() override {
        RoomFixture::SetUp();
        room = Rect("Room", canvas, {0, 300}, {1080, 1000});
    }
    // A target for items 24 and 48 whose after-objects start hidden; configured before it wakes.
    DropController* Target(int afterCount, const std::string& controller = "") {
        GameObject* g = Rect("DropTarget", room, {200, 0}, {300, 300});
        // Adding components to an inactive object delays their waking until the lists and the
        // animator are set.
        g->SetActive(false);
        target = g->AddComponent<DropController>();
        // The position in this list selects the after-object: 24 is at index 0 and shows after[0],
        // 48 is at index 1 and shows after[1].
        target->beforeItemIds = {24, 48};
        for (int i = 0; i < afterCount; ++i) {
            GameObject* a = engine::CreateGameObject("After" + std::to_string(i), room);
            a->SetActive(false);
            after.push_back(a);
            target->afterItemGameObject.emplace_back(a);
        }
        if (!controller.empty()) {
            auto* animator = g->AddComponent<engine::Animator>();
            animator->controller = controller;
            target->animator = animator;
        }
        g->SetActive(true);
        return target;
    }
};

}  // namespace

TEST_F(DropTest, AListedItemShowsItsAfterObjectAndUsesTheIconUp) {
    Target(2);
    // Held as a Ref because the drop destroys the icon, and a plain pointer would be left
    // dangling.
    Ref<GameObject> icon = &Icon(48, {-300, 0})->gameObject();
    Drag(*icon, target->gameObject());
    EXPECT_FALSE(icon) << "the icon is used up";
    EXPECT_FALSE(after[0]->activeSelf());
    EXPECT_TRUE(after[1]->activeSelf());
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(roomtest::Logged(engine, "info OnDrop"));
}

TEST_F(DropTest, AnUnlistedItemOrSomethingElseChangesNothing) {
    Target(2);
    ItemPrefabController* icon = Icon(7, {-300, 0});
    Drag(icon->gameObject(), target->gameObject());
    EXPECT_TRUE(icon->gameObject().activeSelf());
    EXPECT_EQ(icon->gameObject().parent(), bar);
    EXPECT_EQ(icon->transform().localPosition.x, -300);
    // An icon that stayed transparent to raycasts could not be picked up again.
    EXPECT_TRUE(icon->gameObject().GetComponent<engine::CanvasGroup>()->blocksRaycasts);
    EXPECT_FALSE(after[0]->activeSelf() || after[1]->activeSelf() || target->IsSuccessFlg);
    EXPECT_FALSE(Locked());

    // Something that is no item icon is given back as well.
    GameObject* card = Rect("Card", bar, {300, 0}, {100, 100});
    // Calls the handler directly, since the card has no drag behaviour of its own to produce such
    // a drop.
    engine::PointerEventData drop;
    drop.pointerDrag = card;
    target->OnDrop(drop);
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(after[1]->activeSelf());
}

TEST_F(DropTest, WithAnAnimatorTheLockHoldsUntilTheAnimationCallsBack) {
    Target(2, "TestDropTarget");
    target->dropEndSuccessed = true;
    Ref<GameObject> icon = &Icon(24, {-300, 0})->gameObject();
    Drag(*icon, target->gameObject());
    // Item 24, the first in the list, sets "Action" to 1; 0 is the resting value the target
    // returns to afterwards.
    EXPECT_EQ(target->animator->GetInteger("Action"), 1);
    EXPECT_TRUE(target->IsSuccessFlg) << "set at once when the drop ends in success";
    EXPECT_TRUE(Locked());
    ASSERT_TRUE(icon);
    // During the animation the icon is only hidden. It is destroyed when the end event arrives, so
    // the object must still be alive here.
    EXPECT_FALSE(icon->activeSelf());
    // The state "UseFirst" calls EndAnimationEvent(0) when it ends.
    RunUntil(engine.Time() + 0.6);
    // The end event does the second half: it destroys the icon, shows the after-object, sets
    // "Action" back to 0 and releases the lock.
    EXPECT_FALSE(icon);
    EXPECT_TRUE(after[0]->activeSelf());
    EXPECT_EQ(target->animator->GetInteger("Action"), 0);
    EXPECT_FALSE(Locked());
}

TEST_F(DropTest, AnAfterListWithoutTheEntryKeepsTheIconHidden) {
    struct Case {
        int afterCount;
        bool error;
    };
    // Item 48 needs the after-object at index 1. An empty list is accepted quietly, while a list
    // of one is too short and logs an error. The quiet case has to come first, because logged
    // errors stay in the log for later passes.
    for (Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.afterCount);
        // Drops the pointers of the previous pass, so that indexes match the new target again.
        after.clear();
        Target(c.afterCount);
        Ref<GameObject> icon = &Icon(48, {-300, 0})->gameObject();
        Drag(*icon, target->gameObject());
        ASSERT_TRUE(icon) << "nothing to show: the icon is kept";
        EXPECT_FALSE(icon->activeSelf());
        EXPECT_FALSE(Locked());
        EXPECT_EQ(!LoggedErrors(engine).empty(), c.error);
        // The old target and the kept icon are removed so that they cannot take part in the next
        // pass.
        Destroy(&target->gameObject());
        Destroy(icon.Get());
        engine.RunFrame();
    }
}

TEST_F(DropTest, AWornItemCannotBeDragged) {
    Target(2);
    ItemPrefabController* icon = Icon(48, {-300, 0});
    // With this flag set the drag does not begin, so the target receives no drop at all and the
    // icon keeps its place.
    icon->disableEvent = true;
    Drag(icon->gameObject(), target->gameObject());
    EXPECT_FALSE(roomtest::Logged(engine, "info OnDrop"));
    EXPECT_TRUE(icon->gameObject().activeSelf());
    EXPECT_EQ(icon->transform().localPosition.x, -300);
    EXPECT_FALSE(after[1]->activeSelf());
}

TEST_F(DropTest, TheRunnerFindsHeldItemsAndTheTargetThatTakesThem) {
    Target(2);
    ItemPrefabController* icon = Icon(48, {-300, 0});
    engine.RunFrame();
    auto& automation = GameAutomation();
    // Stops the test before a hook that was not set is called.
    ASSERT_TRUE(automation.dropTargetFor && automation.hasItem && automation.itemSlot);
    // The target is found by what it accepts, whether or not the item is held: 24 is not in the
    // bar.
    EXPECT_EQ(automation.dropTargetFor(24), &target->gameObject());
    EXPECT_EQ(automation.itemSlot(48), &icon->gameObject());
    EXPECT_TRUE(automation.hasItem(48));
    EXPECT_FALSE(automation.hasItem(24));

    // Both objects are looked up through the hooks, the way an automatic run would find them, and
    // then dragged like any other.
    Drag(*automation.itemSlot(48), *automation.dropTargetFor(48));
    EXPECT_FALSE(automation.hasItem(48)) << "used up";
    target->gameObject().SetActive(false);
    EXPECT_NE(automation.dropTargetFor(24), &target->gameObject()) << "a hidden target takes nothing";
}

TEST_F(DropTest, ATrapZoneKeepsTheFirstItemLaidInItForGood) {
    Target(2);
    GameObject* zone = Rect("TrapZone", room, {-200, 300}, {300, 300});
    zone->AddComponent<TrapZoneController>();
    ItemPrefabController* laid = Icon(24, {-300, 0});
    ItemPrefabController* second = Icon(48, {0, 0});

    Drag(laid->gameObject(), *zone);
    // The zone's drop came before the icon's end of drag: the end parented it there and left it.
    EXPECT_EQ(laid->gameObject().parent(), zone);
    // Once laid, the icon's isDrag is false, and this is what tells it from the returned one
    // below, where it is still true.
    EXPECT_FALSE(laid->isDrag);
    EXPECT_NE(laid->transform().localPosition.x, -300);
    EXPECT_TRUE(laid->gameObject().GetComponent<engine::CanvasGroup>()->blocksRaycasts);
    // The target does not list 7, so only the zone could have been offered for it.
    EXPECT_EQ(GameAutomation().dropTargetFor(7), nullptr) << "a full zone takes nothing more";

    Drag(second->gameObject(), *zone);
    EXPECT_EQ(second->gameObject().parent(), bar) << "a full zone gives a second icon back";
    EXPECT_TRUE(second->isDrag);

    // A laid icon does not move again, not even onto a target that lists it. (It keeps the local
    // values it had in the bar; put it in view as the zone's layout would.)
    laid->transform().localPosition = {0, 0, 0};
    Drag(laid->gameObject(), target->gameObject());
    EXPECT_EQ(laid->gameObject().parent(), zone);
    EXPECT_TRUE(laid->gameObject().activeSelf());
    // Item 24 is on the target's list, so after[0] would have appeared had the drag gone through.
    EXPECT_FALSE(after[0]->activeSelf());
}

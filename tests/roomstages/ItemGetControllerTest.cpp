/*
 * Exercises the pick-up component against a fake scene that records dialog requests as short
 * strings in one journal. A test configures a pick-up, shows, hides or clicks it, and then
 * compares the journal. Order matters in it: the scene object must exist before a pick-up wakes,
 * since the pick-up finds it by name, and held items are put into the fake's list before the click
 * that looks at them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/ItemGetController.h"
#include "roomstages/framework/ItemGetHost.h"
#include "tests/roomstages/RoomTestKit.h"

using engine::GameObject;
using roomtest::RoomFixture;

namespace {

// Stands in for the scene controller: notes the dialogs it is asked for.
class FakeStageScene : public engine::Component, public ItemGetHost {
    ENGINE_COMPONENT(FakeStageScene)
public:
    // Borrowed from the fixture, which owns the vector. The dialog methods dereference it
    // unchecked, so it must be set before a pick-up can call them.
    std::vector<std::string>* journal = nullptr;
    std::vector<engine::Ref<GameObject>> UserItems;
    engine::Ref<GameObject> ItemList;

    void ItemGetDialog(int itemId) override { journal->push_back("get " + std::to_string(itemId)); }
    void ShowItemFullDialog() override { journal->push_back("full"); }
    void ShowGameOverDialog() override { journal->push_back("gameover"); }
    const std::vector<engine::Ref<GameObject>>& GetUserItems() const override { return UserItems; }
    GameObject* GetItemList() const override { return ItemList.Get(); }
};

void FakeStageScene::Describe(engine::ClassBuilder<FakeStageScene>&) {}
ENGINE_REGISTER(FakeStageScene, void, "RoomTestFakeStageScene")

struct ItemGetControllerTest : RoomFixture {
    FakeStageScene* scene = nullptr;
    std::vector<std::string> asked;

    void SetUp() override {
        RoomFixture::SetUp();
        scene = engine::CreateGameObject("StageSceneController", canvas)->AddComponent<FakeStageScene>();
        scene->journal = &asked;
        scene->ItemList = bar;
    }
    ItemPrefabController* Held(int itemId) {
        ItemPrefabController* icon = Icon(itemId, {0, 0});
        // The list keeps a reference and not the icon itself, so an entry stays behind after its
        // icon is destroyed.
        scene->UserItems.emplace_back(&icon->gameObject());
        return icon;
    }
    // A pick-up configured before it wakes.
    ItemGetController* Pickup(int conditional, int onShow = 0, int onHide = 0, bool badAnimation = false) {
        GameObject* g = Rect("Pickup", canvas, {0, 300}, {100, 100});
        // Inactive while being set up, because showing the object already offers activeGetItemId;
        // filled in later, the first showing would still see the default.
        g->SetActive(false);
        auto* pickup = g->AddComponent<ItemGetController>();
        pickup->conditionalItemId = conditional;
        pickup->activeGetItemId = onShow;
        pickup->disableGetItemId = onHide;
        if (badAnimation) {
            auto* animator = g->AddComponent<engine::Animator>();
            animator->controller = "Zamoko";
            pickup->badAnimator = animator;
        }
        g->SetActive(true);
        return pickup;
    }
};

}  // namespace

TEST_F(ItemGetControllerTest, AConditionalPickUpNeedsItsItemHeldOrTheStageEnds) {
    ItemGetController* plain = Pickup(0);
    EXPECT_EQ(plain->stageSceneController.Get(), scene) << "found by name";
    plain->OnClickGetConditionally(26);

    ItemGetController* needsBoots = Pickup(24, 0, 0, true);
    // Item 48 is held but 24 is wanted, so the click must be refused even though the bar is not
    // empty.
    ItemPrefabController* sandals = Held(48);
    needsBoots->OnClickGetConditionally(60);
    EXPECT_EQ(asked, (std::vector<std::string>{"get 26"})) << "the bad animation plays first";
    RunUntil(engine.Time() + 1.1);
    EXPECT_EQ(asked, (std::vector<std::string>{"get 26", "gameover"}));

    // A used-up icon no longer counts; a held one does.
    ItemPrefabController* boots = Held(24);
    engine::Destroy(&boots->gameObject());
    engine.RunFrame();
    // The destroyed icon still has its slot: 48 and an emptied reference make two. After the next
    // Held(24) the lookup has to cope with that dead entry and still find the live 24.
    ASSERT_EQ(scene->UserItems.size(), 2u);
    Held(24);
    needsBoots->OnClickGetConditionally(60);
    EXPECT_EQ(asked.back(), "get 60");
    EXPECT_TRUE(sandals->gameObject().activeSelf());
}

TEST_F(ItemGetControllerTest, AFullBarRefusesThePickUp) {
    ItemGetController* pickup = Pickup(0);
    // Three held items leave room. The fake only notes "get 5" and adds nothing to UserItems, so
    // the count is still three until Held(4) makes it four and the next pick-up is refused.
    for (int id : {1, 2, 3}) Held(id);
    pickup->OnClickItemGetCheckItemMax(5);
    EXPECT_EQ(asked, (std::vector<std::string>{"get 5"}));
    EXPECT_FALSE(pickup->gameObject().activeSelf()) << "taken";

    Held(4);
    ItemGetController* another = Pickup(0);
    another->OnClickItemGetCheckItemMax(6);
    EXPECT_EQ(asked.back(), "full");
    EXPECT_TRUE(another->gameObject().activeSelf()) << "the pick-up stays";
}

TEST_F(ItemGetControllerTest, ItemsOfferedWhenShownAndWhenHidden) {
    ItemGetController* pickup = Pickup(0, 70, 71);
    pickup->gameObject().SetActive(false);
    pickup->gameObject().SetActive(true);
    // Pickup() itself shows the object, which gives the first 70; hiding gives 71 and showing
    // again gives the second 70.
    EXPECT_EQ(asked, (std::vector<std::string>{"get 70", "get 71", "get 70"}));

    // Without a scene controller nothing is offered.
    engine::Destroy(&scene->gameObject());
    // Lets the destruction go through before the next pick-up wakes and looks for the scene.
    engine.RunFrame();
    Pickup(0, 80)->gameObject().SetActive(false);
    EXPECT_EQ(asked.size(), 3u);
}

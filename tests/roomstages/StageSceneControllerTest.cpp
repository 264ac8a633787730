/*
 * Plays stage scenes through their controller and checks menu buttons, room scrolling, item icons,
 * endings and hints. A StageScene is built for a scene id, the test calls the controller, a door
 * script or the hint dialog directly, and then lets frames or seconds run where moves,
 * destructions and delayed endings need them. Results are read from live objects, from player and
 * save data, and from recorded trace lines, in which scene 63 appears as 4.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/platform/StandInSdk.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/UiQueries.h"
#include "roomstages/framework/HintDialogController.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/framework/StagePrefabController.h"
#include "roomstages/framework/StageSceneController.h"
#include "roomstages/framework/ZamokoPrefabController.h"
#include "shell/data/PlayerData.h"
#include "shell/data/PreferencesManager.h"
#include "tests/TempFolder.h"
#include "tests/roomstages/RoomTestKit.h"

namespace {

// A template script that records its combination callback.
class CombineProbe : public StagePrefabController {
    ENGINE_COMPONENT(CombineProbe)
public:
    int combined = 0;

protected:
    void CallbackCombineItems() override { ++combined; }
};

}  // namespace

// Describes no fields, since the test sets combineItemIds straight on the instance.
void CombineProbe::Describe(engine::ClassBuilder<CombineProbe>&) {}
ENGINE_REGISTER(CombineProbe, StagePrefabController, "CombineProbe")

namespace {

const char* const kMenu = "Canvas/Dialogs/MenuDialog/Panel/";

}  // namespace

TEST(StageSceneControllerTest, TheTutorialsHideTheirMenuButtons) {
    struct Case {
        int sceneId;
        bool retry, hint, other;
    };
    // Scenes 60 and 61 hide the three buttons and 62 keeps the hint button; 63 is the counterpart
    // that shows them all, so a controller that hid them everywhere would fail.
    for (Case c : {Case{60, false, false, false}, Case{61, false, false, false}, Case{62, false, true, false},
                   Case{63, true, true, true}}) {
        SCOPED_TRACE(c.sceneId);
        roomtest::StageScene s(c.sceneId);
        ASSERT_NE(s.controller, nullptr);
        EXPECT_EQ(s.Find(std::string(kMenu) + "RetryButton")->activeSelf(), c.retry);
        EXPECT_EQ(s.Find(std::string(kMenu) + "HintButton")->activeSelf(), c.hint);
        EXPECT_EQ(s.Find(std::string(kMenu) + "OtherStageButton")->activeSelf(), c.other);
        EXPECT_EQ(s.controller->StageId, c.sceneId);
        EXPECT_EQ(s.controller->nowRoom, 2);
    }
}

TEST(StageSceneControllerTest, ArrowsMoveTheHolderARoomAtATime) {
    roomtest::StageScene s(63);
    s.controller->OnClickLeftButton();
    // The play starts in room 2, so one step left brings the holder to 1080 and reaches the end,
    // where the left arrow goes away. The 0.9 seconds cover the sliding.
    s.RunFor(0.9);
    EXPECT_FLOAT_EQ(s.controller->stageGameObject->transform.localPosition.x, 1080);
    EXPECT_FALSE(s.Active("Canvas/LeftButton"));
    EXPECT_TRUE(s.Active("Canvas/RightButton"));
    s.controller->OnClickRightButton();
    // A second click in the same frame must count as well: from room 1 at 1080, two steps of 1080
    // lead to room 3 at -1080.
    s.controller->OnClickRightButton();
    s.RunFor(0.9);
    EXPECT_FLOAT_EQ(s.controller->stageGameObject->transform.localPosition.x, -1080);
    EXPECT_FALSE(s.Active("Canvas/RightButton"));
    EXPECT_EQ(s.controller->nowRoom, 3);
}

TEST(StageSceneControllerTest, CombiningCountsIconsAndSparesWornOnes) {
    roomtest::StageScene s(63);
    auto* probe = s.PlaceTemplate<CombineProbe>();
    probe->combineItemIds = {80, 81};

    // Two icons of one listed id count twice.
    s.Take(80);
    EXPECT_EQ(probe->combined, 0);
    s.Take(80);
    EXPECT_EQ(probe->combined, 1);
    s.engine.RunFrame();
    EXPECT_EQ(s.controller->ItemList->childCount(), 0u);

    // A worn icon counts but stays in the worn list, and cannot be dragged.
    s.controller->SetWorn(true);
    s.Take(81);
    EXPECT_FALSE(s.controller->IsWorn());
    ASSERT_EQ(s.controller->wornItemList->childCount(), 1u);
    auto* worn = s.controller->wornItemList->GetChild(0)->GetComponent<ItemPrefabController>();
    EXPECT_TRUE(worn->disableEvent);
    EXPECT_EQ(worn->gameObject().name, "item");
    EXPECT_EQ(probe->combined, 1) << "the used-up pair no longer counts";
    // One fresh 80 and the worn 81 make up a pair, which raises the count from 1 to 2.
    s.Take(80);
    EXPECT_EQ(probe->combined, 2);
    s.engine.RunFrame();
    EXPECT_EQ(s.controller->wornItemList->childCount(), 1u);
    EXPECT_EQ(s.Count("item", "get 80"), 3);
}

TEST(StageSceneControllerTest, ANewIconClosesTheGapsOfUsedUpOnes) {
    roomtest::StageScene s(60);
    for (int id : {1, 2, 3}) s.Take(id);
    engine::Destroy(s.controller->ItemList->GetChild(0));
    // Destruction waits for the frame; without it the first icon would still be a child when the
    // fourth is laid out.
    s.engine.RunFrame();
    s.Take(4);
    // Two icons are left when 4 arrives, so a place worked out from the count alone would be 2 *
    // 160 = 320, where icon 3 was already lying. The row has to be laid out again from 0.
    std::vector<float> xs;
    for (auto& child : s.controller->ItemList->children()) xs.push_back(child->transform.localPosition.x);
    EXPECT_EQ(xs, (std::vector<float>{0, 160, 320})) << "no icon lies on another";
}

TEST(StageSceneControllerTest, AReplayCountsTheCoinButOnlyRankModeRaisesTheRank) {
    for (bool rank : {false, true}) {
        SCOPED_TRACE(rank);
        roomtest::StageScene s(63);
        // Marking stage 4 as cleared beforehand makes the clear below a replay.
        PreferencesManager::SetStageClear(4);
        PlayerData::Instance().StageRank = 20;
        PlayerData::IsRankLevel() = rank;
        s.controller->ShowGameClearDialog();
        EXPECT_EQ(PlayerData::Instance().Coin(), 11);
        EXPECT_EQ(PlayerData::Instance().StageRank, rank ? 21 : 20);
        ASSERT_FALSE(s.Lines("analytics").empty());
        // The finish line carries 4 in a normal play, but in rank mode 22, one above the rank of
        // 21 just reached.
        EXPECT_EQ(s.Lines("analytics").back(), rank ? "finish 22" : "finish 4");
        EXPECT_EQ(s.Count("clear", "4"), 1);
        EXPECT_TRUE(s.Active("Canvas/Dialogs/GameClearDialog"));
        // IsRankLevel() hands out a reference to a setting that is not part of s, so it is put
        // back by hand for the tests that follow.
        PlayerData::IsRankLevel() = false;
    }
}

TEST(StageSceneControllerTest, APlayEndsOnlyOnce) {
    roomtest::StageScene s(63);
    s.controller->ShowGameOverDialog();
    // The first ending wins. This clear must leave no clear line, no saved clear and no coin, so
    // the balance stays at 10, and the second game over must not be counted either.
    s.controller->ShowGameClearDialog();
    s.controller->ShowGameOverDialog();
    EXPECT_EQ(s.Count("gameover", "4"), 1);
    EXPECT_EQ(s.Lines("clear").size(), 0u);
    EXPECT_FALSE(PreferencesManager::IsStageClear(4));
    EXPECT_EQ(PlayerData::Instance().Coin(), 10);
    EXPECT_EQ(s.Count("analytics", "fail 4"), 1);
}

TEST(StageSceneControllerTest, TheWrongItemBeforeThePlainDoorIsCaught) {
    {
        roomtest::StageScene s(63);
        auto* door = s.PlaceTemplate<StagePrefabController>();
        engine::GameObject* root = &door->gameObject();
        door->stageSceneController = s.controller;
        door->trapSuccessItemId = 26;
        door->centerRoomGameObject = engine::CreateGameObject("Room2", root);
        engine::GameObject* rival = engine::CreateGameObject("Zamoko", root);
        rival->AddComponent<engine::Animator>()->controller = "Zamoko";
        rival->AddComponent<ZamokoPrefabController>()->zamokoAnimator =
            rival->GetComponent<engine::Animator>();
        rival->SetActive(false);
        door->zamokoGameObject = rival;

        // No trap zone: the door never clears.
        door->OnclickDoorButton();
        s.RunFor(6.5);
        EXPECT_EQ(s.Count("gameover", "4"), 1);
        EXPECT_FALSE(roomtest::Logged(s.engine, "info no successItem"));
    }

    roomtest::StageScene t(63);
    auto* door2 = t.PlaceTemplate<StagePrefabController>();
    door2->stageSceneController = t.controller;
    door2->trapSuccessItemId = 26;
    door2->trapZoneGameObject = engine::CreateGameObject("TrapZone", &door2->gameObject());
    // Item 5 lies in the trap zone where 26 is expected, so the door takes the wrong-item path and
    // logs it; the scene above has no zone and leaves that line out.
    engine::CreateGameObject("item", door2->trapZoneGameObject.Get())
        ->AddComponent<ItemPrefabController>()
        ->itemId = 5;
    door2->OnclickDoorButton();
    EXPECT_TRUE(roomtest::Logged(t.engine, "info no successItem"));
    EXPECT_TRUE(NoTouchColliderManager::Instance()->IsShown()) << "input stays locked through the ending";
    t.RunFor(1.5);
    EXPECT_EQ(t.Count("gameover", "4"), 1) << "without a rival the caught ending goes straight on";
    EXPECT_FALSE(NoTouchColliderManager::Instance()->IsShown());
}

TEST(HintDialogControllerTest, RowsFollowTheStageAndItsSavedProgress) {
    roomtest::StageScene s(63);
    auto* hints = s.Find("Canvas/Dialogs/HintDialog")->GetComponent<HintDialogController>();
    auto row = [&](int i, const char* part = "") {
        return s.Find("Canvas/Dialogs/HintDialog/Panel/HintRow" + std::to_string(i) + part);
    };

    // The tutorial room's index lies beyond the table: nothing to show, nothing read.
    hints->Init(39);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(row(i)->activeSelf()) << i;
    hints->OnClickConsumeCoinHint(0);
    EXPECT_EQ(PlayerData::Instance().Coin(), 7);
    EXPECT_FALSE(s.engine.Global<engine::SaveFile>().Load<std::string>("HintOpen").has_value())
        << "no hint, nothing recorded";

    // Another stage's progress is kept apart; two open hints of index 14 show rows 0 and 1 opened.
    for (int i = 0; i < 3; ++i) row(i)->SetActive(true);
    s.engine.Global<engine::SaveFile>().Save(
        "HintOpen",
        R"({"hintOpenStatusList":[{"stageId":14,"stageOpenIndex":2},{"stageId":3,"stageOpenIndex":1}]})");
    hints->Init(14);
    EXPECT_TRUE(row(0, "/HintText")->activeSelf());
    EXPECT_TRUE(row(1, "/HintText")->activeSelf());
    EXPECT_FALSE(row(1, "/HintButtons")->activeSelf());
    EXPECT_TRUE(row(2)->activeSelf());
    EXPECT_TRUE(row(2, "/HintButtons")->activeSelf());
    EXPECT_EQ(row(2, "/HintText")->GetComponentInChildren<engine::Text>(true)->text, "管理员将会跳到 ○上面");
    // Opening the third hint raises the saved index of stage 14 from 2 to 3 and must leave the
    // entry of stage 3 as it was.
    hints->OnClickConsumeCoinHint(2);
    EXPECT_EQ(
        s.engine.Global<engine::SaveFile>().Load<std::string>("HintOpen").value_or(""),
        R"({"hintOpenStatusList":[{"stageId":14,"stageOpenIndex":3},{"stageId":3,"stageOpenIndex":1}]})");

    // Index 0 has one hint: the later rows stay hidden once it is open.
    hints->Init(0);
    EXPECT_FALSE(row(1)->activeSelf());
    EXPECT_FALSE(row(2)->activeSelf());
    hints->OnClickConsumeCoinHint(0);
    EXPECT_FALSE(row(1)->activeSelf());
    // A click costs 3 coins: the balance went from 10 to 7 and then 4, and this one leaves 1, too
    // little for the next.
    EXPECT_EQ(PlayerData::Instance().Coin(), 1);
    hints->OnClickConsumeCoinHint(0);
    EXPECT_EQ(PlayerData::Instance().Coin(), 1) << "not enough coins: nothing taken";
}

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQueries.h"
#include "shell/cutscenes/BrotherMove.h"
#include "shell/cutscenes/DropEvent.h"
#include "shell/cutscenes/Filp.h"
#include "shell/cutscenes/FirstLoad.h"
#include "shell/data/PlayerData.h"
#include "shell/data/PreferencesManager.h"
#include "tests/TempFolder.h"

namespace {

struct Cutscene {
    TempFolder dir;
    engine::Engine engine{TempFolder::Options(dir.Path())};

    Cutscene() {
        engine.SetTargetFrameRate(45);
        PlayerData::Instance().Init();
    }
    void Play(const std::string& scene, double seconds) {
        engine.scenes().LoadNow(scene);
        engine.RunFor(seconds);
    }
    static void Tap(const char* name) {
        engine::GameObject* button = engine::FindObjectByName(name, true);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->activeSelf()) << name;
        button->GetComponent<engine::Button>()->Click();
    }
};

}  // namespace

// Both endings, replayed in rank mode after their stage is cleared: the rank rises by one, once,
// however often the exit is tapped before the next scene loads.
TEST(CutscenesTest, ARankModeReplayOfAnEndingRaisesTheRankOnce) {
    struct Case {
        const char* scene;
        int stageID;
        double length;
    };
    for (const Case& c : {Case{"Ending", 83, 26}, Case{"Ending2", 84, 21}}) {
        Cutscene t;
        PreferencesManager::SetStageClear(c.stageID);
        PlayerData::Instance().StageRank = 50;
        PlayerData::IsRankLevel() = true;
        t.Play(c.scene, c.length);
        Cutscene::Tap("exitBtn");
        Cutscene::Tap("exitBtn");
        EXPECT_EQ(PlayerData::Instance().StageRank, 51) << c.scene;
        EXPECT_EQ(PreferencesManager::GetStageRank(), 51) << c.scene;
        PlayerData::IsRankLevel() = false;
    }
}

// A first clear in rank mode records the episode's own id as the rank, not the rank plus one.
TEST(CutscenesTest, AFirstClearInRankModeSetsTheRankToTheEpisode) {
    Cutscene t;
    PlayerData::Instance().StageRank = 50;
    PlayerData::IsRankLevel() = true;
    t.Play("Ending2", 21);
    Cutscene::Tap("exitBtn");
    EXPECT_EQ(PlayerData::Instance().StageRank, 84);
    EXPECT_TRUE(PreferencesManager::IsStageClear(84));
    PlayerData::IsRankLevel() = false;
}

TEST(CutscenesTest, BrotherMoveSlidesForOneSecondAndEndsExactlyAtItsEnd) {
    Cutscene t;
    engine::Scene* scene = t.engine.scenes().CreateEmpty("S", engine::LoadSceneMode::Single);
    engine::GameObject* sister = scene->CreateRoot("sister");
    engine::GameObject* brother = scene->CreateRoot("brother");
    brother->SetActive(false);
    auto* move = brother->AddComponent<BrotherMove>();
    move->originPosX = -100;
    move->endPosX = 300;
    move->posY = 40;
    move->sister = sister;

    // The clamp: a time past 1 lands on the end, a time below 0 on the start.
    move->Move(1.7f);
    EXPECT_FLOAT_EQ(brother->transform.localPosition.x, 300);
    move->Move(-0.5f);
    EXPECT_FLOAT_EQ(brother->transform.localPosition.x, -100);

    brother->transform.localPosition = engine::Vector3{7, 7, 0};
    brother->SetActive(true);
    EXPECT_FALSE(sister->activeSelf());
    EXPECT_EQ(brother->transform.localPosition, (engine::Vector3{-100, 40, 0}));
    t.engine.RunFor(0.5);
    float mid = brother->transform.localPosition.x;
    EXPECT_GT(mid, -100);
    EXPECT_LT(mid, 300);
    t.engine.RunFor(0.6);
    EXPECT_EQ(brother->transform.localPosition, (engine::Vector3{300, 40, 0}));

    // Shown again, it starts over at the start and stays there: its time is spent.
    brother->SetActive(false);
    brother->SetActive(true);
    t.engine.RunFor(1);
    EXPECT_FLOAT_EQ(brother->transform.localPosition.x, -100);
}

// The relays are reached only by name, from animation events.
TEST(CutscenesTest, TheAnimationRelaysAnswerTheirEventsByName) {
    Cutscene t;
    engine::Scene* scene = t.engine.scenes().CreateEmpty("S", engine::LoadSceneMode::Single);
    engine::GameObject* brother = scene->CreateRoot("brother");
    brother->SetActive(false);
    engine::GameObject* dropper = scene->CreateRoot("dropper");
    dropper->AddComponent<DropEvent>()->Brother = brother;
    EXPECT_TRUE(dropper->SendMessage("OnShowObj"));
    EXPECT_TRUE(brother->activeSelf());

    engine::GameObject* card = scene->CreateRoot("card");
    card->AddComponent<Filp>();
    EXPECT_TRUE(card->SendMessage("Flip"));
    EXPECT_FALSE(card->activeSelf());

    // Without its top menu the end of the intro is a logged error, not a crash.
    engine::GameObject* intro = scene->CreateRoot("intro");
    intro->AddComponent<FirstLoad>();
    std::size_t mark = t.engine.trace().Lines().size();
    intro->SendMessage("EndAnimation");
    bool logged = false;
    for (std::size_t i = mark; i < t.engine.trace().Lines().size(); ++i)
        logged |= t.engine.trace().Lines()[i].kind == "log" &&
                  t.engine.trace().Lines()[i].details.rfind("error FirstLoad", 0) == 0;
    EXPECT_TRUE(logged);
}

/*
 * Puts the HUD template through real engine frames and checks what a player would see and hear:
 * panels, counters, scroll offsets, sounds and reports in the engine trace. The tests build Hud
 * fixtures, whose constructor starts an engine on a temporary folder, loads the player data and
 * instantiates the HUD. A test then usually binds a stage row with SetStage, taps buttons and lets
 * time pass. Order matters, because retry and next do nothing without a bound stage, and pictures,
 * coin flights and advert loads show their effect only after frames have run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/StandInSdk.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Templates.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/ui/UiQueries.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/GlobalEventHandle.h"
#include "shell/data/LanguageStaticData.h"
#include "shell/data/PlayerData.h"
#include "shell/data/StageStaticData.h"
#include "shell/hud/HintManager.h"
#include "shell/hud/UIManager.h"
#include "shell/services/BackController.h"
#include "tests/TempFolder.h"
#include "tests/engine/TestEngine.h"

namespace {

// Records, after the HUD's own fixed step, what a player would see of a view scroll.
class HudScrollRecorder : public engine::Component {
    ENGINE_COMPONENT(HudScrollRecorder)
public:
    struct Step {
        float x;
        // The first pair is the visibility of the two buttons, the second whether their taps are
        // still being worked off. They can disagree: during a right scroll the left button is
        // shown while rightFlag is set.
        bool blocked, left, right, rightFlag, leftFlag;
    };
    engine::Ref<engine::GameObject> background;
    std::vector<Step> steps;

    // Must sample after the HUD has moved in the same step. If it ran first, sample k would hold
    // the position of step k - 1 and the expected 72 * k would be one step off.
    void FixedUpdate() override {
        UIManager* hud = UIManager::Instance();
        steps.push_back({background ? background->transform.localPosition.x : 0.0f,
                         hud->panel_block->activeSelf(), hud->btn_left->activeSelf(),
                         hud->btn_right->activeSelf(), hud->RightBtnTapped(), hud->LeftBtnTapped()});
    }
};

// The game's own data and HUD template over an empty stage scene and a fresh profile.
struct Hud {
    // Declared before the engine, so the folder exists when the engine takes its path and is
    // removed only after the engine is gone.
    TempFolder dir;
    engine::Engine engine{TempFolder::Options(dir.Path())};
    // Asking for this global puts the simulated Android side in place, so reports and advert loads
    // get an answer.
    engine::StandInSdk& sdk = engine.Global<engine::StandInSdk>();
    UIManager* hud = nullptr;
    engine::GameObject* background = nullptr;

    Hud() {
        // A set rate makes runs repeatable: a frame lasts about 22 ms, so RunFor(0.85) covers some
        // 38 frames.
        engine.SetTargetFrameRate(45);
        // A fresh profile holds 10 coins, the balance from which the coin tests count.
        PlayerData::Instance().Init();
        engine.scenes().CreateEmpty("HudTest", engine::LoadSceneMode::Single);
        hud = engine::Instantiate(*engine::LoadTemplate("Prefabs/UI/HUD"))->GetComponent<UIManager>();
        background = engine::CreateGameObject("Background");
        // The HUD gets one frame to start up. Taking the mark afterwards keeps the trace lines of
        // that start out of Since().
        engine.RunFrame();
        mark = engine.trace().Lines().size();
    }

    // Looks a row up by scene ID, which is not the stage number the player sees: scene 5 is stage
    // 35, scene 1 is stage 31, scene 31 is stage 84 and scene 60 is stage 1.
    static const Stage* Row(int sceneID) { return StageStaticData::Instance().GetStageBySceneID(sceneID); }

    // Trace lines since the last Mark, as "KIND DETAILS".
    std::vector<std::string> Since() {
        std::vector<std::string> out;
        const auto& lines = engine.trace().Lines();
        for (std::size_t i = mark; i < lines.size(); ++i)
            out.push_back(lines[i].kind + " " + lines[i].details);
        return out;
    }
    // Compares the whole line, not a part of it, so "clear 35" would not be satisfied by "clear
    // 350".
    bool Traced(const std::string& line) {
        for (auto& l : Since())
            if (l == line) return true;
        return false;
    }
    int Count(const std::string& line) {
        int n = 0;
        for (auto& l : Since()) n += l == line;
        return n;
    }
    void Mark() { mark = engine.trace().Lines().size(); }

    // Index of the first trace line that Since, Traced and Count take into account.
    std::size_t mark = 0;
};

}  // namespace

// Empty because the recorder is added and filled from code and has nothing to be reached by name.
void HudScrollRecorder::Describe(engine::ClassBuilder<HudScrollRecorder>&) {}
ENGINE_REGISTER(HudScrollRecorder, void, "HudScrollRecorder")

TEST(UIManagerTest, AViewScrollMovesTenFixedStepsBehindTheBlockerAndClearsItsFlagOnTheEleventh) {
    struct Case {
        const char* what;
        bool right, left;
        // Shift of the background per fixed step. A right tap moves it to the left: ten steps of
        // -72 end at -720, a left tap ends at +720.
        float dx;
        bool leftShown;  // the opposite button while the scroll runs
    };
    const Case cases[] = {
        {"right", true, false, -72, true},
        {"left", false, true, 72, false},
        {"both tapped: right wins", true, true, -72, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hud h;
        h.hud->SetStage(Hud::Row(5), h.background);
        auto* rec = engine::CreateGameObject("Recorder")->AddComponent<HudScrollRecorder>();
        rec->background = h.background;
        h.engine.RunFrame();
        // Drops the samples taken before the tap, so that steps[0] is the first step of the
        // scroll.
        rec->steps.clear();
        if (c.right) h.hud->TapRightBtn();
        if (c.left) h.hud->TapLeftBtn();
        while (rec->steps.size() < 12) h.engine.RunFrame();

        for (int k = 1; k <= 10; ++k) {
            // Steps count from 1 and samples from 0: k = 3 reads steps[2] and expects -216 for a
            // right tap.
            const auto& s = rec->steps[k - 1];
            SCOPED_TRACE(k);
            EXPECT_FLOAT_EQ(s.x, c.dx * k);
            EXPECT_TRUE(s.blocked);
            EXPECT_EQ(s.left, c.leftShown);
            EXPECT_EQ(s.right, !c.leftShown);
            // With both buttons tapped both flags stay up for all ten steps, although only the
            // right scroll moves the background.
            EXPECT_EQ(s.rightFlag, c.right);
            EXPECT_EQ(s.leftFlag, c.left);
        }
        // The eleventh sample shows the scroll ending without a further shift, the twelfth that
        // nothing starts again afterwards, not even the left tap that lost to the right one.
        for (int k = 11; k <= 12; ++k) {
            const auto& s = rec->steps[k - 1];
            EXPECT_FLOAT_EQ(s.x, c.dx * 10);
            EXPECT_FALSE(s.blocked);
            EXPECT_FALSE(s.rightFlag);
            EXPECT_FALSE(s.leftFlag);
            EXPECT_EQ(s.left, c.leftShown);
        }
        // Has to be back at 0 when a scroll is over, whichever button started it.
        EXPECT_FLOAT_EQ(h.hud->moveValue, 0);
    }
}

TEST(UIManagerTest, ARoomStageScrollsNothingButBlocksAndSwapsTheButtons) {
    Hud h;
    // A room stage comes without a background, so the tap has to run its full course with nothing
    // to move.
    h.hud->SetStage(Hud::Row(60), nullptr);
    h.hud->TapLeftBtn();
    // After 0.1 s the scroll is still running; after 0.3 s in total it must be over and the
    // blocker gone.
    h.engine.RunFor(0.1);
    EXPECT_TRUE(h.hud->panel_block->activeSelf());
    EXPECT_TRUE(h.hud->btn_right->activeSelf());
    EXPECT_FALSE(h.hud->btn_left->activeSelf());
    h.engine.RunFor(0.2);
    EXPECT_FALSE(h.hud->panel_block->activeSelf());
    EXPECT_FALSE(h.hud->LeftBtnTapped());
    EXPECT_TRUE(LoggedErrors(h.engine).empty());
}

TEST(UIManagerTest, SetStageOfASceneStageShowsItsPanelTitleAndCoins) {
    Hud h;
    // Both end panels are opened first, so that finding them closed later proves SetStage closed
    // them.
    h.hud->panel_clear->SetActive(true);
    h.hud->panel_out->SetActive(true);
    h.hud->SetStage(Hud::Row(5), h.background);
    EXPECT_EQ(h.hud->text_stage->text, "第35关");
    EXPECT_EQ(h.hud->text_scene->text, "第35关");
    EXPECT_EQ(h.hud->text_coin->text, "10");
    EXPECT_EQ(h.hud->ryText_Coin->text, "10");
    EXPECT_TRUE(h.hud->panel_stage->activeSelf());
    EXPECT_TRUE(h.hud->sageAreaPanel->activeSelf());
    EXPECT_FALSE(h.hud->panel_clear->activeSelf());
    EXPECT_FALSE(h.hud->panel_out->activeSelf());
    EXPECT_TRUE(h.hud->btn_right->activeSelf());
    EXPECT_FALSE(h.hud->btn_left->activeSelf());
    EXPECT_EQ(h.hud->curBackground.Get(), h.background);
    EXPECT_TRUE(h.Traced("sound SYSTEM 2"));
    // The hint panel of the template is bound to the stage's scene and texts.
    ASSERT_TRUE(h.hud->hintManager);
    EXPECT_EQ(h.hud->hintManager->curStageID, 5);
    EXPECT_EQ(h.hud->hintManager->hintCode, "Hint_Stage5");
}

TEST(UIManagerTest, SetStageOfARoomStageLeavesTheScenePanelAsItWas) {
    // Both starting states are needed: with one alone, a SetStage that forced the panels to that
    // state would pass as well.
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        Hud h;
        h.hud->panel_stage->SetActive(shown);
        h.hud->sageAreaPanel->SetActive(shown);
        h.hud->SetStage(Hud::Row(60), nullptr);
        EXPECT_EQ(h.hud->panel_stage->activeSelf(), shown);
        EXPECT_EQ(h.hud->sageAreaPanel->activeSelf(), shown);
        EXPECT_TRUE(h.hud->btn_right->activeSelf());
        EXPECT_FALSE(h.hud->btn_left->activeSelf());
        EXPECT_EQ(h.hud->text_stage->text, "第1关");
        EXPECT_FALSE(h.hud->curBackground);
        EXPECT_TRUE(h.Traced("sound SYSTEM 2"));
    }
}

TEST(UIManagerTest, SetStageWithoutARecordLogsAndChangesNothing) {
    Hud h;
    h.hud->SetStage(Hud::Row(5), h.background);
    // The null row comes after a valid one, so "unchanged" can be checked as scene 5 and its
    // background still being bound.
    h.hud->SetStage(nullptr, nullptr);
    // Comparing the whole list also proves that the error is logged once and that the valid call
    // before it logged none.
    ASSERT_EQ(LoggedErrors(h.engine), std::vector<std::string>{"Error，TargetStage is Null"});
    EXPECT_EQ(h.hud->curStage->SceneID, 5);
    EXPECT_EQ(h.hud->curBackground.Get(), h.background);
}

// The stage select plays the game track: leaving restarts it after an end stage, and after a cut
// scene of the chained episode, which binds no stage and leaves silence or ST0 playing.
TEST(UIManagerTest, AnEndStageStartsSilentlyAndLeavingItRestartsTheGameTrack) {
    using BGM = hv::AudioManager::BGMType;
    // An end stage such as scene 30 restarts the track even if RYGAME is already on. Scene 5 and
    // the case without a stage restart it only when something else, or nothing, is playing.
    struct Case {
        int sceneID;  // 0: no stage bound
        BGM playing;
        bool restarts;
    };
    for (Case c : {Case{30, BGM::RYGAME, true}, Case{5, BGM::RYGAME, false}, Case{5, BGM::NO, true},
                   Case{0, BGM::ST0, true}, Case{0, BGM::RYGAME, false}}) {
        SCOPED_TRACE(c.sceneID);
        SCOPED_TRACE(static_cast<int>(c.playing));
        Hud h;
        if (c.sceneID) {
            h.hud->SetStage(Hud::Row(c.sceneID), h.background);
            // Taken from the data row rather than the table: the start sound is expected exactly
            // when the row is not an end stage.
            bool endStage = Hud::Row(c.sceneID)->IsEndStage;
            EXPECT_EQ(h.Traced("sound SYSTEM 2"), !endStage);
        }
        hv::AudioManager::Instance()->ChangeBGM(c.playing);
        // Set after ChangeBGM, so that a line it may have written cannot be mistaken for the
        // restart.
        h.Mark();
        h.hud->panel_clear->SetActive(true);
        h.hud->TapStageBtn();
        EXPECT_EQ(h.Traced("bgm RYGAME"), c.restarts);
        EXPECT_FALSE(h.hud->panel_stage->activeSelf());
        EXPECT_FALSE(h.hud->panel_clear->activeSelf());
        // The scene title is reused for the loading message while the stage select loads.
        EXPECT_EQ(h.hud->text_scene->text, LanguageStaticData::GetLanguageByCode("UI_LoadingTip"));
        EXPECT_TRUE(h.engine.scenes().IsLoaded("StageSelect"));
    }
}

TEST(UIManagerTest, TheClearPanelOpensAndPaysItsCoinWhenThePictureArrivesOrFails) {
    // The second address names no picture. The sprite then ends up empty, but the panel still
    // opens and the coin is still paid, so a missing picture cannot hold up the player.
    struct Case {
        const char* address;
        const char* shown;
    };
    for (Case c : {Case{"HUD/VideoNormal", "HUD/VideoNormal"}, Case{"Clear_NoSuchPicture", ""}}) {
        SCOPED_TRACE(c.address);
        Hud h;
        h.hud->SetStage(Hud::Row(5), h.background);
        h.hud->SetUntouchable();
        h.Mark();
        h.hud->SetStageClear(c.address);
        // The blocker must be down as soon as SetStageClear returns, while the panel and the coin
        // still wait for the answer about the picture a frame later.
        EXPECT_FALSE(h.hud->panel_block->activeSelf());
        EXPECT_FALSE(h.hud->panel_clear->activeSelf());
        EXPECT_EQ(PlayerData::Instance().Coin(), 10);
        h.engine.RunFrame();
        EXPECT_TRUE(h.hud->panel_clear->activeSelf());
        EXPECT_EQ(h.hud->img_clear->sprite, c.shown);
        EXPECT_EQ(PlayerData::Instance().Coin(), 11);
        // The report carries the stage number 35, not the scene ID 5.
        EXPECT_TRUE(h.Traced("clear 35"));
        EXPECT_TRUE(h.Traced("sound SYSTEM 1"));
        // The counter follows when the flying coin lands.
        EXPECT_EQ(h.hud->text_coin->text, "10");
        // The balance was already 11 while the counter still read 10; the coin lands within these
        // 0.85 s.
        h.engine.RunFor(0.85);
        EXPECT_EQ(h.hud->text_coin->text, "11");
        EXPECT_EQ(h.hud->ryText_Coin->text, "11");
    }
}

TEST(UIManagerTest, TheOutPanelShowsItsPictureAndPaysNothing) {
    Hud h;
    const Stage* row = Hud::Row(5);
    h.hud->SetStage(row, h.background);
    h.hud->SetStageOut(row->OutSprite1, 1);
    // A full second is long enough for a picture to arrive and a coin to land, so the unchanged
    // balance is not merely checked too early.
    h.engine.RunFor(1);
    EXPECT_TRUE(h.hud->panel_out->activeSelf());
    EXPECT_FALSE(h.hud->panel_clear->activeSelf());
    EXPECT_TRUE(h.Traced("out 35 1"));
    EXPECT_EQ(PlayerData::Instance().Coin(), 10);
}

TEST(UIManagerTest, TheFlyingCoinLandsOnTheBalanceOfItsLandingAndGoesAway) {
    Hud h;
    h.hud->SetStage(Hud::Row(5), h.background);
    // The balance goes from 10 to 11 and the purchase takes it to 8, which shows at once. On
    // landing the counter must read the balance of that moment and stay at 8; a value remembered
    // from take-off would bring back 11.
    PlayerData::Instance().AddCoin(1, true);
    PlayerData::Instance().ConsumeCoin(3);  // a purchase while the coin flies
    EXPECT_EQ(h.hud->text_coin->text, "8");
    h.engine.RunFrame();
    h.engine.RunFrame();
    // This pointer is good only until the landing, when the object goes away; the later check
    // therefore searches by name again.
    engine::GameObject* coin = h.hud->gameObject().Find("CoinFly");
    ASSERT_NE(coin, nullptr);
    EXPECT_FLOAT_EQ(coin->transform.localScale.x, 0.8f);
    h.engine.RunFor(0.85);
    EXPECT_EQ(h.hud->text_coin->text, "8");
    EXPECT_EQ(h.hud->gameObject().Find("CoinFly"), nullptr);
    EXPECT_EQ(h.Count("sound SYSTEM 1"), 2);

    // Without the fly-in the counters change at once.
    PlayerData::Instance().AddCoin(2, false);
    EXPECT_EQ(h.hud->text_coin->text, "10");
    EXPECT_EQ(h.hud->ryText_Coin->text, "10");
}

TEST(UIManagerTest, RetryReplaysTheBoundStage) {
    {
        // With no stage bound, neither button may ask for a scene.
        Hud h;
        h.hud->TapRetryBtn();
        h.hud->TapNextStageBtn();
        EXPECT_FALSE(h.engine.scenes().HasPending());
    }
    {
        Hud h;
        h.hud->SetStage(Hud::Row(5), h.background);
        h.hud->TapRetryBtn();
        EXPECT_TRUE(h.engine.scenes().IsLoaded("Stage5"));
    }
    {
        Hud h;
        // Room stages share the scene StageRy, so its name alone does not tell which room is
        // meant. LevelWillIndex carries that, and retry has to leave it at 63.
        PlayerData::Instance().LevelWillIndex = 63;
        h.hud->SetStage(Hud::Row(63), nullptr);
        h.hud->TapRetryBtn();
        EXPECT_TRUE(h.engine.scenes().IsLoaded("StageRy"));
        EXPECT_EQ(PlayerData::Instance().LevelWillIndex, 63);
    }
}

TEST(UIManagerTest, NextOpensTheFollowingStageAndNothingAfterTheLast) {
    {
        // Next follows stage numbers: scene 5 is stage 35, and stage 36 is scene 6.
        Hud h;
        h.hud->SetStage(Hud::Row(5), h.background);
        h.hud->TapNextStageBtn();
        EXPECT_TRUE(h.engine.scenes().IsLoaded("Stage6"));
    }
    {
        Hud h;
        // The last stage has scene ID 31 although room stages have IDs from 60 on, so the end
        // cannot be found by the highest scene ID.
        h.hud->SetStage(Hud::Row(31), h.background);  // stage 84
        h.hud->TapNextStageBtn();
        EXPECT_FALSE(h.engine.scenes().HasPending());
    }
}

TEST(UIManagerTest, NextInRankModeOpensARandomStageFromTheSeededGenerator) {
    Hud h;
    PlayerData::IsRankLevel() = true;
    h.hud->SetStage(Hud::Row(5), h.background);
    h.engine.random().Seed(7);
    // A second generator with the same seed foretells each choice. This holds only while a tap
    // makes exactly one Range(1, 85) draw and nothing else draws from the engine's generator in
    // between.
    engine::Random same(7);
    for (int i = 0; i < 40; ++i) {
        // The upper bound is exclusive, which gives stages 1 to 84.
        int want = same.Range(1, 85);
        ASSERT_GE(want, 1);
        ASSERT_LE(want, 84);
        h.hud->TapNextStageBtn();
        // Stages 1 to 30 are rooms, and their index is the scene ID: stage 1 gives 60, stage 30
        // gives 89. Higher numbers need the table, which turns 35 into "Stage5".
        if (want <= 30) {
            EXPECT_TRUE(h.engine.scenes().IsLoaded("StageRy"));
            EXPECT_EQ(PlayerData::Instance().LevelWillIndex, want + 59);
        } else {
            int scene = StageStaticData::Instance().GetSceneIDByStageID(want);
            EXPECT_TRUE(h.engine.scenes().IsLoaded("Stage" + std::to_string(scene))) << want;
        }
        h.engine.RunFrame();  // apply the load; the HUD survives it
        // The next round taps through the same pointer, so the test stops here if the HUD was
        // replaced.
        ASSERT_EQ(UIManager::Instance(), h.hud);
    }
}

TEST(UIManagerTest, VideoButtonsAreGreyWhileNoVideoIsLoaded) {
    Hud h;
    h.hud->SetStage(Hud::Row(5), h.background);
    // The four images that follow the video state on their own; the room button below is coloured
    // through RyRewardBtnState.
    std::vector<engine::Image*> images = {h.hud->img_adCoin.Get(), h.hud->img_RY_adCoin.Get(),
                                          h.hud->btn_doubleReward.Get(), h.hud->btn_outAd.Get()};
    for (auto* image : images) EXPECT_EQ(image->material, "grey") << image->gameObject().Path();
    EXPECT_FALSE(h.hud->anim_adCoin->IsPlaying());
    EXPECT_EQ(h.hud->GetVideoSprite(), h.hud->sprite_video_disable);
    auto* room = engine::CreateGameObject("RoomRewardBtn")->AddComponent<engine::Image>();
    h.hud->RyRewardBtnState(room);
    EXPECT_EQ(room->material, "grey");

    // The stand-in SDK answers the load started by the check a second later.
    h.engine.RunFor(1.5);
    for (auto* image : images) EXPECT_EQ(image->material, "") << image->gameObject().Path();
    EXPECT_TRUE(h.hud->anim_adCoin->IsPlaying());
    EXPECT_EQ(h.hud->GetVideoSprite(), h.hud->sprite_video_normal);
    h.hud->RyRewardBtnState(room);
    EXPECT_EQ(room->material, "");

    // A failed load or a closed video greys them again and puts the wobble back upright.
    h.engine.RunFor(0.05);
    GlobalEventHandle::OnAdLoaded().Raise(false);
    for (auto* image : images) EXPECT_EQ(image->material, "grey");
    EXPECT_FALSE(h.hud->anim_adCoin->IsPlaying());
    EXPECT_FLOAT_EQ(h.hud->anim_adCoin->transform().localEulerAngles.z, 0);
}

TEST(UIManagerTest, ThePreferencesReachTheDiskOnlyOnPauseResumeAndQuit) {
    Hud h;
    // A later copy of the HUD removes its component and flushes nothing.
    engine::GameObject* copy = engine::Instantiate(*engine::LoadTemplate("Prefabs/UI/HUD"));
    // The copy loses its component within this frame, but its object and children stay, as the
    // StagePanel check shows.
    h.engine.RunFrame();
    EXPECT_EQ(copy->GetComponent<UIManager>(), nullptr);
    EXPECT_NE(copy->Find("StagePanel"), nullptr);
    h.hud->SetStage(Hud::Row(5), h.background);
    PlayerData::Instance().AddCoin(5, false);
    h.engine.scenes().LoadScene("StageSelect");
    h.engine.RunFor(1);
    EXPECT_EQ(UIManager::Instance(), h.hud);
    // Counted since the fixture was built, so the copy's removal, the coin change and the scene
    // load are all covered. The later counts of 1, 2 and 3 add up from here.
    EXPECT_EQ(h.Count("pref flush"), 0);
    EXPECT_FALSE(std::filesystem::exists(h.dir / engine::PreferencesStore::FileName));

    h.engine.Pause(true);
    EXPECT_EQ(h.Count("pref flush"), 1);
    // The file must hold the 10 starting coins plus the 5 added.
    EXPECT_NE(TempFolder::ReadFile(h.dir / engine::PreferencesStore::FileName).find("\"PlayerCoinValue\":15"),
              std::string::npos);
    h.engine.Pause(false);
    EXPECT_EQ(h.Count("pref flush"), 2);
    h.engine.Quit();
    EXPECT_EQ(h.Count("pref flush"), 3);
}

TEST(UIManagerTest, TheTutorialOverlayOpensOnAStepAndClosesOnTap) {
    Hud h;
    h.hud->SetStage(Hud::Row(1), h.background);
    EXPECT_FALSE(h.hud->IsOpeningTutorialPanel());
    h.hud->ShowTutorial(101);
    EXPECT_TRUE(h.hud->IsOpeningTutorialPanel());
    // Asks only for some text, so the wording of step 101 can change without touching the test.
    EXPECT_FALSE(h.hud->text_tutorial->text.empty());
    h.hud->TapCloseTutorial();
    EXPECT_FALSE(h.hud->IsOpeningTutorialPanel());
}

TEST(UIManagerTest, TheRoomEndingButtonGoesOnToTheFirstSceneStageUnlessOpenedFromTheSelect) {
    for (bool fromSelect : {false, true}) {
        SCOPED_TRACE(fromSelect);
        Hud h;
        auto* back = engine::CreateGameObject("BackController")->AddComponent<BackController>();
        // Tells the HUD where the ending was opened from. The tap uses the flag up in both cases,
        // so it cannot steer a later ending.
        back->TitleVideo = fromSelect;
        h.hud->TapGoToHvByVideo();
        EXPECT_EQ(h.engine.scenes().IsLoaded("StageSelect"), fromSelect);
        EXPECT_EQ(h.engine.scenes().IsLoaded("Stage1"), !fromSelect);  // stage 31
        EXPECT_FALSE(back->TitleVideo);
    }
}

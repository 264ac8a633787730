/*
 * Drives the hint panel through its ways of selling a stage's hint and answer text: coins, a
 * rewarded video, and the call that opens it with the next text already bought. The fixture loads
 * the panel and the toast host from their templates, and Start sets the coins and the video fill
 * before it points the panel at stage 5. The tests then tap buttons or call the panel directly,
 * let engine time pass, and compare the panel's objects with the stored purchases and the coin
 * balance. Purchases are stored by stage number, while one panel object serves several stages in
 * turn.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/StandInSdk.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiGeometry.h"
#include "shell/common/GlobalEventHandle.h"
#include "shell/data/LanguageStaticData.h"
#include "shell/data/PlayerData.h"
#include "shell/data/PreferencesManager.h"
#include "shell/hud/HintManager.h"
#include "shell/services/AdManager.h"
#include "tests/TempFolder.h"
#include "tests/engine/TestEngine.h"

namespace {

// The game's hint panel and toast host in a stage scene, a player with `coins`, and the stand-in
// SDK filling rewarded videos or not.
struct HintFixture : ::testing::Test {
    TempFolder data;
    engine::Engine e{TempFolder::Options(data.Path())};
    // Bound from the engine, so it has to be declared after it; members are initialised in the
    // order of declaration.
    engine::StandInSdk& sdk = e.Global<engine::StandInSdk>();
    engine::Scene* scene = e.scenes().CreateEmpty("Stage", engine::LoadSceneMode::Single);
    HintManager* panel = nullptr;

    void SetUp() override {
        e.SetTargetFrameRate(45);
        engine::GameObject* canvas = scene->CreateRoot("Canvas");
        canvas->AddComponent<engine::Canvas>()->Apply();
        for (const char* name : {"Prefabs/UI/ToastHost", "Prefabs/UI/HintPanel"})
            if (const engine::GameObject* prefab = engine::LoadTemplate(name))
                engine::Instantiate(*prefab, canvas);
        // If the template fails to load, the pointer stays null, which is why the tests assert on
        // it before they call Start.
        if (auto* root = canvas->Find("HintPanel")) panel = root->GetComponent<HintManager>();
    }
    void TearDown() override {
        // Turns every error left in the trace into a failure, so a test also fails on an error it
        // did not look for.
        for (auto& line : LoggedErrors(e)) ADD_FAILURE() << line;
    }
    // A finger's tap, through the pointer routing.
    void Tap(const engine::Ref<engine::GameObject>& target) {
        // A failed assertion returns from this helper only; the calling test carries on.
        ASSERT_TRUE(target && target->activeInHierarchy());
        auto& input = e.Global<engine::PointerInput>();
        input.Press(engine::ScreenPointOf(*target));
        input.Release(engine::ScreenPointOf(*target));
        e.RunFrame();
    }
    void Start(int coins, bool video) {
        // The coins are stored before Init, because PlayerData takes its balance from the stored
        // value. A second call in the same test therefore resets the balance too.
        PreferencesManager::SetCoinValue(coins);
        PlayerData::Instance().Init();
        sdk.SetFill(engine::AdKind::Video, video);
        if (video) {
            AdManager::Instance()->CheckVideo();
            e.RunFor(1.1);  // the stand-in answers a load after 1 s
        }
        panel->Init(5, "Hint_Stage5", "Answer_Stage5");
    }
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
    // Searches the whole trace, so a test that loops over cases must clear it first or it would
    // find the toast of an earlier case.
    bool Toasted(const std::string& text) {
        for (auto& line : e.trace().Lines())
            if (line.kind == "toast" && line.details == text) return true;
        return false;
    }
};

}  // namespace

TEST_F(HintFixture, CoinsBuyATextWhenThereAreEnough) {
    ASSERT_NE(panel, nullptr);
    struct Case {
        int coins;
        bool bought;
        int left;
    };
    // A text costs 3 coins: 10 leaves 7, exactly 3 is still enough and leaves 0, and 2 is too few,
    // so the balance stays at 2 and the no-coins toast appears.
    for (Case c : {Case{10, true, 7}, Case{3, true, 0}, Case{2, false, 2}}) {
        SCOPED_TRACE(c.coins);
        e.trace().Clear();
        // The cases share one profile, so the hint bought in one case has to be cleared or the
        // next would open with it already owned.
        PreferencesManager::SetInt("HintStatus_5", 0);
        Start(c.coins, false);
        EXPECT_FALSE(panel->gameObject().activeSelf());  // Init closes it
        panel->OpenPanel();
        EXPECT_TRUE(panel->gameObject().activeSelf());
        EXPECT_EQ(panel->text_tip->text, LanguageStaticData::GetLanguageByCode("UI_HintTip2"));
        EXPECT_TRUE(Shown(panel->obj_hintCoin));
        EXPECT_FALSE(Shown(panel->obj_hintAd));
        EXPECT_FALSE(Shown(panel->obj_hintLog));

        Tap(panel->btn_hint);
        e.RunFor(0.1);
        EXPECT_EQ(PlayerData::Instance().Coin(), c.left);
        EXPECT_EQ(PreferencesManager::IsGotHint(5), c.bought);
        EXPECT_EQ(Shown(panel->obj_hintLog), c.bought);
        EXPECT_EQ(Shown(panel->btn_hint), !c.bought);
        EXPECT_EQ(Toasted(LanguageStaticData::GetLanguageByCode("UI_NoCoin")), !c.bought);
        if (c.bought) {
            EXPECT_EQ(panel->text_hint->text, LanguageStaticData::GetLanguageByCode("Hint_Stage5"));
        }
        // Hint and answer are bought separately; paying for one leaves the other locked.
        EXPECT_FALSE(PreferencesManager::IsGotAnswer(5));
    }
}

// Buys the answer of stage 5, moves the same panel to stage 6 and back, and checks that the text
// follows the stage number and not the panel's last state.
TEST_F(HintFixture, ABoughtTextShowsOnEveryLaterVisitAndOnlyForItsStage) {
    ASSERT_NE(panel, nullptr);
    Start(10, false);
    panel->OpenPanel();
    Tap(panel->btn_answer);
    Tap(panel->gameObject().Find("Window/CloseBtn"));
    EXPECT_FALSE(panel->gameObject().activeSelf());

    panel->Init(6, "Hint_Stage6", "Answer_Stage6");
    panel->OpenPanel();
    EXPECT_TRUE(Shown(panel->btn_answer));
    EXPECT_FALSE(Shown(panel->obj_answerLog));

    panel->Init(5, "Hint_Stage5", "Answer_Stage5");
    panel->OpenPanel();
    EXPECT_FALSE(Shown(panel->btn_answer));
    EXPECT_TRUE(Shown(panel->obj_answerLog));
    EXPECT_EQ(panel->text_answer->text, LanguageStaticData::GetLanguageByCode("Answer_Stage5"));
    // Only the answer was bought, so the hint is still on offer.
    EXPECT_TRUE(Shown(panel->btn_hint));
    // Tapping a bought text again never charges twice.
    panel->TapGetAnswerBtn();
    // 10 coins less one price of 3; a second charge would leave 4.
    EXPECT_EQ(PlayerData::Instance().Coin(), 7);
}

// Follows one panel through two videos, the first closed early and the second rewarded, and checks
// that the reward alone stores a text.
TEST_F(HintFixture, AVideoPaysOnlyOnItsRewardAndTheMarksFollowTheAdvert) {
    ASSERT_NE(panel, nullptr);
    Start(10, true);
    panel->OpenPanel();
    ASSERT_TRUE(panel->isAdLoaded);
    EXPECT_EQ(panel->text_tip->text, LanguageStaticData::GetLanguageByCode("UI_HintTip"));
    EXPECT_TRUE(Shown(panel->obj_hintAd));
    EXPECT_FALSE(Shown(panel->obj_hintCoin));

    // A video plays even with coins enough; closed early, it buys nothing and costs nothing.
    panel->TapGetHintBtn();
    e.RunFrame();
    ASSERT_TRUE(sdk.IsShowingVideo());
    ASSERT_TRUE(sdk.Close());
    e.RunFor(0.1);
    EXPECT_FALSE(PreferencesManager::IsGotHint(5));
    EXPECT_EQ(PlayerData::Instance().Coin(), 10);
    EXPECT_TRUE(Shown(panel->btn_hint));
    // The close says no video is ready: the panel offers coins until the next one loads.
    EXPECT_FALSE(panel->isAdLoaded);
    EXPECT_TRUE(Shown(panel->obj_hintCoin));
    EXPECT_EQ(panel->text_tip->text, LanguageStaticData::GetLanguageByCode("UI_HintTip2"));
    // The test starts no load itself; the next video has to be on its way already, and 1.1 s
    // covers the 1 s it takes.
    e.RunFor(1.1);
    EXPECT_TRUE(panel->isAdLoaded);
    EXPECT_TRUE(Shown(panel->obj_answerAd));

    panel->TapGetAnswerBtn();
    e.RunFrame();
    ASSERT_TRUE(sdk.Reward());
    e.RunFor(0.1);
    EXPECT_TRUE(PreferencesManager::IsGotAnswer(5));
    EXPECT_TRUE(Shown(panel->obj_answerLog));
    EXPECT_EQ(panel->text_answer->text, LanguageStaticData::GetLanguageByCode("Answer_Stage5"));
    // Still the full 10: a text paid for with a video takes no coins, even when the player has
    // enough.
    EXPECT_EQ(PlayerData::Instance().Coin(), 10);

    // Closed, the panel no longer follows the advert.
    EXPECT_FALSE(panel->isAdLoaded);  // the video's close said none is ready
    panel->ClosePanel();
    // Announces a ready video to a closed panel. Its flag was false before and must stay so, which
    // shows that closing ended the subscription.
    GlobalEventHandle::OnAdLoaded().Raise(true);
    EXPECT_FALSE(panel->isAdLoaded);
}

// The stage is changed between the start of the video and its reward, so the purchase has to
// remember the stage it was begun for.
TEST_F(HintFixture, ARewardThatLandsAfterTheStageChangedStoresWhatWasPaidFor) {
    ASSERT_NE(panel, nullptr);
    Start(10, true);
    panel->OpenPanel();
    panel->TapGetHintBtn();
    e.RunFrame();
    panel->Init(6, "Hint_Stage6", "Answer_Stage6");
    ASSERT_TRUE(sdk.Reward());
    e.RunFor(0.1);
    EXPECT_TRUE(PreferencesManager::IsGotHint(5));
    EXPECT_FALSE(PreferencesManager::IsGotHint(6));
    // The panel now stands for stage 6, so the late reward must not mark the text on show as
    // bought either.
    EXPECT_FALSE(panel->getHint);
}

TEST_F(HintFixture, TheOutPanelVideoBuysTheNextTextNotYetBought) {
    ASSERT_NE(panel, nullptr);
    Start(10, false);
    // Another stage's answer is still on the panel from the visit before.
    panel->Init(6, "Hint_Stage6", "Answer_Stage6");
    panel->OpenPanel();
    // Paid in coins, since Start was told to fill no video: 10 less 3 leaves the 7 checked at the
    // end.
    panel->TapGetAnswerBtn();
    ASSERT_TRUE(Shown(panel->obj_answerLog));

    panel->Init(5, "Hint_Stage5", "Answer_Stage5");
    // Buys without a tap and without taking coins. The answer left over from stage 6 must give way
    // to the button that offers the answer of stage 5.
    panel->OpenPanelWithHintOrAnswer();  // neither bought: only the hint
    EXPECT_TRUE(PreferencesManager::IsGotHint(5));
    EXPECT_FALSE(PreferencesManager::IsGotAnswer(5));
    EXPECT_TRUE(Shown(panel->obj_hintLog));
    EXPECT_TRUE(Shown(panel->btn_answer));
    EXPECT_FALSE(Shown(panel->obj_answerLog));
    EXPECT_TRUE(Shown(panel->obj_answerCoin));

    panel->ClosePanel();
    // The same call moves on by what is stored: with the hint owned it buys the answer, and both
    // texts are then shown.
    panel->OpenPanelWithHintOrAnswer();  // hint bought: now the answer
    EXPECT_TRUE(PreferencesManager::IsGotAnswer(5));
    EXPECT_TRUE(Shown(panel->obj_hintLog));
    EXPECT_TRUE(Shown(panel->obj_answerLog));
    EXPECT_EQ(panel->text_answer->text, LanguageStaticData::GetLanguageByCode("Answer_Stage5"));
    EXPECT_EQ(PlayerData::Instance().Coin(), 7);  // only the other stage's answer was paid in coins
}

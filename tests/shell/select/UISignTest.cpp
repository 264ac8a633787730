/*
 * Checks the seven-day sign-in dialog: how its days look, when a claim is possible and what plain
 * and doubled claims pay. Today builds preferences from which PlayerData works out the day of the
 * cycle; UISign draws its items from that day, and a claim changes the coins and the stored
 * sign-in state. Most tests use the dialog of the real stage-select scene, while the last one
 * assembles its own over a cut-down Sign table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/scene/Templates.h"
#include "shell/data/PreferencesManager.h"
#include "shell/select/UISignItem.h"
#include "tests/engine/TestEngine.h"
#include "tests/shell/select/SelectFixture.h"

namespace {

// The profile on a day of the cycle: the day before it was claimed yesterday, or today itself
// was claimed already.
std::vector<SelectBook::Pref> Today(int day, bool claimed) {
    if (claimed) return {{"LastLogin", "2026-01-05"}, {"LastSignID", day}, {"IsSign", 1}};
    // Day 1 comes after day 7, so its predecessor is 7; for day 4 it is 3. IsSign belongs to the
    // date in LastLogin, so here it says that yesterday was claimed.
    return {{"LastLogin", "2026-01-04"}, {"LastSignID", day == 1 ? 7 : day - 1}, {"IsSign", 1}};
}

// L light, D dark, M light with the claimed mark.
char LookOf(const UISignItem& day) {
    bool light = SelectBook::Shown(day.obj_bgLight), dark = SelectBook::Shown(day.obj_bgDark),
         mask = SelectBook::Shown(day.obj_mask);
    if (light && !dark) return mask ? 'M' : 'L';
    if (dark && !light && !mask) return 'D';
    // Both backgrounds, neither of them, or a claimed mark on a dark day.
    return '?';
}

std::string Looks(const UISign& sign) {
    std::string out;
    for (auto& day : sign.list_items) out += LookOf(*day);
    return out;
}

}  // namespace

TEST(UISignTest, TheDialogShowsTheCycleUpToTodayAndTheClaimButtonsOnlyBeforeTheClaim) {
    struct Case {
        int today;
        bool claimed;
        const char* looks;
    };
    // Today gets the mark only once claimed: day 4 reads MMML while open and MMMM afterwards, with
    // the three later days dark in both.
    for (const Case& c : {Case{1, false, "LDDDDDD"}, Case{4, true, "MMMMDDD"}, Case{4, false, "MMMLDDD"},
                          Case{7, false, "MMMMMML"}, Case{7, true, "MMMMMMM"}}) {
        SCOPED_TRACE(std::to_string(c.today) + (c.claimed ? " claimed" : " open"));
        SelectBook b(Today(c.today, c.claimed));
        ASSERT_EQ(PlayerData::Instance().TodaySignID(), c.today);
        UISign& sign = b.sign();
        // The dialog opens by itself only while today is open to claim.
        EXPECT_EQ(sign.gameObject().activeSelf(), !c.claimed);
        // On a claimed day the dialog has stayed shut, so the button has to open it before its
        // content can be checked.
        b.manager->TapSignBtn();
        ASSERT_EQ(sign.list_items.size(), 7u);
        EXPECT_EQ(Looks(sign), c.looks);
        EXPECT_EQ(SelectBook::Shown(sign.btn_get), !c.claimed);
        EXPECT_EQ(sign.btn_doubleGet->gameObject().activeSelf(), !c.claimed);
        EXPECT_EQ(SelectBook::Shown(sign.obj_tip), c.claimed);
        EXPECT_EQ(sign.list_items[2]->text_title->text, "第3天");
        EXPECT_EQ(sign.list_items[6]->text_rewardValue->text, "金币×8");
    }
}

TEST(UISignTest, TheDoubledClaimPaysTwiceTheDayOnceAndALaterRewardPaysNothing) {
    SelectBook b(Today(7, false));
    b.LoadAdverts();
    b.Mark();
    b.sign().TapGetDoubleRewardBtn();
    ASSERT_TRUE(b.sdk.IsShowingVideo());
    b.sdk.Reward();
    b.engine.RunFor(0.1);
    // The player starts with 10 coins, and day 7 pays 8, doubled to 16. The next line checks that
    // the store holds the same sum as the record in memory.
    EXPECT_EQ(PlayerData::Instance().Coin(), 10 + 16);
    EXPECT_EQ(PreferencesManager::GetCoinValue(), 26);
    EXPECT_TRUE(PreferencesManager::IsSign());
    EXPECT_EQ(PreferencesManager::GetLastSignID(), 7);
    EXPECT_EQ(b.Since("toast"), std::vector<std::string>{"金币×16"});
    EXPECT_EQ(b.Since("sound"), std::vector<std::string>{"SYSTEM 1"});
    EXPECT_FALSE(b.sign().gameObject().activeSelf());

    // A second claim the same day, plain or by a late video, changes nothing.
    b.sign().SetSign(false);
    b.sign().SetSign(true);
    b.engine.RunFor(0.1);
    EXPECT_EQ(PlayerData::Instance().Coin(), 26);
    EXPECT_EQ(b.Since("toast").size(), 1u);
}

TEST(UISignTest, AVideoClosedBeforeItsRewardClaimsNothing) {
    SelectBook b;
    b.LoadAdverts();
    b.sign().TapGetDoubleRewardBtn();
    b.sdk.Close();
    b.engine.RunFor(0.1);
    EXPECT_EQ(PlayerData::Instance().Coin(), 10);
    EXPECT_FALSE(PlayerData::Instance().IsSign());
    EXPECT_TRUE(b.sign().gameObject().activeSelf());
    EXPECT_TRUE(SelectBook::Shown(b.sign().btn_get));
    b.sign().TapGetRewardBtn();
    // The plain claim is still open after the closed video and pays day 1 once: 10 + 2.
    EXPECT_EQ(PlayerData::Instance().Coin(), 12);
}

TEST(UISignTest, TheDoubleButtonIsGreyWhileNoVideoIsReady) {
    SelectBook b;
    engine::GameObject* hud = engine::Instantiate(*engine::LoadTemplate("Prefabs/UI/HUD"));
    ASSERT_NE(hud, nullptr);
    b.engine.RunFrame();
    b.sign().Open();
    EXPECT_EQ(b.sign().img_doubleGet->material, "grey");
    b.LoadAdverts();
    // Opened anew after the adverts have loaded, since the button's look is checked as of the
    // latest Open.
    b.sign().Open();
    EXPECT_EQ(b.sign().img_doubleGet->material, "");
}

TEST(UISignTest, WithoutTodaysRowNothingIsClaimedOrLost) {
    TempFolder assets;
    // The table ends at day 1 while the preferences below make today day 2, so the lookup for
    // today finds no row.
    assets.Write("Data/Sign.json",
                 R"([{"ID": 1, "RewardType": "Coin", "RewardID": "Coin", "RewardValue": 2}])");
    engine::EngineOptions options = TempFolder::Options(assets.Path());
    options.assetDir = assets.Path();
    engine::Engine engine(options);
    engine.Global<engine::PreferencesStore>().SeedString("LastLogin", "2026-01-04");
    engine.Global<engine::PreferencesStore>().SeedInt("LastSignID", 1);
    PlayerData::Instance().Init();
    ASSERT_EQ(PlayerData::Instance().TodaySignID(), 2);

    engine::GameObject* dialog = engine::CreateGameObject("SignPanel");
    auto* sign = dialog->AddComponent<UISign>();
    auto* day = engine::CreateGameObject("SignDay2", dialog)->AddComponent<UISignItem>();
    // The first slot is left empty on purpose, so Open also has to cope with a day that has no
    // item.
    sign->list_items = {engine::Ref<UISignItem>(), engine::Ref<UISignItem>(day)};
    sign->Open();
    EXPECT_FALSE(sign->todaySign.has_value());
    sign->TapGetRewardBtn();
    EXPECT_EQ(PlayerData::Instance().Coin(), 10);
    EXPECT_FALSE(PreferencesManager::IsSign());
    // Day 1 stays the last claimed day, so the failed claim does not use up day 2.
    EXPECT_EQ(PreferencesManager::GetLastSignID(), 1);
    EXPECT_TRUE(dialog->activeSelf());
    // The message is searched for among all errors, so other errors in this bare setup do not
    // matter.
    std::vector<std::string> errors = LoggedErrors(engine);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Sign-in: no Sign row for today's day 2"),
              errors.end());
}

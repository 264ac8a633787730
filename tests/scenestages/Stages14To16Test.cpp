#include <gtest/gtest.h>

#include <string>

#include "scenestages/stages/Stage14Manager.h"
#include "tests/scenestages/StageTestKit.h"

// Until the coin is spent every drop counts as the coin: on the stall it buys the bread, elsewhere
// it comes back. Once spent, items are tested by their own ids.
TEST(Stages14To16Test, StageFourteenTakesAnyItemAsTheCoinUntilItIsSpent) {
    StageKit k;
    auto* stage = k.Load<Stage14Manager>("Stage14");
    ASSERT_TRUE(stage);
    EXPECT_FALSE(stage->Swipe(64, "drop2"));
    EXPECT_FALSE(stage->Swipe(63, "drop3"));
    EXPECT_FALSE(stage->used100yen);
    EXPECT_TRUE(k.Lines("out").empty());

    EXPECT_TRUE(stage->Swipe(64, "drop1"));
    EXPECT_TRUE(stage->used100yen);
    EXPECT_TRUE(k.Hud().IsOpeningItemDialog());
    k.engine.RunFor(0.2);
    EXPECT_FALSE(stage->buka79->activeSelf());
    k.Hud().TapItemOkBtn();
    k.engine.RunFor(0.1);
    EXPECT_TRUE(k.Traced("item get 63"));

    EXPECT_FALSE(stage->Swipe(63, "drop1"));
    EXPECT_FALSE(stage->Swipe(64, "drop2"));
    EXPECT_TRUE(k.Lines("out").empty());
}

TEST(Stages14To16Test, DropsTheTablesDoNotListAnswerNo) {
    ExpectDropsRefused({
        {"Stage15", 65, "drop2"},
        {"Stage15", 6, "drop1"},
        {"Stage16", 6, "drop2"},
        {"Stage16", 65, "drop1"},
    });
}

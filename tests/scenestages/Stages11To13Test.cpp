/*
 * Plays stages 11 to 13 through their managers, checking refused drops for all three and the
 * delayed results of one accepted drop each in stages 11 and 12. An accepted Swipe starts a timed
 * sequence, so the tests advance the engine clock before they look at the objects and the trace.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenestages/stages/Stage11Manager.h"
#include "scenestages/stages/Stage12Manager.h"
#include "scenestages/stages/Stage13Manager.h"
#include "tests/scenestages/StageTestKit.h"

// Several rows pair an item with the wrong place: 42 is taken on drop1 in the next test but
// refused on drop2 here.
TEST(Stages11To13Test, DropsTheTablesDoNotListAnswerNo) {
    ExpectDropsRefused({
        {"Stage11", 42, "drop2"},
        {"Stage11", 1, "drop1"},
        {"Stage12", 59, "drop2"},
        {"Stage12", 60, "drop1"},
        {"Stage13", 1, "drop2"},
        {"Stage13", 60, "drop1"},
        {"Stage13", 61, "drop4"},
        {"Stage13", 62, "drop3"},
    });
}

// A scene with fewer than three puffs of smoke logs the missing ones and still plays the clear.
TEST(Stages11To13Test, StageElevenWithTooFewSmokesLogsAndStillClears) {
    StageKit k;
    auto* stage = k.Load<Stage11Manager>("Stage11");
    ASSERT_TRUE(stage);
    ASSERT_GE(stage->smokes.size(), 3u);
    // The list is cut after loading, so the sequence finds one puff where it expects three.
    stage->smokes.resize(1);
    EXPECT_TRUE(stage->Swipe(42, "drop1"));
    k.engine.RunFor(7);
    EXPECT_TRUE(stage->smokes[0].Get() && !stage->smokes[0]->activeSelf());
    bool logged = false;
    // Comparing at position 0 tests the start of the line only, leaving the rest of the message
    // free.
    for (auto& l : k.Lines("log")) logged |= l.rfind("log error Stage11Manager: smokes holds 1", 0) == 0;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(k.Traced("analytics finish 41"));
}

// The delivery leaves the box at the table's side, the clerk mirrored, and the table closed to the rest.
TEST(Stages11To13Test, StageTwelveDeliveryLeavesTheBoxAndRefusesTheOthers) {
    StageKit k;
    auto* stage = k.Load<Stage12Manager>("Stage12");
    ASSERT_TRUE(stage);
    EXPECT_FALSE(stage->usedMenu2);
    EXPECT_TRUE(stage->Swipe(59, "drop1"));
    // The checks at 2.4 s and 2.6 s bracket the end of the delivery: the flag and the block panel
    // must change between them.
    k.engine.RunFor(2.4);
    EXPECT_FALSE(stage->usedMenu2);
    EXPECT_TRUE(k.Hud().panel_block->activeSelf());
    k.engine.RunFor(0.2);
    EXPECT_TRUE(stage->usedMenu2);
    EXPECT_FALSE(k.Hud().panel_block->activeSelf());
    EXPECT_TRUE(stage->okamochi->activeSelf());
    EXPECT_FLOAT_EQ(stage->okamochi->transform.localPosition.x, 302);
    EXPECT_FLOAT_EQ(stage->okamochi->transform.localPosition.y, 153);
    EXPECT_FLOAT_EQ(stage->clerkA1->transform.localScale.x, -1);
    EXPECT_FALSE(stage->Swipe(12, "drop1"));
    EXPECT_FALSE(stage->Swipe(58, "drop1"));
    // Five more seconds would reveal an out started by a refused drop.
    k.engine.RunFor(5);
    EXPECT_FALSE(k.Traced("analytics fail 42"));
}

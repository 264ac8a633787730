#include <gtest/gtest.h>

#include <string>

#include "scenestages/stages/Stage5Manager.h"
#include "scenestages/stages/Stage6Manager.h"
#include "scenestages/stages/Stage7Manager.h"
#include "tests/scenestages/StageTestKit.h"

// Drops the stages do not answer, and the chair before the otaku has left the seat: the item goes
// back to the bar and nothing in the picture changes.
TEST(Stages5To7Test, UnlistedDropsAnswerNoAndChangeNothing) {
    ExpectDropsRefused({
        {"Stage5", 45, "drop2"},
        {"Stage5", 3, "drop1"},
        {"Stage6", 48, "drop2"},
        {"Stage6", 3, "drop2"},
        {"Stage6", 48, "drop1"},
        {"Stage6", 45, "drop3"},
        {"Stage7", 1, "drop3"},
        {"Stage7", 50, "drop1"},
        {"Stage7", 51, "drop2"},
        {"Stage7", 49, "drop3"},
    });
}

// The shovel digs each crack and is kept; the handle and the saddle build the bicycle in either order.
TEST(Stages5To7Test, StageSevenKeepsTheShovelAndBuildsTheBicycleInEitherOrder) {
    for (bool handleFirst : {true, false}) {
        SCOPED_TRACE(handleFirst ? "handle first" : "saddle first");
        StageKit k;
        auto* stage = k.Load<Stage7Manager>("Stage7");
        ASSERT_TRUE(stage);
        EXPECT_FALSE(stage->Swipe(1, "drop1"));
        EXPECT_FALSE(stage->Swipe(1, "drop2"));
        EXPECT_TRUE(stage->hole3_R->activeSelf());
        EXPECT_TRUE(stage->hole3_L->activeSelf());
        EXPECT_EQ(k.Count("sound STAGE 7"), 2);

        EXPECT_TRUE(stage->Swipe(handleFirst ? 50 : 51, "drop3"));
        EXPECT_TRUE((handleFirst ? stage->bicycle3 : stage->bicycle4)->activeSelf());
        EXPECT_FALSE(stage->bicycle1->activeSelf());
        EXPECT_TRUE(stage->Swipe(handleFirst ? 51 : 50, "drop3"));
        EXPECT_TRUE(stage->bicycle1->activeSelf());
        EXPECT_FALSE(stage->bicycle2->activeSelf());
        EXPECT_FALSE(stage->bicycle3->activeSelf());
        EXPECT_FALSE(stage->bicycle4->activeSelf());
        k.engine.RunFor(2.1);
        EXPECT_TRUE(k.Traced("clear 37"));
    }
}

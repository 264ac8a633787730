#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "scenestages/stages/Stage45Manager.h"
#include "scenestages/stages/Stage47Manager.h"
#include "scenestages/stages/Stage48Manager.h"
#include "tests/scenestages/StageTestKit.h"

namespace {

void ExpectAt(const engine::Ref<engine::GameObject>& object, float x, float y) {
    ASSERT_TRUE(object);
    EXPECT_FLOAT_EQ(object->transform.localPosition.x, x);
    EXPECT_FLOAT_EQ(object->transform.localPosition.y, y);
}

}  // namespace

// The banana lands behind a standing hurdle and turns it into the trap; without the hurdle it
// lands in the near place, and a hurdle dropped after it stands on its own again.
TEST(Stages43To48Test, StageFortyFiveRecordsTheArrangementOfHurdleAndBanana) {
    {
        StageKit k;
        auto* stage = k.Load<Stage45Manager>("Stage45");
        ASSERT_TRUE(stage);
        EXPECT_TRUE(stage->Swipe(11, "drop1"));
        ExpectAt(stage->hurdle_1, 280, -150);
        EXPECT_TRUE(stage->setHurdle);
        EXPECT_TRUE(stage->Swipe(13, "drop1"));
        ExpectAt(stage->banana2, 500, -220);
        EXPECT_FALSE(stage->setHurdle);
        EXPECT_TRUE(stage->setBanana_R);
        EXPECT_FALSE(stage->setBanana_L);
    }
    {
        StageKit k;
        auto* stage = k.Load<Stage45Manager>("Stage45");
        ASSERT_TRUE(stage);
        EXPECT_TRUE(stage->Swipe(13, "drop1"));
        ExpectAt(stage->banana2, 312, -220);
        EXPECT_TRUE(stage->setBanana_L);
        EXPECT_TRUE(stage->Swipe(11, "drop1"));
        EXPECT_TRUE(stage->setHurdle);
        EXPECT_FALSE(stage->setBanana_R);
    }
}

// The rope is only fixed to the open window; anywhere else it stays in the bar.
TEST(Stages43To48Test, StageFortySevenKeepsTheRopeUnlessTheWindowIsOpen) {
    StageKit k;
    auto* stage = k.Load<Stage47Manager>("Stage47");
    ASSERT_TRUE(stage);
    EXPECT_FALSE(stage->Swipe(15, "drop3"));
    EXPECT_EQ(stage->windowNo, 1);
    EXPECT_FALSE(stage->setRope);
    EXPECT_FALSE(stage->rope2->activeSelf());
    EXPECT_FALSE(k.Traced("sound STAGE 19"));

    stage->TapWindow();
    EXPECT_EQ(stage->windowNo, 2);
    EXPECT_TRUE(stage->Swipe(15, "drop3"));
    EXPECT_EQ(stage->windowNo, 0);
    EXPECT_TRUE(stage->setRope);
    EXPECT_TRUE(stage->rope2->activeSelf());
    EXPECT_FALSE(stage->Swipe(15, "drop3"));
    EXPECT_EQ(k.Count("sound STAGE 19"), 1);
}

// Placed on the desk the flask becomes the drop area for the chemicals, and the half-filled flask
// that follows the first pour takes the second one.
TEST(Stages43To48Test, StageFortyEightFlaskTakesBothChemicals) {
    StageKit k;
    auto* stage = k.Load<Stage48Manager>("Stage48");
    ASSERT_TRUE(stage);
    EXPECT_NE(stage->flask1->tag, "drop2");
    EXPECT_TRUE(stage->Swipe(25, "drop3"));
    ExpectAt(stage->flask1, 630, -10);
    EXPECT_EQ(stage->flask1->tag, "drop2");
    EXPECT_EQ(stage->flask2->tag, "drop2");

    EXPECT_TRUE(stage->Swipe(23, "drop2"));
    k.engine.RunFor(1.1);
    EXPECT_EQ(stage->usedChemi, 1);
    EXPECT_TRUE(stage->flask2->activeSelf());
    EXPECT_TRUE(k.Lines("clear").empty());
    EXPECT_TRUE(stage->Swipe(24, "drop2"));
    k.engine.RunFor(7.3);
    EXPECT_EQ(k.Lines("clear").size(), 1u);
    EXPECT_TRUE(k.Lines("out").empty());
}

TEST(Stages43To48Test, DropsTheTablesDoNotListAnswerNo) {
    ExpectDropsRefused({
        {"Stage43", 9, "drop2"},
        {"Stage43", 10, "drop1"},
        {"Stage44", 10, "drop2"},
        {"Stage44", 9, "drop1"},
        {"Stage45", 11, "drop2"},
        {"Stage45", 12, "drop1"},
        {"Stage45", 13, "drop2"},
        {"Stage46", 14, "drop2"},
        {"Stage47", 22, "drop2"},
        {"Stage47", 16, "drop1"},
        {"Stage47", 15, "drop1"},
        {"Stage48", 25, "drop2"},
        {"Stage48", 23, "drop3"},
        {"Stage48", 22, "drop1"},
    });
}

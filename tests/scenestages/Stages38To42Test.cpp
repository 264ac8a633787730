#include <gtest/gtest.h>

#include <string>

#include "scenestages/stages/Stage38Manager.h"
#include "scenestages/stages/Stage40Manager.h"
#include "scenestages/stages/Stage41Manager.h"
#include "scenestages/stages/Stage42Manager.h"
#include "tests/scenestages/StageTestKit.h"

// The hose's picture follows its aim, and the aim holds while the jet runs.
TEST(Stages38To42Test, StageThirtyEightHosePictureFollowsTheAim) {
    StageKit k;
    auto* stage = k.Load<Stage38Manager>("Stage38");
    ASSERT_TRUE(stage);
    ASSERT_TRUE(stage->hose);
    EXPECT_EQ(stage->hose->sprite, "Stage38/hose1");
    stage->TapEventPoint();
    EXPECT_EQ(stage->hose->sprite, "Stage38/hose2");
    EXPECT_EQ(stage->hoseNo, 2);
    stage->TapSuido();
    EXPECT_TRUE(stage->waterShot);
    stage->TapEventPoint();
    EXPECT_EQ(stage->hose->sprite, "Stage38/hose2");
    EXPECT_EQ(stage->hoseNo, 2);
    k.engine.RunFor(1.6);
    stage->TapSuido();
    EXPECT_FALSE(stage->waterShot);
    stage->TapEventPoint();
    EXPECT_EQ(stage->hose->sprite, "Stage38/hose1");
    EXPECT_EQ(stage->hoseNo, 1);
}

// The drum shows: opened after the first tap, the player climbing in on the second, hidden 1 s
// later, and found at the end.
TEST(Stages38To42Test, StageFortyOneDrumPictures) {
    StageKit k;
    auto* stage = k.Load<Stage41Manager>("Stage41");
    ASSERT_TRUE(stage);
    ASSERT_TRUE(stage->drum1);
    EXPECT_EQ(stage->drum1->sprite, "Stage41/drum1");
    stage->TapDrum();
    EXPECT_EQ(stage->drum1->sprite, "Stage41/drum2");
    EXPECT_TRUE(k.Lines("out").empty());
    stage->TapDrum();
    EXPECT_EQ(stage->drum1->sprite, "Stage41/drum4");
    k.engine.RunFor(1.05);
    EXPECT_EQ(stage->drum1->sprite, "Stage41/drum3");
    EXPECT_EQ(stage->outNo, 1);
    k.engine.RunFor(4.0);
    EXPECT_EQ(stage->drum1->sprite, "Stage41/drum3");
    k.engine.RunFor(0.6);
    EXPECT_EQ(stage->drum1->sprite, "Stage41/drum4");
}

// The flags travel together, so the one shown is at the height the pole left it, and the fan is
// mirrored while it faces the other way.
TEST(Stages38To42Test, StageFortyTwoFlagHeightsAndFanFacing) {
    StageKit k;
    auto* stage = k.Load<Stage42Manager>("Stage42");
    ASSERT_TRUE(stage);
    auto y = [](const engine::Ref<engine::GameObject>& o) { return o->transform.localPosition.y; };
    EXPECT_FLOAT_EQ(y(stage->flag1), 329);
    EXPECT_FLOAT_EQ(y(stage->flag2), 383);

    stage->TapFan();
    EXPECT_FLOAT_EQ(stage->fan->transform.localScale.x, -1);
    EXPECT_EQ(stage->flagNo, 2);
    stage->TapPole();
    k.engine.RunFor(1.7);
    EXPECT_FALSE(stage->flagUp);
    EXPECT_FLOAT_EQ(y(stage->flag1), 199);
    EXPECT_FLOAT_EQ(y(stage->flag2), 253);
    EXPECT_FLOAT_EQ(stage->flag1->transform.localPosition.x, 212);
    EXPECT_FLOAT_EQ(stage->flag2->transform.localPosition.x, 318);

    stage->TapFan();
    EXPECT_FLOAT_EQ(stage->fan->transform.localScale.x, 1);
    EXPECT_EQ(stage->flagNo, 1);
    EXPECT_TRUE(stage->flag1->activeSelf());
    EXPECT_FLOAT_EQ(y(stage->flag1), 199);

    stage->TapPole();
    k.engine.RunFor(1.7);
    EXPECT_TRUE(stage->flagUp);
    EXPECT_FLOAT_EQ(y(stage->flag1), 329);
    EXPECT_FLOAT_EQ(y(stage->flag2), 383);
    EXPECT_FALSE(k.Hud().panel_block->activeSelf());
}

// Only stage 40 takes an item, the uniform on yankee A; the others refuse everything.
TEST(Stages38To42Test, DropsTheStagesDoNotTakeAnswerNo) {
    ExpectDropsRefused({
        {"Stage38", 8, "drop1"},
        {"Stage39", 6, "drop1"},
        {"Stage40", 7, "drop1"},
        {"Stage40", 8, "drop2"},
        {"Stage41", 8, "drop1"},
        {"Stage42", 6, "drop1"},
    });
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenestages/stages/Stage51Manager.h"
#include "scenestages/stages/Stage53Manager.h"
#include "scenestages/stages/Stage54Manager.h"
#include "shell/common/GlobalEventHandle.h"
#include "tests/scenestages/StageTestKit.h"

namespace {

engine::Vector3 At(const engine::Ref<engine::GameObject>& object) {
    return object->transform.localPosition;
}

void ExpectAt(const engine::Ref<engine::GameObject>& object, engine::Vector3 where) {
    SCOPED_TRACE(object->name);
    EXPECT_FLOAT_EQ(At(object).x, where.x);
    EXPECT_FLOAT_EQ(At(object).y, where.y);
}

}  // namespace

// The step shakes three times under the push and stands where it stood, with both people on it.
TEST(Stages49To54Test, StageFiftyOneShakesTheStepBackToWhereItStarted) {
    StageKit k;
    auto* stage = k.Load<Stage51Manager>("Stage51");
    ASSERT_TRUE(stage);
    engine::Vector3 step = At(stage->step), buka = At(stage->buka32), ota = At(stage->ota11);
    stage->TapOtaPoint();
    k.engine.RunFor(0.2);
    EXPECT_FLOAT_EQ(At(stage->step).x, step.x - 8);
    EXPECT_FLOAT_EQ(At(stage->ota11).x, ota.x + 26);
    k.engine.RunFor(2.3);
    EXPECT_TRUE(stage->ota12->activeSelf());
    ExpectAt(stage->step, step);
    ExpectAt(stage->buka32, buka);
    ExpectAt(stage->ota11, ota);
}

// Taken in the order yankee, yankee, rope, otaku, the belts leave a gap between the rope and the
// end of the bar; the bar closes it, so the rope and the long belt sit in the first two slots.
TEST(Stages49To54Test, StageFiftyThreeClosesTheBarWhereTheBeltsWere) {
    StageKit k;
    auto* stage = k.Load<Stage53Manager>("Stage53");
    ASSERT_TRUE(stage);
    auto pickUp = [&](auto tap) {
        tap();
        k.engine.RunFor(0.1);
        k.Hud().TapItemOkBtn();
        k.engine.RunFor(0.1);
    };
    pickUp([&] { stage->TapPants("yanA"); });
    pickUp([&] { stage->TapPants("yanB"); });
    stage->TapToilet3();
    pickUp([&] { stage->TapRope3(); });
    pickUp([&] { stage->TapPants("ota"); });
    EXPECT_TRUE(k.Hud().IsOpeningItemDialog());
    k.Hud().TapItemOkBtn();
    k.engine.RunFor(0.1);
    EXPECT_EQ(k.Count("item use 33"), 3);
    EXPECT_EQ(k.Count("item get 34"), 1);
    std::vector<bool> held;
    for (int slot = 0; slot < 5; ++slot) held.push_back(k.Hud().IsGetItemByIndex(slot));
    EXPECT_EQ(held, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_FALSE(stage->getBelt_A || stage->getBelt_B || stage->getBelt_Ota);
}

// Switched off and on again, the stage still hears each left tap once, so the first one still
// moves the otaku away from the stall and the coin can go to him.
TEST(Stages49To54Test, StageFiftyFourCountsEachLeftTapOnceAfterBeingSwitchedOffAndOn) {
    StageKit k;
    auto* stage = k.Load<Stage54Manager>("Stage54");
    ASSERT_TRUE(stage);
    auto& leftTaps = GlobalEventHandle::OnClickLeftBtn();
    std::size_t before = leftTaps.SubscriberCount();
    stage->gameObject().SetActive(false);
    EXPECT_EQ(leftTaps.SubscriberCount(), before - 1);
    stage->gameObject().SetActive(true);
    EXPECT_EQ(leftTaps.SubscriberCount(), before);

    k.Hud().TapRightBtn();
    k.engine.RunFor(0.5);
    k.Hud().TapLeftBtn();
    k.engine.RunFor(0.5);
    EXPECT_EQ(stage->countLeftMove, 1);
    EXPECT_TRUE(stage->otaLost);
    EXPECT_TRUE(stage->ota15->activeSelf());
    EXPECT_FALSE(stage->ota17->activeSelf());
}

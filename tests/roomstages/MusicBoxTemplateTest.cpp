/*
 * Times two endings of the same stage through its script: one started by handing it a figure, one
 * by clicking the shelf top. Both let the scene run for a second first, then measure engine time
 * until the "gameover" trace line appears. Along the way they check that the input lock stays on
 * until the ending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "roomstages/stages/Stage14PrefabController.h"
#include "tests/roomstages/RoomTestKit.h"

using roomtest::StageScene;

namespace {

bool Locked() {
    return NoTouchColliderManager::Instance()->IsShown();
}

}  // namespace

TEST(MusicBoxTemplateTest, AnyOtherStandingFigureEndsAfterTheTwoWaitsWithoutAnAnimation) {
    StageScene s(73);
    s.RunFor(1);
    auto* script = engine::FindObjectOfType<Stage14PrefabController>();
    ASSERT_NE(script, nullptr);
    engine::GameObject* other = engine::FindObjectByName("BadVeruAndZamoko", true);
    double start = s.engine.Time();
    script->GetMaskToBadend(other);
    EXPECT_TRUE(other->activeSelf());
    // Nothing at 2.4 s and a game over by 2.6 s bracket the two waits together; the 2.7 s limit
    // leaves room for frame rounding.
    s.RunFor(2.4);
    EXPECT_TRUE(s.Lines("gameover").empty());
    EXPECT_TRUE(Locked());
    s.RunFor(0.2);
    EXPECT_EQ(s.Count("gameover", "14"), 1);
    EXPECT_LT(s.engine.Time() - start, 2.7);
}

TEST(MusicBoxTemplateTest, TheShelfTopHoldsTheLockFiveAndAHalfSeconds) {
    StageScene s(73);
    s.RunFor(1);
    auto* script = engine::FindObjectOfType<Stage14PrefabController>();
    double start = s.engine.Time();
    script->OnClickShelfTop();
    // The 7 s bound keeps the loop from hanging if no game over comes.
    while (s.Lines("gameover").empty() && s.engine.Time() - start < 7) {
        ASSERT_TRUE(Locked()) << "at " << s.engine.Time() - start << " s";
        s.engine.RunFrame();
    }
    EXPECT_NEAR(s.engine.Time() - start, 5.5, 0.05);
    EXPECT_FALSE(Locked());
}

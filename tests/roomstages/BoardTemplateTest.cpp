/*
 * Plays one stage's controller directly, calling its click methods and letting time run, and
 * checks the dialogs, marks and trace lines that follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "roomstages/stages/Stage15PrefabController.h"
#include "tests/roomstages/RoomTestKit.h"

using roomtest::StageScene;

TEST(BoardTemplateTest, TheBasketGivesOrangesUntilTheLastAndThenNothing) {
    StageScene s(74);
    s.RunFor(1);
    auto* script = engine::FindObjectOfType<Stage15PrefabController>();
    ASSERT_NE(script, nullptr);
    // One orange left: the first tap sets the rival at the table off.
    script->mikanGameObjects[0]->SetActive(false);
    script->mikanGameObjects[1]->SetActive(false);
    script->OnClickLeftBacket();
    EXPECT_FALSE(s.Active("Canvas/Dialogs/ItemGetDialog"));
    EXPECT_FALSE(script->mikanGameObjects[2]->activeSelf());
    s.RunFor(4.1);
    EXPECT_EQ(s.Count("gameover", "15"), 1);
    script->OnClickLeftBacket();
    s.RunFor(0.5);
    EXPECT_FALSE(s.Active("Canvas/Dialogs/ItemGetDialog")) << "an empty basket does nothing";
}

TEST(BoardTemplateTest, WithAllFourMarksShownTheWinningPatternIsTestedFirst) {
    StageScene s(74);
    s.RunFor(1);
    auto* script = engine::FindObjectOfType<Stage15PrefabController>();
    // All four marks together satisfy more than one outcome, so the result depends on which
    // pattern is tested first.
    for (auto* mark : {&script->backCircle, &script->backCross, &script->frontCircle, &script->frontCross})
        (*mark)->SetActive(true);
    script->OnClickDoorBad();
    EXPECT_TRUE(script->boardSuccess->activeSelf());
    EXPECT_FALSE(script->boardFailure->activeSelf());
    // The clear line is due between 6.9 and 7.1 seconds after the click.
    s.RunFor(6.9);
    EXPECT_TRUE(s.Lines("clear").empty());
    s.RunFor(0.2);
    EXPECT_EQ(s.Count("clear", "15"), 1);
}

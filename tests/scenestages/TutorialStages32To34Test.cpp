/*
 * Checks how the walk-throughs of stages 32 and 33 move from bubble to bubble, and how stage 34
 * picks its ending. The tutorialStart flags show which step a stage still waits for, and the HUD's
 * tutorial text shows which bubble is up. A bubble must be closed before the next scroll or tap,
 * and a frame must run before a stage notices what the HUD did.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenestages/stages/Stage32Manager.h"
#include "scenestages/stages/Stage33Manager.h"
#include "scenestages/stages/Stage34Manager.h"
#include "shell/data/LanguageStaticData.h"
#include "tests/engine/TestEngine.h"
#include "tests/scenestages/StageTestKit.h"

namespace {

// Takes the expected text from the language table, so Bubble(3201) is the row "Tutorial_3201" and
// a reworded message does not break the tests.
std::string Bubble(int step) {
    return LanguageStaticData::GetLanguageByCode("Tutorial_" + std::to_string(step));
}

}  // namespace

TEST(TutorialStages32To34Test, StageThirtyTwoWithOneBubbleEndsItsWalkThroughAtTheScroll) {
    StageKit k;
    auto* stage = k.Load<Stage32Manager>("Stage32");
    ASSERT_TRUE(stage);
    EXPECT_EQ(k.Hud().text_tutorial->text, Bubble(3201));
    // The first bubble is already up by now, so cutting the list to one entry affects only the
    // step at the scroll, which asks for index 1 and finds none.
    stage->tutorialSteps = {"3201"};
    k.Hud().TapCloseTutorial();
    k.Hud().TapRightBtn();
    k.engine.RunFor(0.3);
    EXPECT_FALSE(stage->tutorialStart);
    EXPECT_FALSE(k.Hud().IsOpeningTutorialPanel());
    EXPECT_EQ(k.Count("log warning Tutorial of stage 32 has no step 1; it ends here"), 1);
}

// Bibs already in the bar at the first scroll: the second bubble and the third come in one frame.
TEST(TutorialStages32To34Test, StageThirtyThreeShowsTheItemBubbleAtOnceWhenTheBibsCameFirst) {
    StageKit k;
    auto* stage = k.Load<Stage33Manager>("Stage33");
    ASSERT_TRUE(stage);
    k.Hud().TapCloseTutorial();
    stage->TapBibs();
    k.engine.RunFrame();
    k.Hud().TapItemOkBtn();
    k.engine.RunFrame();
    // The bibs are in the bar but nobody has scrolled yet, so the first step still waits and no
    // bubble is up.
    EXPECT_TRUE(stage->tutorialStart);
    EXPECT_FALSE(k.Hud().IsOpeningTutorialPanel());
    k.Hud().TapRightBtn();
    k.engine.RunFrame();
    EXPECT_FALSE(stage->tutorialStart);
    EXPECT_FALSE(stage->tutorialStart2);
    EXPECT_TRUE(k.Hud().IsOpeningTutorialPanel());
    // A single frame after the scroll the text is already 3303; the second bubble was replaced
    // before it could be seen.
    EXPECT_EQ(k.Hud().text_tutorial->text, Bubble(3303));
}

// The bench's ending is read when the boss starts his charge, 2.4 s after the tap.
TEST(TutorialStages32To34Test, StageThirtyFourDecidesTheBenchAtTheCharge) {
    struct Case {
        double sheetAt;  // seconds after the bench tap; < 0: never
        bool cleared;
    };
    // The 2.4 s limit lies between 2.2 and 2.6: a sheet dropped at 2.2 s still clears the stage,
    // one at 2.6 s comes too late.
    for (const Case& c : {Case{0, true}, Case{2.2, true}, Case{2.6, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.sheetAt);
        StageKit k;
        auto* stage = k.Load<Stage34Manager>("Stage34");
        ASSERT_TRUE(stage);
        ASSERT_TRUE(stage->Swipe(1, "drop1"));
        stage->TapBench();
        if (c.sheetAt >= 0) {
            k.engine.RunFor(c.sheetAt);
            // The drop is accepted even at 2.6 s, when it can no longer change the ending.
            ASSERT_TRUE(stage->Swipe(2, "drop2"));
        }
        k.engine.RunFor(7);
        // Exactly one of the two analytics lines may appear, so an ending that reported both would
        // fail here.
        EXPECT_EQ(k.Traced("analytics finish 62"), c.cleared);
        EXPECT_EQ(k.Traced("analytics fail 62"), !c.cleared);
        EXPECT_EQ(stage->boss3->activeSelf(), c.cleared);
    }
}

TEST(TutorialStages32To34Test, DropsTheTablesDoNotListAnswerNo) {
    ExpectDropsRefused({
        {"Stage32", 20, "drop1"},
        {"Stage33", 20, "drop2"},
        {"Stage33", 1, "drop1"},
        {"Stage34", 1, "drop2"},
        {"Stage34", 2, "drop1"},
        {"Stage34", 20, "drop1"},
    });
}

/*
 * Walks through the tutorials of stages 1 to 3 and checks which bubble each scroll, pickup or
 * placed item brings up. The stage's tutorialStart flags tell which step is still waiting, and the
 * HUD tells whether a bubble is open and with which text. Some cases shorten tutorialSteps after
 * loading, to show that a chain without a next step ends with a warning instead of an error. The
 * last test covers refused drops, including those of stage 4.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenestages/stages/Stage1Manager.h"
#include "scenestages/stages/Stage2Manager.h"
#include "scenestages/stages/Stage3Manager.h"
#include "scenestages/stages/Stage4Manager.h"
#include "shell/data/LanguageStaticData.h"
#include "tests/engine/TestEngine.h"
#include "tests/scenestages/StageTestKit.h"

namespace {

// Builds the language code from the step id, so Bubble(101) reads the row "Tutorial_101".
std::string Bubble(int step) {
    return LanguageStaticData::GetLanguageByCode("Tutorial_" + std::to_string(step));
}

}  // namespace

TEST(TutorialStagesTest, StageOneShowsItsSecondBubbleAtTheFirstScrollOnlyWhenItHasOne) {
    struct Case {
        std::vector<std::string> steps;
        bool secondShown;
    };
    for (const Case& c : {Case{{"101", "102"}, true}, Case{{"101"}, false}}) {
        SCOPED_TRACE(c.steps.size());
        StageKit k;
        auto* stage = k.Load<Stage1Manager>("Stage1");
        ASSERT_TRUE(stage);
        EXPECT_TRUE(k.Hud().IsOpeningTutorialPanel());
        EXPECT_EQ(k.Hud().text_tutorial->text, Bubble(101));
        // Set after the load, when bubble 101 is already showing, so only the step at the first
        // scroll sees the new list.
        stage->tutorialSteps = c.steps;
        k.Hud().TapCloseTutorial();
        k.Hud().TapRightBtn();
        k.engine.RunFor(0.3);
        // The step is used up in both cases, with or without a second bubble; otherwise the scroll
        // back could trigger it again.
        EXPECT_FALSE(stage->tutorialStart);
        EXPECT_EQ(k.Hud().IsOpeningTutorialPanel(), c.secondShown);
        // Scrolling back shows nothing more.
        k.Hud().TapCloseTutorial();
        k.Hud().TapLeftBtn();
        k.engine.RunFor(0.3);
        EXPECT_FALSE(k.Hud().IsOpeningTutorialPanel());
        EXPECT_TRUE(LoggedErrors(k.engine).empty());
    }
}

// Picking up the remote completes two steps in one frame. With the full list the visible text is
// then 203 and only tutorialStart3 still waits; with "201" alone the chain stops at index 1 and no
// flag stays set.
TEST(TutorialStagesTest, StageTwoReplacesTheBarBubbleAtOnceAndAMissingStepEndsTheChain) {
    for (bool complete : {true, false}) {
        SCOPED_TRACE(complete);
        StageKit k;
        auto* stage = k.Load<Stage2Manager>("Stage2");
        ASSERT_TRUE(stage);
        if (!complete) stage->tutorialSteps = {"201"};
        k.Hud().TapCloseTutorial();
        stage->Tap_Controller();
        k.engine.RunFrame();
        k.Hud().TapItemOkBtn();
        k.engine.RunFrame();  // the frame in which the remote is in the bar
        EXPECT_FALSE(stage->tutorialStart);
        EXPECT_FALSE(stage->tutorialStart2);
        EXPECT_EQ(stage->tutorialStart3, complete);
        EXPECT_EQ(k.Hud().IsOpeningTutorialPanel(), complete);
        if (complete) {
            EXPECT_EQ(k.Hud().text_tutorial->text, Bubble(203));
        }
        // One warning, not one per frame or per remaining step, and none when the list is
        // complete.
        EXPECT_EQ(k.Count("log warning Tutorial of stage 2 has no step 1; it ends here"), complete ? 0 : 1);
    }
}

// Follows the chain 302, 303, 304. The books lie in the right-hand view and the check for both
// comes with a scroll to the left, so the test goes back and forth for each book.
TEST(TutorialStagesTest, StageThreeAsksForBothBooksAtTheLeftScrollThenForBothPlaced) {
    StageKit k;
    auto* stage = k.Load<Stage3Manager>("Stage3");
    ASSERT_TRUE(stage);
    UIManager& hud = k.Hud();
    // Closes an open bubble first, then gives the scroll 0.3 s to finish before anything is
    // checked.
    auto scroll = [&](bool right) {
        hud.TapCloseTutorial();
        right ? hud.TapRightBtn() : hud.TapLeftBtn();
        k.engine.RunFor(0.3);
    };
    // Takes the tap method as a member pointer so both books share the same steps: a frame for the
    // dialog, the OK tap, and a frame for the stage to see the item in the bar.
    auto pickUp = [&](void (Stage3Manager::*tap)()) {
        (stage->*tap)();
        k.engine.RunFrame();
        hud.TapItemOkBtn();
        k.engine.RunFrame();
    };
    scroll(true);
    EXPECT_EQ(hud.text_tutorial->text, Bubble(302));
    pickUp(&Stage3Manager::Tap_Book_B);
    scroll(false);  // one book only: no step yet
    EXPECT_FALSE(hud.IsOpeningTutorialPanel());
    EXPECT_TRUE(stage->tutorialStart2);
    scroll(true);
    pickUp(&Stage3Manager::Tap_Book_Y);
    scroll(false);
    EXPECT_EQ(hud.text_tutorial->text, Bubble(303));
    EXPECT_TRUE(stage->tutorialStart3);

    hud.TapCloseTutorial();
    // Item 47 leaves the bar while 46 stays, which must not be enough; bubble 304 comes only once
    // both are gone.
    hud.CloseItems({47});
    k.engine.RunFrame();
    EXPECT_FALSE(hud.IsOpeningTutorialPanel());
    hud.CloseItems({46});
    k.engine.RunFrame();
    EXPECT_EQ(hud.text_tutorial->text, Bubble(304));
    EXPECT_FALSE(stage->tutorialStart3);
    EXPECT_FALSE(stage->tutorialStart4);
}

TEST(TutorialStagesTest, DropsTheTablesDoNotListAnswerNo) {
    ExpectDropsRefused({
        {"Stage1", 44, "drop1"},
        {"Stage2", 44, "drop2"},
        {"Stage2", 46, "drop1"},
        {"Stage3", 46, "drop3"},
        {"Stage3", 44, "drop1"},
        {"Stage4", 43, "drop1"},
        {"Stage4", 1, "drop2"},
        {"Stage4", 1, "drop3"},
    });
}

/*
 * Plays stages 8 to 10 through their tap, cut and drop methods and the HUD buttons, then checks
 * which objects are active, where they stand and which trace lines were written. Each test builds
 * its own StageKit, so no stage state or trace carries over between tests. Time moves only through
 * RunFrame and RunFor, so the place of these calls decides what a check can see. An item dialog
 * has to be closed with TapItemOkBtn before the pickup counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenestages/stages/Stage10Manager.h"
#include "scenestages/stages/Stage8Manager.h"
#include "scenestages/stages/Stage9Manager.h"
#include "shell/hud/ItemManager.h"
#include "tests/engine/TestEngine.h"
#include "tests/scenestages/StageTestKit.h"

// Two pickups are needed: the pompon, then the costume that a scroll right and back uncovers. The
// combination into item 97 is expected one frame after the costume's OK tap, not during the tap
// itself.
TEST(Stages8To10Test, StageEightMakesTheCheerSetInTheFirstFrameAfterTheSecondDialogCloses) {
    StageKit k;
    auto* stage = k.Load<Stage8Manager>("Stage8");
    ASSERT_TRUE(stage);
    UIManager& hud = k.Hud();
    stage->Tap_Pompon();
    k.engine.RunFor(0.1);
    hud.TapItemOkBtn();
    // Looking right and back reveals the costume.
    hud.TapRightBtn();
    // The scroll to the right alone leaves the costume hidden; the first frame after the tap back
    // to the left shows it.
    k.engine.RunFor(0.4);
    EXPECT_FALSE(stage->costume->activeSelf());
    hud.TapLeftBtn();
    k.engine.RunFrame();
    EXPECT_TRUE(stage->costume->activeSelf());
    EXPECT_FALSE(stage->cheerA->activeSelf());
    k.engine.RunFor(0.4);
    stage->Tap_Costume();
    // While the costume's dialog is open nothing is combined.
    k.engine.RunFor(0.5);
    EXPECT_TRUE(stage->getPompon);
    EXPECT_EQ(k.Count("item get 97"), 0);
    hud.TapItemOkBtn();
    // The OK tap writes the "item get" line itself, with no frame in between. That is why the
    // count for 97 is still 0 while its dialog is open and becomes 1 only after the last tap.
    EXPECT_TRUE(k.Traced("item get 53"));
    k.engine.RunFrame();
    EXPECT_FALSE(stage->getPompon);
    EXPECT_FALSE(stage->getCostume);
    EXPECT_TRUE(hud.IsOpeningItemDialog());
    EXPECT_EQ(hud.cachedItemID, 97);
    k.engine.RunFor(0.1);
    hud.TapItemOkBtn();
    EXPECT_EQ(k.Count("item get 97"), 1);
    EXPECT_TRUE(LoggedErrors(k.engine).empty());
}

TEST(Stages8To10Test, StageEightSquadAPlacesTheActorsAndEachSquadRunsTheGorillaToItsStop) {
    // goriEnd is the local x at which gori1 stops, and outAt is the time in seconds from the tap
    // to the "out 38 1" line.
    struct Case {
        std::string type;
        float goriEnd, outAt;
    };
    for (const Case& c : {Case{"A", -660, 1.0f}, Case{"B", -360, 1.5f}}) {
        SCOPED_TRACE(c.type);
        StageKit k;
        auto* stage = k.Load<Stage8Manager>("Stage8");
        ASSERT_TRUE(stage);
        // Read before the tap, because squad B must leave buka6 where the scene put it.
        auto sceneBuka6 = stage->buka6->transform.localPosition;
        stage->Tap_Cheer(c.type);
        if (c.type == "A") {
            EXPECT_FLOAT_EQ(stage->buka6->transform.localPosition.x, -543);
            EXPECT_FLOAT_EQ(stage->buka6->transform.localPosition.y, 75);
            EXPECT_FLOAT_EQ(stage->buka7->transform.localPosition.x, -440);
            // Squad A also sets the start of the run: from -910 to -660 is 250 units, covered in
            // about one second.
            EXPECT_FLOAT_EQ(stage->gori1->transform.localPosition.x, -910);
        } else {
            EXPECT_FLOAT_EQ(stage->buka6->transform.localPosition.x, sceneBuka6.x);
        }
        // The two waits bracket the end of the run. For squad A the line must be absent at 0.95 s
        // and present at 1.05 s, while gori1 is already within 40 units of its stop at the first
        // check.
        k.engine.RunFor(c.outAt - 0.05);
        EXPECT_FALSE(k.Traced("out 38 1"));
        EXPECT_NEAR(stage->gori1->transform.localPosition.x, c.goriEnd, 40);
        k.engine.RunFor(0.1);
        EXPECT_TRUE(k.Traced("out 38 1"));
        EXPECT_FLOAT_EQ(stage->gori1->transform.localPosition.x, c.goriEnd);
    }
}

// Item 96 is accepted only on drop2. No frame runs after the drop, so the trace line and buka0
// must come from the Swipe call itself.
TEST(Stages8To10Test, StageNineHandsTheTakoOverWithoutBlockingAndEndsAtOnce) {
    StageKit k;
    auto* stage = k.Load<Stage9Manager>("Stage9");
    ASSERT_TRUE(stage);
    EXPECT_FALSE(stage->Swipe(96, "drop1"));
    EXPECT_FALSE(stage->Swipe(54, "drop2"));
    EXPECT_TRUE(stage->Swipe(96, "drop2"));
    EXPECT_TRUE(k.Traced("analytics fail 39"));
    EXPECT_TRUE(stage->buka0->activeSelf());
    EXPECT_FALSE(k.Hud().panel_block->activeSelf());
}

// Three types cut twice make six calls, yet only two item lines may appear, 56 and 95. The repeats
// and the type without a poster must add neither an item nor a logged error.
TEST(Stages8To10Test, StageTenCutsEachPosterOnceAndIgnoresAnUnknownPoster) {
    StageKit k;
    auto* stage = k.Load<Stage10Manager>("Stage10");
    ASSERT_TRUE(stage);
    for (const char* type : {"man", "okama", "lady"}) {
        SCOPED_TRACE(type);
        // Twice in a row: the second cut finds the poster gone.
        for (int cut = 0; cut < 2; ++cut) {
            stage->ScissorsToPoster(type);
            k.engine.RunFor(0.1);
            k.Hud().TapItemOkBtn();
        }
    }
    EXPECT_FALSE(stage->poster);
    EXPECT_FALSE(stage->poster2);
    EXPECT_EQ(k.Count("item get 56"), 1);
    EXPECT_EQ(k.Count("item get 95"), 1);
    EXPECT_EQ(k.Lines("item").size(), 2u);
    EXPECT_TRUE(LoggedErrors(k.engine).empty());
}

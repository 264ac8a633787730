/*
 * Steps the tutorial overlay through its numbered steps and checks the bubble, its text and the
 * looping arrow. ShowTutorial places them and starts the arrow's move, which runs on engine time
 * until another step or the close stops it. The tests therefore compare the arrow's position after
 * measured waits.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "shell/data/LanguageStaticData.h"
#include "shell/hud/TutorialOverlay.h"
#include "tests/TempFolder.h"
#include "tests/engine/TestEngine.h"

namespace {

struct TutorialFixture : ::testing::Test {
    TempFolder data;
    engine::Engine e{TempFolder::Options(data.Path())};
    engine::Scene* scene = e.scenes().CreateEmpty("Stage", engine::LoadSceneMode::Single);
    TutorialOverlay* overlay = nullptr;

    void SetUp() override {
        e.SetTargetFrameRate(45);
        if (const engine::GameObject* prefab = engine::LoadTemplate("Prefabs/UI/TutorialOverlay"))
            overlay = engine::Instantiate(*prefab, nullptr)->GetComponent<TutorialOverlay>();
    }
    engine::Vector3 Arrow() const { return overlay->obj_arrow->transform.localPosition; }
};

// Within a frame of the move (30 units in 1.3 s is about half a unit a frame at 45 frames a second).
void ExpectAt(engine::Vector3 got, float x, float y) {
    // One unit of slack allows for the frame in which the arrow is read.
    EXPECT_NEAR(got.x, x, 1.0f);
    EXPECT_NEAR(got.y, y, 1.0f);
}

}  // namespace

TEST_F(TutorialFixture, AStepPlacesBubbleAndArrowAndTheArrowLoopsToItsEnd) {
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->IsOpeningTutorialPanel());
    overlay->ShowTutorial(201);  // arrow from (-160, -160) to (-130, -190)
    EXPECT_TRUE(overlay->IsOpeningTutorialPanel());
    ExpectAt(overlay->obj_log->transform.localPosition, 0, 360);
    EXPECT_EQ(overlay->text_tutorial->text, LanguageStaticData::GetLanguageByCode("Tutorial_201"));
    EXPECT_FALSE(overlay->text_tutorial->text.empty());
    ExpectAt(Arrow(), -160, -160);

    // Half of the 1.3 s move: 15 of the 30 units on each axis.
    e.RunFor(0.65);
    ExpectAt(Arrow(), -145, -175);
    // 1.25 s in, just short of the end at (-130, -190).
    e.RunFor(0.6);
    ExpectAt(Arrow(), -131.5f, -188.5f);
    // 1.95 s in all, which is one full move and half of the next, so x is near -145 again.
    e.RunFor(0.05 + 0.65);  // past the end it starts again from the start
    EXPECT_GT(Arrow().x, -150);
    EXPECT_LT(Arrow().x, -140);

    // The next step stops the loop and stands still where it has no end position.
    overlay->ShowTutorial(102);
    ExpectAt(Arrow(), 0, 0);
    // Scaled to zero, the arrow of this step cannot be seen.
    EXPECT_EQ(overlay->obj_arrow->transform.localScale, (engine::Vector3{0, 0, 0}));
    e.RunFor(2.0);
    ExpectAt(Arrow(), 0, 0);

    overlay->TapCloseTutorial();
    EXPECT_FALSE(overlay->IsOpeningTutorialPanel());
    EXPECT_TRUE(LoggedErrors(e).empty());
}

TEST_F(TutorialFixture, CloseStopsTheArrowAndAnUnknownStepChangesNothing) {
    ASSERT_NE(overlay, nullptr);
    overlay->ShowTutorial(101);
    e.RunFor(0.3);
    overlay->TapCloseTutorial();
    engine::Vector3 stopped = Arrow();
    e.RunFor(1.0);
    EXPECT_EQ(Arrow(), stopped);

    // Opening the step again starts its arrow from the beginning, not from where the close left
    // it.
    overlay->ShowTutorial(101);
    overlay->ShowTutorial(999);
    EXPECT_TRUE(overlay->IsOpeningTutorialPanel());
    ExpectAt(Arrow(), 270, 40);
    e.RunFor(0.65);
    ExpectAt(Arrow(), 285, 25);  // the running step goes on
    bool logged = false;
    // An unknown step is logged as info, so it does not count among the errors checked below.
    for (auto& line : e.trace().Lines()) logged |= line.details == "info Error：Can't Find Tutorial：999";
    EXPECT_TRUE(logged);
    EXPECT_TRUE(LoggedErrors(e).empty());
}

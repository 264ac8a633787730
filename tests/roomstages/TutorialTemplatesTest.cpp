/*
 * Steps through the first two tutorial scenes by calling their scripts' click handlers directly.
 * The script comes with the scene and is looked up by type, and frames have to run before the
 * effect of a click is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiQueries.h"
#include "roomstages/framework/NoTouchColliderManager.h"
#include "roomstages/stages/Stage01PrefabController.h"
#include "roomstages/stages/Stage02PrefabController.h"
#include "tests/roomstages/RoomTestKit.h"

using roomtest::StageScene;

TEST(TutorialTemplatesTest, TheFirstDoorWithNothingLaidOnlyUnlocks) {
    StageScene s(60);
    auto* script = engine::FindObjectOfType<Stage01PrefabController>();
    ASSERT_NE(script, nullptr);
    script->OnClickDoorButtonForTutorial();
    EXPECT_FALSE(NoTouchColliderManager::Instance()->IsShown());
    // Eight seconds give a delayed clear or game over time to appear, had the door started one.
    s.RunFor(8);
    EXPECT_TRUE(s.Lines("clear").empty());
    EXPECT_TRUE(s.Lines("gameover").empty());
    EXPECT_EQ(engine::FindObjectByName("Zamoko"), nullptr) << "no rival shown";
    EXPECT_TRUE(s.Active("Canvas/StageHolder/Stage60/Room2/DoorOpen"));
}

TEST(TutorialTemplatesTest, TheSecondTutorialBorrowsTheFirstOnesDigAndDoorOverlays) {
    StageScene s(61);
    auto* script = engine::FindObjectOfType<Stage02PrefabController>();
    ASSERT_NE(script, nullptr);
    std::vector<std::string> shown;
    for (int step = 1; step <= 7; ++step) {
        s.engine.RunFrame();
        auto* layer = s.controller->tutorialGameObject.Get();
        ASSERT_NE(layer, nullptr);
        // The dash keeps the list in step with the clicks when no prefab is shown.
        shown.push_back(script->stepPrefabGameObject ? script->stepPrefabGameObject->name : "-");
        // Seven steps need six clicks, so the last one is not clicked away.
        if (step < 7) script->OnClickToNextStep();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Tutorial201", "Tutorial202", "Tutorial203", "Tutorial204",
                                               "TutorialStep06", "TutorialStep07", "Tutorial207"}));
}

/*
 * Declares one stage as a component on top of the base stage manager: references to the figures it
 * shows, public tap and drop handlers, an update hook and two private boss routines. Both tutorial
 * flags start false, so no tutorial step counts as running until code sets them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Put on the bibs and blend into the crowd. Teaches picking an item up and dragging it.
class Stage33Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage33Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka4;
    engine::Ref<engine::GameObject> buka51;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> bibs;
    std::vector<std::string> tutorialSteps;
    bool tutorialStart = false;
    bool tutorialStart2 = false;

    bool Swipe(int itemID, std::string dropObj) override;
    void Update() override;

    void TapBibs();
    void TapBench();

    void BibsToMobs();

protected:
    void StartTutorial() override;

private:
    engine::Routine BossAway();
    engine::Routine BossStop();
};

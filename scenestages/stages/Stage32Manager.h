/*
 * Declares the stage's few references, its single tap handler, the chained routines that follow it
 * and the tutorial state that Update watches.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Hide behind the statue while the boss walks past. Teaches the right view button.
class Stage32Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage32Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka3;
    engine::Ref<engine::GameObject> boss1;
    std::vector<std::string> tutorialSteps;
    // Set from the result of BeginTutorial and cleared when the right view button is first used.
    bool tutorialStart = false;

    void Update() override;

    void TapStatue();

protected:
    void StartTutorial() override;

private:
    engine::Routine BukaHide();
    engine::Routine BossAway();
};

/*
 * Declares the first stage's component, which adds a tutorial to the usual mix of tap handlers and
 * private timed routines. Update and StartTutorial override base class hooks and share the two
 * tutorial fields. No Swipe override is declared, so the stage itself handles only taps.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Hide in the ball basket while the boss walks past. Teaches the view buttons.
class Stage1Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage1Manager)
public:
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> buka19;
    engine::Ref<engine::GameObject> tools3;
    engine::Ref<engine::GameObject> ballbasket1;
    engine::Ref<engine::GameObject> ballbasket2;
    engine::Ref<engine::GameObject> window1;
    // Steps are reached by index: the second entry, index 1, is the one Update shows.
    std::vector<std::string> tutorialSteps;
    // True only while the tutorial waits for the right button.
    bool tutorialStart = false;

    void Update() override;

    void Tap_Ballbusket1();
    void Tap_Tool3();
    void Tap_Window1();
    void Tap_Window2();

protected:
    void StartTutorial() override;

private:
    engine::Routine BossAway();
    engine::Routine Tap_Tools3_2();
    engine::Routine Tap_Window2_2();
};

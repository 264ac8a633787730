#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// The remote starts the fan, the fan blows the boss's hair off, and the door is then free.
// Teaches picking up an item and dragging it onto the picture.
class Stage2Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage2Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> boss6;
    engine::Ref<engine::GameObject> boss7;
    engine::Ref<engine::GameObject> boss9;
    engine::Ref<engine::GameObject> boss38;
    engine::Ref<engine::GameObject> hair;
    engine::Ref<engine::GameObject> controller;
    engine::Ref<engine::GameObject> door1;
    engine::Ref<engine::GameObject> door2;
    engine::Ref<engine::GameObject> bust1;
    engine::Ref<engine::GameObject> bust3;
    engine::Ref<engine::Animation> fanAnim;
    bool usedCont = false;
    std::vector<std::string> tutorialSteps;
    bool tutorialStart = false;
    bool tutorialStart2 = false;
    bool tutorialStart3 = false;
    bool tutorialStart4 = false;

    bool Swipe(int itemID, std::string dropObj) override;
    void Update() override;

    void Tap_Controller();
    void Tap_Door1();
    void Tap_Hair();
    void Tap_Boss6();

protected:
    void StartTutorial() override;

private:
    // Shows step k; a step that cannot be shown ends the tutorial.
    void Step(std::size_t k);
    engine::Routine ControllerToFan();
    engine::Routine SetStageClear();
    engine::Routine Tap_Hair_2();
    engine::Routine Tap_Boss6_2();
};

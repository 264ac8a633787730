/*
 * Declares the component for one stage, with its scene objects and tutorial texts held in public
 * fields. Drops come in through the overridden Swipe, taps through the Tap_ handlers, and the
 * timed parts are routines kept private to the class.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Dig a hole in the crack with the shovel, get in, and put the cone over it. Teaches the hint button.
class Stage4Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage4Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka63;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> gori1;
    engine::Ref<engine::GameObject> crack1;
    engine::Ref<engine::GameObject> hole3;
    engine::Ref<engine::GameObject> hole4;
    engine::Ref<engine::GameObject> shovel;
    engine::Ref<engine::GameObject> cone1;
    engine::Ref<engine::GameObject> cone2;
    std::vector<std::string> tutorialSteps;
    bool tutorialStart = false;

    // Takes the id of the dragged item and the name of the place it was dropped on. The override
    // has to keep this exact signature, or the compiler rejects it.
    bool Swipe(int itemID, std::string dropObj) override;
    void Update() override;

    void Tap_Shovel();
    void Tap_Cone1();
    void Tap_EventPoint();
    void Tap_Hole3();

    void ShovelToCrack();
    void ConeToHole();

protected:
    void StartTutorial() override;

private:
    engine::Routine BossAway();
    engine::Routine Tap_EventPoint_2();
    engine::Routine BossStop();
};

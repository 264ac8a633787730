/*
 * Declares the component for a stage where one drop prepares the scene for another. Swipe hands
 * accepted items to the two public drop methods, tap handlers cover pickups and mistakes, and the
 * private routines finish what either of them started. The bear's numbered objects stand for
 * successive states of the scene, exchanged by showing and hiding.
 */
#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Give the pet to the bear, take the costume it leaves behind and stand in it while the boss passes.
class Stage21Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage21Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka80;
    engine::Ref<engine::GameObject> buka89;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boy1;
    engine::Ref<engine::GameObject> boy2;
    engine::Ref<engine::GameObject> mam1;
    engine::Ref<engine::GameObject> mam2;
    engine::Ref<engine::GameObject> tools1;
    engine::Ref<engine::GameObject> pet;
    engine::Ref<engine::GameObject> bubble;
    engine::Ref<engine::GameObject> bear;
    engine::Ref<engine::GameObject> bear2;
    engine::Ref<engine::GameObject> bear3;
    engine::Ref<engine::GameObject> bear4;
    // Separates a harmless tap on the stand from a losing one; it goes up with the first drop and
    // is not reset.
    bool usedPet = false;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Tools1();
    void Tap_Pet();
    void Tap_Bear3();
    void Tap_Bear();
    void Tap_Stand();

    void PetToBear();
    void Bear3ToStand();

private:
    // The only routine here that returns to play; the other three end the stage.
    engine::Routine PetToBear_2();
    engine::Routine BossAway();
    engine::Routine Tap_Bear_2();
    engine::Routine Tap_Stand_2();
};

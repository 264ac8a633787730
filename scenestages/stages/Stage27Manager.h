/*
 * Declares the scene component for a stage built on BaseStageManager: references to the scene
 * objects, public tap and drop handlers, and two private routines.
 */
#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Hide in the nest under the helmet while the bird flies in and the boss walks past.
class Stage27Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage27Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka63;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> cardboard4_L;
    engine::Ref<engine::GameObject> cardboard1_L;
    engine::Ref<engine::GameObject> helmet;
    engine::Ref<engine::GameObject> nest2;
    engine::Ref<engine::GameObject> nest3;
    engine::Ref<engine::GameObject> bird;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Cardboard4_L();
    void Tap_Helmet();
    void Tap_Nest2();

    void HelmetToNest2();

private:
    // Both return engine::Routine, so, like the timed sequences of the other stages, they can wait
    // between steps and have to be started as routines instead of being called like the void
    // handlers.
    engine::Routine BossAway();
    engine::Routine Tap_Nest2_2();
};

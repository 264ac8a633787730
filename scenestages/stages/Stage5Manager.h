/*
 * Declares a stage that is won by a drop and lost by a tap on the same place. The Tap_ methods are
 * the player's direct actions, Swipe passes the one accepted drop on to CatcherToHomebase, and two
 * private coroutines play the endings.
 */
#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Turn the fan so the catcher's gear comes within reach, then wait at home base wearing it.
class Stage5Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage5Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka63;
    engine::Ref<engine::GameObject> buka64;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> ota2;
    engine::Ref<engine::GameObject> ota3;
    engine::Ref<engine::GameObject> ballboyB1;
    engine::Ref<engine::GameObject> ballboyB2;
    engine::Ref<engine::GameObject> catcher;
    engine::Ref<engine::GameObject> fan;
    // Set by the first tap on the fan and not reset by the class, so the fan works once per stage.
    bool changeFanDire = false;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Fan();
    void Tap_Catcher();
    void Tap_Homebase();

    void CatcherToHomebase();

private:
    // The winning end, started by CatcherToHomebase; BossStop below is the losing one, started by
    // Tap_Homebase.
    engine::Routine BossAway();
    engine::Routine BossStop();
};

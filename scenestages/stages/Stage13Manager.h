/*
 * Declares a stage with four item steps and two losing taps. Handlers start the private coroutines
 * and return at once, so a timed sequence goes on after the call that began it.
 */
#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Dig a hole, fill it from the water tap and hide under water breathing through a bamboo stick.
class Stage13Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage13Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    // Used by both BossAway and BossStop; where it starts from is left to the scene, since neither
    // places it.
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> boss9;
    engine::Ref<engine::GameObject> shovel;
    engine::Ref<engine::GameObject> bamboostick;
    engine::Ref<engine::GameObject> bucket3;
    engine::Ref<engine::GameObject> water2;
    engine::Ref<engine::GameObject> crack1;
    engine::Ref<engine::GameObject> hole3;
    // Shown in place of hole3 when the player taps the hole before it has water.
    engine::Ref<engine::GameObject> hole4;
    engine::Ref<engine::GameObject> hole5;
    engine::Ref<engine::GameObject> hole6;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Shovel();
    void Tap_Bamboostick();
    void Tap_Bucket3();
    void Tap_Suido();
    void Tap_Hole3();

    void ShovelToCrack1();
    void Bucket4ToHole3();
    void BamboostickToHole5();

private:
    engine::Routine BossAway();
    engine::Routine BossStop();
    engine::Routine OutFlow();
};

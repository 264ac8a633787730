/*
 * Declares a stage whose result depends on the order of two drops: battery on the camera, then
 * sunglasses on the chair. Public methods are the tap and drop handlers, and the private routines
 * play the timed endings. The object references stand for alternative looks, such as camera1 and
 * camera2, that the handlers exchange.
 */
#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Power the camera, then sit on the chair in sunglasses and look like part of the shoot while the boss walks
// by.
class Stage23Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage23Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka93;
    engine::Ref<engine::GameObject> buka94;
    engine::Ref<engine::GameObject> buka95;
    engine::Ref<engine::GameObject> buka105;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> ota16;
    engine::Ref<engine::GameObject> cheerset;
    engine::Ref<engine::GameObject> cardboard1;
    engine::Ref<engine::GameObject> battery;
    engine::Ref<engine::GameObject> sunglasses;
    engine::Ref<engine::GameObject> locker2;
    engine::Ref<engine::GameObject> camera1;
    engine::Ref<engine::GameObject> camera2;
    // Set when the battery goes into the camera and never cleared by the stage; it chooses between
    // BossAway and OutFlow.
    bool usedBattery = false;

    // Returns true when the item and target form a known pair, false otherwise.
    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Battery();
    void Tap_Cheerset();
    void Tap_Sunglasses();
    void Tap_Locker1();
    void Tap_Locker2();
    void Tap_Cardboard4();
    void Tap_Chair3();

    void BatteryToCamera1();
    void SunglassesToChair3();

private:
    // Unlike the other two drops, this one has no plain handler in front of it; Swipe starts it
    // itself.
    engine::Routine CheersetToChair3();
    engine::Routine BossAway();
    engine::Routine BossStop();
    engine::Routine OutFlow();
};

/*
 * Declares a stage whose state lives partly in three flags and partly in which scene objects are
 * active. Taps and drops change that state at once, while the private coroutines play the timed
 * parts and end the stage. Update is overridden for the one event that has to wait for a dialog to
 * close.
 */
#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Raise the flag to free the handle, dig up the saddle, rebuild the bicycle and ride off.
class Stage7Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage7Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka10;
    engine::Ref<engine::GameObject> buka14;
    engine::Ref<engine::GameObject> buka104;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> shovel;
    engine::Ref<engine::GameObject> handle;
    engine::Ref<engine::GameObject> saddle;
    engine::Ref<engine::GameObject> flag2;
    engine::Ref<engine::GameObject> snake;
    engine::Ref<engine::GameObject> crack1_R;
    engine::Ref<engine::GameObject> crack1_L;
    engine::Ref<engine::GameObject> hole3_R;
    engine::Ref<engine::GameObject> hole3_L;
    engine::Ref<engine::GameObject> bicycle1;
    engine::Ref<engine::GameObject> bicycle2;
    engine::Ref<engine::GameObject> bicycle3;
    engine::Ref<engine::GameObject> bicycle4;
    // Set once the raising sequence has finished, and not cleared again by this class. Tap_Handle
    // and Tap_Stand2 both depend on it.
    bool flagUp = false;
    bool getHandle = false;
    // A pending request rather than a lasting record: Tap_Snake sets it and Update clears it when
    // it ends the stage.
    bool getSnake = false;

    bool Swipe(int itemID, std::string dropObj) override;
    void Update() override;

    void Tap_Shovel();
    void Tap_Handle();
    void Tap_Saddle();
    void Tap_Pole();
    void Tap_Snake();
    void Tap_Stand2();

    void ShovelToCrack1_R();
    void ShovelToCrack1_L();
    void HandleToBicycle2();
    void SaddleToBicycle2();
    void BicycleFix();

private:
    // Started through StartCoroutine by the public handlers, which check the conditions first;
    // these routines test nothing themselves.
    engine::Routine Tap_Pole_2();
    engine::Routine AwayWithBicycle();
    engine::Routine BossStop();
};

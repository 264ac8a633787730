/*
 * Declares the component for a stage that mixes collected items, drops and one remembered
 * condition. Public tap handlers and Swipe start the action, the item-to-target methods carry out
 * accepted drops, and the private routines play the timed endings. Most progress lies in the scene
 * objects, with a single flag beside them.
 */
#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Trade the dorayaki to the old man for his takecopter and fly out of the window.
class Stage20Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage20Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka3;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> buka19;
    engine::Ref<engine::GameObject> buka88;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> ossan;
    engine::Ref<engine::GameObject> ossan7;
    engine::Ref<engine::GameObject> window2;
    engine::Ref<engine::GameObject> rope3;
    engine::Ref<engine::GameObject> rope4;
    engine::Ref<engine::GameObject> rope5;
    engine::Ref<engine::GameObject> dorayaki;
    engine::Ref<engine::GameObject> door2;
    engine::Ref<engine::GameObject> dialog;
    // Starts false and is set when the rope is dropped at the window; it decides whether tapping
    // the open window does anything.
    bool usedRope = false;

    // Returns true when a drop was used and false when the pair means nothing in this stage.
    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Window1();
    void Tap_Rope3();
    void Tap_Dorayaki();
    void Tap_Ossan7();
    void Tap_Door1();
    void Tap_Window2();

    // These three are the results of accepted drops. They do not check the item again, so the test
    // in Swipe is their precondition.
    void DorayakiToOssan7();
    void Rope3ToWindow2();
    void TakecopterToWindow2();

private:
    engine::Routine BossStop();
    engine::Routine Tap_Door1_2();
    engine::Routine Tap_Window2_2();
    engine::Routine SetStageClear();
};

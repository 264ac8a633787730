/*
 * Declares the stage's scene references, its tap and drop handlers and the three routines that end
 * it, one with a clear and two with an out.
 */
#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Plant the beans in the garden, water them, and climb the bean tree out of the boss's reach.
class Stage28Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage28Manager)
public:
    // The starting pose; a handler that shows buka3, buka23 or buka101 hides this one first, so
    // that two poses do not stand in the picture together.
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka3;
    engine::Ref<engine::GameObject> buka23;
    engine::Ref<engine::GameObject> buka101;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> otsu1;
    engine::Ref<engine::GameObject> tools2;
    engine::Ref<engine::GameObject> beans1_L;
    // Shown by planting, then swapped for beanstree by watering; beans1_L is the separate object
    // that is picked up.
    engine::Ref<engine::GameObject> beans1_R;
    engine::Ref<engine::GameObject> wateringcan;
    engine::Ref<engine::GameObject> beanstree;
    engine::Ref<engine::GameObject> statue1;
    engine::Ref<engine::GameObject> statue2;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Tools1();
    void Tap_Wateringcan();
    void Tap_Beans1_L();
    void Tap_Statue1();
    void Tap_Garden();
    void Tap_Beanstree();

    void WateringcanToBeans1_R();
    void Beans1_LToGarden();

private:
    engine::Routine Tao_Beanstree_2();
    engine::Routine Tap_Statue1_2();
    engine::Routine OtsuStop();
};

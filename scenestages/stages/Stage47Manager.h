#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// The boss sits in the left toilet. The tank, filled at the water tap and set on his toilet, keeps
// him in while the player climbs out of the window on the rope. Jumping without the rope, or
// climbing before the tank is set, loses.
class Stage47Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage47Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka9;
    engine::Ref<engine::GameObject> buka19;
    engine::Ref<engine::GameObject> buka20;
    engine::Ref<engine::GameObject> boss13;
    engine::Ref<engine::GameObject> boss14;
    engine::Ref<engine::GameObject> rope1;
    engine::Ref<engine::GameObject> rope2;
    engine::Ref<engine::GameObject> tank1;
    engine::Ref<engine::GameObject> tank2;
    engine::Ref<engine::GameObject> knock;
    engine::Ref<engine::Image> toilet1_L;
    engine::Ref<engine::Image> toilet3;
    engine::Ref<engine::Image> window1;
    std::string toilet2;  // picture of the open left toilet door
    std::string toilet4;  // picture of the other door open
    std::string window2;  // picture of the open window
    engine::Ref<engine::GameObject> point;
    engine::Ref<engine::GameObject> fadePanel;
    engine::Ref<engine::Image> fadeRect;
    bool setRope = false;
    bool setTank = false;
    int windowNo = 1;  // 1 closed, 2 open, 0 open with the rope fixed

    bool Swipe(int itemID, std::string dropObj) override;

    void TapTank2();
    void TapRope1();
    void TapToilet3();
    void TapWindow();

    void TankToToilet();
    bool RopeToEvent();

private:
    engine::Routine ClearFlow();
    engine::Routine FadeControl();
    engine::Routine OutFlow(std::string type);
};

#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// The player waits on the stand for the boss. Only the hurdle with the banana behind it stops him:
// he jumps the hurdle, skids on the banana and ends stacked. The banana comes from the yankee once
// he has eaten the bento. Every other arrangement gets the player caught.
class Stage45Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage45Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka15;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> boss9;
    engine::Ref<engine::GameObject> boss10;
    engine::Ref<engine::GameObject> boss11;
    engine::Ref<engine::GameObject> boss12;
    engine::Ref<engine::GameObject> boss15;
    engine::Ref<engine::GameObject> ota2;
    engine::Ref<engine::GameObject> ota4;
    engine::Ref<engine::GameObject> yanA3;
    engine::Ref<engine::GameObject> yanA11;
    engine::Ref<engine::GameObject> yanA12;
    engine::Ref<engine::GameObject> bento1;
    engine::Ref<engine::GameObject> banana2;
    engine::Ref<engine::GameObject> hurdle_1;
    engine::Ref<engine::GameObject> hurdle_2;
    engine::Ref<engine::GameObject> point1;
    engine::Ref<engine::GameObject> point2;
    bool setHurdle = false;    // the hurdle stands alone
    bool setBanana_L = false;  // the banana lies in the near place, no hurdle before it
    bool setBanana_R = false;  // the banana lies behind the hurdle

    bool Swipe(int itemID, std::string dropObj) override;

    void TapHurdles();
    void TapBento();
    void TapBanana();
    void TapStand();

    void HurdleToPoint();
    void BentoToYan();
    void BananaToPoint();

private:
    engine::Routine BentoToYan_2();
    engine::Routine BossRunJump();
    engine::Routine BossStack();
    engine::Routine BossStop();
    engine::Routine OutFlow(std::string type);
};

#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// The belts of the two yankees and the otaku join into one long belt; fixed to the open window it
// takes the player down. The toilet's short rope tears, the bare window makes him jump, and the
// first toilet hides the boss.
class Stage53Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage53Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> buka9;
    engine::Ref<engine::GameObject> buka19;
    engine::Ref<engine::GameObject> boss21;
    engine::Ref<engine::GameObject> boss22;
    engine::Ref<engine::GameObject> rope3;
    engine::Ref<engine::GameObject> rope4;
    engine::Ref<engine::GameObject> rope5;
    engine::Ref<engine::GameObject> belt3;
    engine::Ref<engine::Image> window;
    std::string window2;  // picture of the open window
    engine::Ref<engine::Image> pants1_L;
    engine::Ref<engine::Image> pants1_R;
    std::string pants2;  // picture of a yankee's trousers without the belt
    engine::Ref<engine::Image> pants3;
    std::string pants4;  // picture of the otaku's trousers without the belt
    engine::Ref<engine::Image> toilet1;
    std::string toilet2;  // picture of the first toilet open
    engine::Ref<engine::Image> toilet3;
    std::string toilet4;  // picture of the other toilet open
    bool getBelt_A = false;
    bool getBelt_B = false;
    bool getBelt_Ota = false;
    bool windowOpen = false;
    bool usedRope = false;
    bool usedBelt = false;

    bool Swipe(int itemID, std::string dropObj) override;
    void Update() override;

    void TapPants(std::string man);
    void TapWindow();
    void TapToilet1();
    void TapToilet3();
    void TapRope3();

    void SyntheticBelts();
    void RopeTpWindow();
    void BeltsTpWindow();

private:
    engine::Routine OutWindow(bool clear);
    engine::Routine SetStageOut1();
    engine::Routine OutFlow();
};

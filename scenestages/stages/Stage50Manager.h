#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// The dummy's head comes off and its foot goes in its place; the otaku figure from the tool shelf
// then goes into the box, the boss opens it and finds the figure while the player slips away. The
// head put back hides the player in the box, and the mat gives him away.
class Stage50Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage50Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka27;
    engine::Ref<engine::GameObject> buka29;
    engine::Ref<engine::GameObject> buka31;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> boss18;
    engine::Ref<engine::GameObject> boss19;
    engine::Ref<engine::GameObject> ota7;
    engine::Ref<engine::GameObject> ota9;
    engine::Ref<engine::GameObject> head;
    engine::Ref<engine::GameObject> foot;
    engine::Ref<engine::Image> footImg;
    std::string footSprite;  // picture of the dummy's foot
    std::string buka30;      // picture of the player's foot
    std::string ota8;        // picture of the figure's foot
    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::GameObject> mat1;
    engine::Ref<engine::GameObject> mat2;
    engine::Ref<engine::Image> tools3;
    std::string tools4;  // picture of the open shelf
    bool toolsOpen = false;
    bool setHead = true;
    bool setFoot = false;
    bool openHead = false;
    std::string outMan;  // who is in the box: "buka" or "ota"

    bool Swipe(int itemID, std::string dropObj) override;

    void TapHead();
    void TapFoot();
    void TapTools();
    void TapOta();
    void TapMat();

    void FootToPoint();
    void HeadToPoint();
    void OtaToPoint();

private:
    engine::Routine BukaInBox();
    engine::Routine BossStop();
    engine::Routine BukaAway();
};

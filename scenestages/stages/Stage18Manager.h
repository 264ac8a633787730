#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// The triangle from the figure and the white costume from the locker make a ghost costume; worn at
// the wall it frightens the boss away. The grass and the wall have ghosts of their own.
class Stage18Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage18Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> buka84;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> boss41;
    engine::Ref<engine::GameObject> boss44;
    engine::Ref<engine::GameObject> ghostA;
    engine::Ref<engine::GameObject> ghostB;
    engine::Ref<engine::GameObject> model1;
    engine::Ref<engine::GameObject> model2;
    engine::Ref<engine::GameObject> locker2;
    engine::Ref<engine::GameObject> whitecostume;
    bool getTriangle = false;
    bool getWhitecostume = false;

    bool Swipe(int itemID, std::string dropObj) override;
    void Update() override;

    void Tap_Model2();
    void Tap_Whitecostume();
    void Tap_Locker4();
    void Tap_Locker2();
    void Tap_Grass();
    void Tap_Wall();

    void SyntheticGhostcostume();
    void GhostcostumeToWall();

private:
    engine::Routine BossStop();
    engine::Routine Tap_Grass_2(std::string obj);
};

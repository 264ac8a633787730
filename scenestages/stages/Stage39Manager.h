#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Taking the model frees its stand: with the cable moved to its second position the player poses
// there as the model and the boss walks past. Any other spot gives him away.
class Stage39Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage39Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka3;
    engine::Ref<engine::GameObject> buka10;
    engine::Ref<engine::GameObject> buka11;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> cable1;
    engine::Ref<engine::GameObject> cable2;
    engine::Ref<engine::GameObject> model2;
    engine::Ref<engine::GameObject> point2;
    int cableNo = 1;

    void TapCable();
    void TapModel2();
    void TapPoint();
    void TapPoint2();

private:
    engine::Routine BossStop(std::string type);
    engine::Routine BukaChange();
    engine::Routine BossAway();
};

#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// The fan decides which way the flag blows and the pole lowers or raises it; with the flag down
// and blowing over the hiding spot, the boss walks past.
class Stage42Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage42Manager)
public:
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka10;
    engine::Ref<engine::GameObject> buka14;
    engine::Ref<engine::GameObject> ota2;
    engine::Ref<engine::GameObject> ota3;
    engine::Ref<engine::GameObject> fan;
    engine::Ref<engine::GameObject> flag1;
    engine::Ref<engine::GameObject> flag2;
    bool flagUp = true;
    int flagNo = 1;
    int fanScale = 1;

    void TapFan();
    void TapPole();
    void TapPoint();

    void TurnRight();
    void TurnLeft();

private:
    engine::Routine FlagMove();
    engine::Routine BossAway();
    engine::Routine BossStop();
};

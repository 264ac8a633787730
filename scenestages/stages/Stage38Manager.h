#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// The hose points at yankee A or at the boss's path. Aimed at the path, the running jet hits the
// boss while the player waits at the bench; aimed at yankee A it soaks him.
class Stage38Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage38Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka4;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> boss4;
    engine::Ref<engine::GameObject> yanA3;
    engine::Ref<engine::GameObject> yanA4;
    engine::Ref<engine::Image> hose;
    std::string hose1;  // picture of the hose aimed at yankee A
    std::string hose2;  // picture of the hose aimed at the boss's path
    engine::Ref<engine::GameObject> water1;
    engine::Ref<engine::GameObject> water2;
    engine::Ref<engine::GameObject> dialog1;
    engine::Ref<engine::GameObject> dialog2;
    bool waterShot = false;
    int hoseNo = 1;
    bool rightTapped = false;

    void Update() override;

    void TapEventPoint();
    void TapSuido();
    void TapBench();

private:
    engine::Routine BukaMove();
    engine::Routine OutFlow();
    engine::Routine BossStop();
};

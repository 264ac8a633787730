#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// The first scene of the young boss's episode: hide in the right locker while the teacher walks
// past. The win fades out behind a full-screen cover and loads "Stage31" directly; the door and the
// left locker are the outs.
class Stage30Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage30Manager)
public:
    engine::Ref<engine::GameObject> sceneLoadPanel;
    engine::Ref<engine::GameObject> fadePanel;
    engine::Ref<engine::Image> fadeRect;
    engine::Ref<engine::GameObject> youngBoss0;
    engine::Ref<engine::GameObject> youngBoss2;
    engine::Ref<engine::GameObject> youngBoss3;
    engine::Ref<engine::GameObject> youngBoss5;
    engine::Ref<engine::GameObject> sensei2;
    engine::Ref<engine::GameObject> door2;
    engine::Ref<engine::GameObject> lockerR_1;
    engine::Ref<engine::GameObject> lockerL_1;

    void Tap_LockerR_1();
    void Tap_LockerR_2();
    void Tap_LockerL_1();
    void Tap_Door();

protected:
    void EnterStage() override;

private:
    engine::Routine LoadFinish();
    engine::Routine StageAwake();
    engine::Routine SenseiAway();
    engine::Routine FadeControl();
    engine::Routine Tap_Door_2();
    // The left locker's out, named after the right one.
    engine::Routine Tap_LockerR_1_2();
    engine::Routine OutAfter(StageManager::OutType outType);
};

#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// The music room: hiding inside the opened piano lets the boss walk through. The drum (from its
// second tap on) and the chair give the player away.
class Stage41Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage41Manager)
public:
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> boss5;
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka13;
    engine::Ref<engine::GameObject> piano1;
    engine::Ref<engine::GameObject> piano2;
    engine::Ref<engine::GameObject> piano3;
    engine::Ref<engine::Image> drum1;
    std::string drum2;  // the drum after its first tap
    std::string drum3;  // the player hidden in the drum
    std::string drum4;  // the player climbing in, and found
    int drumNo = 1;
    int outNo = 0;

    void TapPiano1();
    void TapPiano2();
    void TapDrum();
    void TapChair();

private:
    void SetDrumPicture(const std::string& picture);

    engine::Routine SetStageClear();
    engine::Routine ChangeDrum();
    engine::Routine BossStop();
    engine::Routine OutFlow();
};

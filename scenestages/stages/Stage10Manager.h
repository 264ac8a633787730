#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// The scissors cut a mask out of either poster and stay in the bar. In the man's mask on the stand
// the girls gather round and the boss walks past; the bare stand and the okama's mask are the outs.
class Stage10Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage10Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka5;
    engine::Ref<engine::GameObject> buka76;
    engine::Ref<engine::GameObject> buka106;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> girls;
    engine::Ref<engine::GameObject> okama4;
    engine::Ref<engine::GameObject> poster;
    engine::Ref<engine::GameObject> poster2;
    engine::Ref<engine::GameObject> scissors;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Scissors();
    void Tap_Stand();

    void ScissorsToPoster(std::string posterType);
    void MaskToStand();
    void Mask2ToStand();

private:
    engine::Routine BossAway();
    engine::Routine OkamaMove();
    engine::Routine BossStop();
};

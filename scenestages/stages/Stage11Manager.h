#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Rub the eraser with the ruler: three puffs of chalk smoke hide the player while the boss walks past.
class Stage11Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage11Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> buka60;
    engine::Ref<engine::GameObject> buka61;
    engine::Ref<engine::GameObject> buka62;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> boss6;
    engine::Ref<engine::GameObject> boss7;
    engine::Ref<engine::GameObject> boss37;
    engine::Ref<engine::GameObject> podium1;
    engine::Ref<engine::GameObject> podium2;
    engine::Ref<engine::GameObject> rular;
    engine::Ref<engine::GameObject> eraser1;
    engine::Ref<engine::GameObject> door1;
    engine::Ref<engine::GameObject> door2;
    engine::Ref<engine::GameObject> door3;
    std::vector<engine::Ref<engine::GameObject>> smokes;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Rular();
    void Tap_Podium1();
    void Tap_Door1();
    void Tap_Eraser1();

private:
    // Shows or hides puff k; a scene with fewer than three puffs is logged and the missing ones skipped.
    void SetSmoke(std::size_t k, bool shown);

    engine::Routine RularToEraser();
    engine::Routine BossAway();
    engine::Routine BossStop();
    engine::Routine Tap_Door1_2();
    engine::Routine Tap_Eraser1_2();
};

#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// The colors and the chalk line turn the spot into a hiding place, and the boss walks past the
// player standing on it. Chalk on the wall brings the gorilla-man; the otaku's spot gets the
// player pushed off the step.
class Stage51Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage51Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> buka32;
    engine::Ref<engine::GameObject> buka33;
    engine::Ref<engine::GameObject> buka53;
    engine::Ref<engine::GameObject> ota10;
    engine::Ref<engine::GameObject> ota11;
    engine::Ref<engine::GameObject> ota12;
    engine::Ref<engine::GameObject> ota13;
    engine::Ref<engine::GameObject> gori1;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> colors1;
    engine::Ref<engine::GameObject> chalk;
    engine::Ref<engine::GameObject> colors2;
    engine::Ref<engine::GameObject> line2;
    engine::Ref<engine::GameObject> step;
    bool usedChalk = false;
    bool usedColors = false;

    bool Swipe(int itemID, std::string dropObj) override;

    void TapColors();
    void TapChalk();
    void TapPoint();
    void TapOtaPoint();

    void ColorsToPoint();
    void ChalkToPoint();
    void ChalkToWall();

private:
    engine::Routine BossAway();
    engine::Routine GoriStpp();
    engine::Routine OtaStack();
};

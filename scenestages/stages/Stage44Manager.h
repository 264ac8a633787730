#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// The boss watches the door. The hair piece put out as a decoy fools him the next time the player
// scrolls to the right, and the door opens. The bucket brings otsu; tapping the boss gets the
// player caught.
class Stage44Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage44Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> boss6;
    engine::Ref<engine::GameObject> boss7;
    engine::Ref<engine::GameObject> boss8;
    engine::Ref<engine::GameObject> otsu1;
    engine::Ref<engine::GameObject> hair;
    engine::Ref<engine::GameObject> bucket1;
    engine::Ref<engine::GameObject> bucket2;
    engine::Ref<engine::Image> door1;
    std::string door2;  // picture of the open door
    bool usedHair = false;
    bool doorTapOK = false;

    bool Swipe(int itemID, std::string dropObj) override;
    void Update() override;

    void TapHair();
    void TapBucket1();
    void TapBoss();
    void TapDoor();

    void HairToPoint();
    void BossSetting();

private:
    engine::Routine OtsuStop();
    engine::Routine SetStageOut2();
    engine::Routine SetStageClear();
};

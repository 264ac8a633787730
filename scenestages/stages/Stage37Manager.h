#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// The player poses as the scarecrow in the garden while the boss walks by. Picking a tomato brings
// otsu; the fire extinguisher from the tool box brings the gorilla.
class Stage37Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage37Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka22;
    engine::Ref<engine::GameObject> buka23;
    engine::Ref<engine::GameObject> buka38;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> gori1;
    engine::Ref<engine::GameObject> otsu1;
    engine::Ref<engine::GameObject> kakashi;
    engine::Ref<engine::GameObject> shoka;
    engine::Ref<engine::Image> tools1;
    std::string tools2;  // picture of the open tool box
    bool getTomato = false;

    bool Swipe(int itemID, std::string dropObj) override;
    void Update() override;

    void TapTools1();
    void TapGarden();
    void TapKakashi();
    void TapShoka();

    void KakashiToGarden();
    void ShokaToGarden();

private:
    engine::Routine BossAway();
    engine::Routine OtsuStop();
    engine::Routine GoriStop();
};

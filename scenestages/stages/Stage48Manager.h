#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// In the science room: the flask set on the desk takes both chemicals, the smoke spreads and the
// boss walks away. A chemical poured into the otaku's beaker goes off in his face.
class Stage48Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage48Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka24;
    engine::Ref<engine::GameObject> buka25;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::Image> ota5;
    std::string ota6;  // picture of the otaku reacting
    engine::Ref<engine::GameObject> beaker;
    engine::Ref<engine::GameObject> chemi1;
    engine::Ref<engine::GameObject> chemi2;
    engine::Ref<engine::GameObject> flask1;
    engine::Ref<engine::GameObject> flask2;
    engine::Ref<engine::GameObject> smoke1_1;
    engine::Ref<engine::GameObject> smoke1_2;
    engine::Ref<engine::GameObject> smoke1_3;
    engine::Ref<engine::GameObject> smoke1_4;
    engine::Ref<engine::GameObject> smoke1_5;
    engine::Ref<engine::GameObject> smoke1_6;
    engine::Ref<engine::GameObject> smoke1_7;
    engine::Ref<engine::GameObject> smoke1_8;
    engine::Ref<engine::GameObject> smoke1_9;
    engine::Ref<engine::GameObject> smoke1_10;
    engine::Ref<engine::GameObject> smoke1_11;
    engine::Ref<engine::GameObject> smoke1_12;
    engine::Ref<engine::GameObject> smoke1_13;
    bool setFlask = false;
    int usedChemi = 0;  // chemicals poured into the flask

    bool Swipe(int itemID, std::string dropObj) override;

    void TapChamical1();
    void TapChamical2();
    void TapFlask();

    void ChemiToBeaker();
    void ChemiToFlask();
    void FlaskToDesk();

private:
    static constexpr int SmokeCount = 13;
    // Cloud k of smoke1_1 to smoke1_13, counted from 1.
    const engine::Ref<engine::GameObject>& Smoke(int k) const;

    engine::Routine ChemiToFlask_2();
    engine::Routine Mokumoku();
    engine::Routine BossAway();
    engine::Routine OutFlow();
};

#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// The parachute on the stand lets the player jump away; the stand without it, the nest and the
// tako handed to the delinquent are the three outs.
class Stage9Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage9Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka9;
    engine::Ref<engine::GameObject> buka63;
    engine::Ref<engine::GameObject> buka74;
    engine::Ref<engine::GameObject> buka75;
    engine::Ref<engine::GameObject> parachute;
    engine::Ref<engine::GameObject> tako;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Parachute();
    void Tap_Tako();
    void Tap_Stand();
    void Tap_Nest();

    void ParachuteToStand();

private:
    // Block panel on and view buttons hidden, in two calls.
    static void BlockInput();
    engine::Routine SetStageClear();
    engine::Routine OutFlow();
    engine::Routine SetStageOut2();
};

#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// The wig from mannequin A put on mannequin C lets the player stand in for it; the boss is startled
// by the new mannequin and the player runs off.
class Stage15Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage15Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka5;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> buka81;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> boss9;
    engine::Ref<engine::GameObject> boss41;
    engine::Ref<engine::GameObject> boss42;
    engine::Ref<engine::GameObject> mannequinA1;
    engine::Ref<engine::GameObject> mannequinA2;
    engine::Ref<engine::GameObject> mannequinC1;
    engine::Ref<engine::GameObject> mannequinC2;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_MannequinA1();
    void Tap_MannequinC1();
    void Tap_MannequinB();

    void Hair2ToMannequinC1();

private:
    engine::Routine ClearFlow();
    engine::Routine BossStop();
    engine::Routine OutFlow();
};

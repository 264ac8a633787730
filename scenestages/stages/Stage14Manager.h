#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// The coin buys bread at the stall, the bread buys the man's afro wig, and in the wig at the stall
// the player goes unnoticed while the boss walks past.
class Stage14Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage14Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka79;
    engine::Ref<engine::GameObject> buka80;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> ossan2;
    engine::Ref<engine::GameObject> ossan3;
    bool used100yen = false;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Ossan2();
    void Tap_EventPoint();

    void Bread2ToOssan2();
    void AfroToEventPoint();

private:
    engine::Routine BossStop(int i);
    engine::Routine BossAway();
};

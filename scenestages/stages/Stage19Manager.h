#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// A trade chain at the vending machine: coin for a can, the can to the Arab for money, the money for
// a second can, and that can to the old man, who moves aside from the door.
class Stage19Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage19Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka85;
    engine::Ref<engine::GameObject> buka86;
    engine::Ref<engine::GameObject> hyakuyen;
    engine::Ref<engine::GameObject> arab;
    engine::Ref<engine::GameObject> arab2;
    engine::Ref<engine::GameObject> arab3;
    engine::Ref<engine::GameObject> ossan4;
    engine::Ref<engine::GameObject> ossan5;
    engine::Ref<engine::GameObject> ossan6;
    engine::Ref<engine::GameObject> door2;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_100yen();
    void Tap_Door2();
    void Tap_Arab();
    void Tap_Ossan4();

    void CanToArab();
    void Can2ToOssan4();

private:
    engine::Routine CanToArab_2();
    engine::Routine CanToOssan4_2();
    engine::Routine SetStageClear();
    engine::Routine Tap_Arab_2();
    engine::Routine Tap_Ossan_2();
};

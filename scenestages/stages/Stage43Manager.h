#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// The yankee guards the tennis net: once he has the comic book the net can be pulled aside and the
// player hides under it while the boss walks past. The exit and the gorilla-man both catch him.
class Stage43Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage43Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss16;
    engine::Ref<engine::GameObject> yanA9;
    engine::Ref<engine::GameObject> yanA10;
    engine::Ref<engine::GameObject> gori3;
    engine::Ref<engine::GameObject> gori4;
    engine::Ref<engine::GameObject> tennis1;
    engine::Ref<engine::GameObject> tennis2;
    engine::Ref<engine::GameObject> tennis3;
    engine::Ref<engine::GameObject> book2;
    bool usedBook = false;

    bool Swipe(int itemID, std::string dropObj) override;

    void TapBook();
    void TapTennis1();
    void TapTennis2();
    void TapExit();
    void TapGori();

    void BookToYan();

private:
    engine::Routine BossAway();
    engine::Routine SetStageOut1();
    engine::Routine TapGori_2();
};

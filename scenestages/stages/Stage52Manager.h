#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// The men pull the giant turnip out of the ground; dropped on the seesaw it throws the player high
// up while the boss passes below. The bare seesaw or the hole gets him found.
class Stage52Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage52Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka54;
    engine::Ref<engine::GameObject> buka34;
    engine::Ref<engine::GameObject> buka35;
    engine::Ref<engine::GameObject> buka36;
    engine::Ref<engine::GameObject> buka37;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> mans1;
    engine::Ref<engine::GameObject> mans2;
    engine::Ref<engine::GameObject> mans3;
    engine::Ref<engine::GameObject> kabu1;
    engine::Ref<engine::GameObject> kabu2;
    engine::Ref<engine::GameObject> hole3;
    engine::Ref<engine::GameObject> hole4;
    engine::Ref<engine::Image> seesaw;
    std::string see_low;   // picture of the seesaw with the near end down
    std::string see_high;  // picture of the seesaw with the near end up
    engine::Ref<engine::GameObject> dialog;

    bool Swipe(int itemID, std::string dropObj) override;

    void TapMans1();
    void TapKabu();
    void TapSeeasaw();
    void TapHole();

    void KabuToSeeasaw();

private:
    engine::Routine KabuPull();
    engine::Routine BukaJump();
    engine::Routine BossStop(std::string type);
};

#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// The second scene of boss B's episode, a silent cut scene: it fades in, the view pans to the door,
// the player comes in and runs off, the boss leaves, and boss B and the gorilla-man walk out to
// the right. "Stage57" follows directly, without a fade. Like scene 55 it binds no Stage row.
class Stage56Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage56Manager)
public:
    engine::Ref<engine::GameObject> fadePanel;
    engine::Ref<engine::Image> fadeRect;
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> buka40;
    engine::Ref<engine::GameObject> buka41;
    engine::Ref<engine::GameObject> boss28;
    engine::Ref<engine::GameObject> boss29;
    engine::Ref<engine::GameObject> boss30;
    engine::Ref<engine::GameObject> bossB2;
    engine::Ref<engine::GameObject> gori1;
    engine::Ref<engine::Image> door;
    std::string door2;  // picture of the open door

protected:
    void EnterStage() override;

private:
    engine::Routine FadeControl();
    engine::Routine BackMove();
    engine::Routine BossMove();
    engine::Routine BossAway();
};

#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// The first scene of boss B's episode, a cut scene without input: behind the load cover, then
// boss B sweats to the first track and the scene fades out into "Stage56". It binds no Stage row:
// the HUD keeps what it had and no level start is reported.
class Stage55Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage55Manager)
public:
    engine::Ref<engine::GameObject> sceneLoadPanel;
    engine::Ref<engine::GameObject> fadePanel;
    engine::Ref<engine::Image> fadeRect;
    engine::Ref<engine::GameObject> sweat1;
    engine::Ref<engine::GameObject> sweat2;

protected:
    void EnterStage() override;

private:
    engine::Routine LoadFinish();
    engine::Routine SweatChange();
    engine::Routine FadeControl();
};

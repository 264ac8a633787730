#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// Boss B's episode, scene 58: the board from the bar laid on the spot hides boss B while the
// gorilla-man walks through, then boss B leaves to the left and the scene fades into "Stage59".
// Tapping the yankee brings the gorilla-man to catch him (out 1).
class Stage58Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage58Manager)
public:
    engine::Ref<engine::GameObject> fadePanel;
    engine::Ref<engine::Image> fadeRect;
    engine::Ref<engine::GameObject> bossB0;
    engine::Ref<engine::GameObject> bossB2;
    engine::Ref<engine::GameObject> bossB4;
    engine::Ref<engine::GameObject> bossB5;
    engine::Ref<engine::GameObject> gori1;
    engine::Ref<engine::GameObject> gori5;

    bool Swipe(int itemID, std::string dropObj) override;

    void TapYan();

    void BoardToPoint();

protected:
    void EnterStage() override;

private:
    engine::Routine FadeControl(bool open);
    engine::Routine StageAwake();
    engine::Routine GoriAway();
    engine::Routine GoriStop();
};

#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// The paper from the left locker, put on the lure spot, draws the boss past the player. Either
// hiding point gets him found; the right locker drops its garbage on him.
class Stage46Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage46Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka3;
    engine::Ref<engine::GameObject> buka4;
    engine::Ref<engine::GameObject> buka16;
    engine::Ref<engine::GameObject> buka17;
    engine::Ref<engine::GameObject> buka18;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> paper;
    engine::Ref<engine::GameObject> garbage;
    engine::Ref<engine::Image> lockerImg;
    engine::Ref<engine::Image> locker4;
    std::string locker1;  // picture of a closed locker
    std::string locker2;  // picture of an open locker
    bool getPaper = false;
    int lockerNo = 1;  // the left locker: 1 closed, 2 open

    bool Swipe(int itemID, std::string dropObj) override;

    void TapLocker_L();
    void TapPaper();
    void TapLocker_R();
    void TapPoint();
    void TapPoint2();

    void PaperToPoint();

private:
    void HideAt(const engine::Ref<engine::GameObject>& pose);

    engine::Routine BossAway();
    engine::Routine BossStop();
    engine::Routine OutFlow();
};

#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// Boss B's episode, scene 57: boss B walks in behind a load cover; the board laid on the hand cart
// hides him while the gorilla-man walks past, and he slips away into "Stage58" behind the fade. The
// cart tapped without the board gets him caught (out 1). The lockers only open and close.
class Stage57Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage57Manager)
public:
    engine::Ref<engine::GameObject> sceneLoadPanel;
    engine::Ref<engine::GameObject> fadePanel;
    engine::Ref<engine::Image> fadeRect;
    engine::Ref<engine::GameObject> bossB0;
    engine::Ref<engine::GameObject> bossB2;
    engine::Ref<engine::GameObject> bossB3;
    engine::Ref<engine::GameObject> gori1;
    engine::Ref<engine::GameObject> gori5;
    engine::Ref<engine::GameObject> board2;
    engine::Ref<engine::GameObject> board3;
    engine::Ref<engine::Image> locker_R;
    engine::Ref<engine::Image> locker_L;
    std::string locker1;  // picture of a closed locker
    std::string locker2;  // picture of an open locker
    bool open_R = false;
    bool open_L = false;

    bool Swipe(int itemID, std::string dropObj) override;

    void TapBoard();
    void TapLocker_R();
    void TapLocker_L();
    void TapDaisya();

    void BoardToDaisha();

protected:
    void EnterStage() override;

private:
    // Shows the closed or the open picture and answers the locker's new state.
    bool ToggleLocker(const engine::Ref<engine::Image>& locker, bool open);

    engine::Routine LoadFinish();
    engine::Routine StageAwake();
    engine::Routine GoriAway();
    engine::Routine FadeControl();
    engine::Routine GoriStop();
};

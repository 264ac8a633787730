#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// The second scene of the young boss's episode, reached straight from scene 30: it fades in, and
// the fan given to otaku B starts a dance that the young boss joins before running off. It then
// fades out and loads "Ending2", which records the episode's clear.
class Stage31Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage31Manager)
public:
    engine::Ref<engine::GameObject> fadePanel;
    engine::Ref<engine::Image> fadeRect;
    engine::Ref<engine::GameObject> youngBoss0;
    engine::Ref<engine::GameObject> youngBoss3;
    engine::Ref<engine::GameObject> youngBoss5;
    engine::Ref<engine::GameObject> sensei1;
    engine::Ref<engine::GameObject> otaB1;
    engine::Ref<engine::GameObject> otaB2;
    engine::Ref<engine::GameObject> trash1;
    engine::Ref<engine::GameObject> trash2;
    engine::Ref<engine::GameObject> fan;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Trash1();
    void Tap_Fan1();

    void FanToOtaB2();

protected:
    void EnterStage() override;

private:
    engine::Routine FadeControl(bool open);
    engine::Routine StageAwake();
    engine::Routine SenseiAway();
    engine::Routine Otagei_Ota();
    engine::Routine Otagei_Boss();
};

#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// The last scene of boss B's episode: the lights given to the otaku start a dance that boss B
// joins while the gorilla-man walks past; boss B slips away, the music and the picture fade out and
// "Ending" follows, which records the episode's clear. This scene cannot be lost.
class Stage59Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage59Manager)
public:
    engine::Ref<engine::GameObject> fadePanel;
    engine::Ref<engine::Image> fadeRect;
    engine::Ref<engine::GameObject> bossB0;
    engine::Ref<engine::GameObject> bossB2;
    engine::Ref<engine::GameObject> bossB6;
    engine::Ref<engine::GameObject> gori1;
    engine::Ref<engine::GameObject> ota2;
    engine::Ref<engine::GameObject> ota20;
    engine::Ref<engine::GameObject> trash1;
    engine::Ref<engine::GameObject> trash2;
    engine::Ref<engine::GameObject> lights;

    bool Swipe(int itemID, std::string dropObj) override;

    void TapTrash();
    void TapLight();

    void LightToOta();

protected:
    void EnterStage() override;

private:
    engine::Routine FadeControl(bool open);
    engine::Routine StageAwake();
    engine::Routine GoriAway();
    engine::Routine Otagei_Ota();
    engine::Routine Otagei_Boss();
    engine::Routine AudioFadeout();
};

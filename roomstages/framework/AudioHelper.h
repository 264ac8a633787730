#pragma once

#include "roomstages/framework/AudioStageEnums.h"
#include "roomstages/framework/BaseBehaviour.h"

// Plays one room-stage sound: when its object is shown (isPlayEnable), when it is hidden
// (isDisable), or else on its button's click or its pointer trigger's press.
class AudioHelper : public BaseBehaviour {
    ENGINE_COMPONENT(AudioHelper)
public:
    AudioStageEnums audioStageEnums = AudioStageEnums::BGM;
    int audioIndex = 0;
    bool isPlayEnable = false;
    bool isDisable = false;
    int eventEntry = 0;  // the id of the press listener added to the pointer trigger

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void Play();
};

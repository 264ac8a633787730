#pragma once

#include "engine/object/Ref.h"
#include "roomstages/framework/BaseBehaviour.h"

// The room-stage ending: the ending animation with its music, then back to the shell.
class EndingSceneController : public BaseBehaviour {
    ENGINE_COMPONENT(EndingSceneController)
public:
    engine::Ref<engine::GameObject> endingAnimation;

    void Init() override;
    void OnClickEndButton();
    void OnClickTweet();
};

#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/BaseBehaviour.h"
#include "roomstages/framework/PageCurl.h"

// The opening scene "Start": after the splash, the picture book turns its three pages 2.5 s apart
// and then offers the start button.
class StartSceneController : public BaseBehaviour {
    ENGINE_COMPONENT(StartSceneController)
public:
    int index = 0;
    engine::Ref<engine::GameObject> splashAnimation;
    engine::Ref<PageCurl> flip;
    engine::Ref<engine::GameObject> startButton;

    void Init() override;
    // After the splash and after each page turn.
    void OnFlip();
    void OnClickStartButton(bool isOnClick);

private:
    engine::Routine OnFlipCoroutine();
};

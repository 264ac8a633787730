#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"
#include "roomstages/framework/BaseBehaviour.h"

class StartSceneController;

// The opening's splash: shows the book on a first run (or when the stage select asks for it),
// else goes straight on as the start button would.
class StartAnimation : public BaseBehaviour {
    ENGINE_COMPONENT(StartAnimation)
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> startButton;
    engine::Ref<engine::GameObject> splash;
    engine::Ref<engine::GameObject> opening;
    engine::Ref<StartSceneController> startSceneController;

    void EndSplash();
    void ShowStartButton();
};

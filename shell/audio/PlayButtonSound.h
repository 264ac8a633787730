#pragma once

#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"
#include "shell/audio/AudioManager.h"

// Plays one bank sound of the music manager whenever the button on its object is clicked.
class PlayButtonSound : public engine::Component {
    ENGINE_COMPONENT(PlayButtonSound)
public:
    hv::AudioManager::SoundType soundType = hv::AudioManager::SoundType::SYSTEM;
    int soundIndex = 0;

    void Start() override;
};

/*
 * Hooks the click of the button on the same object to the audio manager; soundType and soundIndex
 * are read at each click, so later changes to them count.
 */
#include "shell/audio/PlayButtonSound.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Button.h"

void PlayButtonSound::Describe(engine::ClassBuilder<PlayButtonSound>& c) {
    c.Field("soundType", &PlayButtonSound::soundType).Field("soundIndex", &PlayButtonSound::soundIndex);
}
ENGINE_REGISTER(PlayButtonSound, void, "PlayButtonSound")

void PlayButtonSound::Start() {
    auto* button = gameObject().GetComponent<engine::Button>();
    // An object without a button gets no listener and stays silent.
    if (!button) return;
    button->AddListener(
        *this, [this] { hv::AudioManager::Instance()->SoundSE(soundType, soundIndex); }, "SoundSE");
}

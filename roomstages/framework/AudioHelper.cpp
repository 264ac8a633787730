/*
 * Turns one object event into one call to the shared sound manager, and the two flags pick which
 * event that is. Both flags may be set, which gives a sound on show and another on hide.
 */
#include "roomstages/framework/AudioHelper.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "roomstages/framework/AudioManager.h"

void AudioHelper::Describe(engine::ClassBuilder<AudioHelper>& c) {
    c.Field("audioStageEnums", &AudioHelper::audioStageEnums)
        .Field("audioIndex", &AudioHelper::audioIndex)
        .Field("isPlayEnable", &AudioHelper::isPlayEnable)
        .Field("isDisable", &AudioHelper::isDisable)
        .Method("Play", &AudioHelper::Play);
}
ENGINE_REGISTER(AudioHelper, BaseBehaviour, "AudioHelper")

void AudioHelper::Init() {
    // With either flag set no listener is added, so a press cannot start the sound a second time.
    // A button wins over a pointer trigger when the object has both.
    if (isPlayEnable || isDisable) return;
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        button->AddListener(
            *this, [this] { Play(); }, "Play");
    } else if (auto* trigger = gameObject().GetComponent<engine::EventTrigger>()) {
        eventEntry = trigger->AddListener(
            engine::PointerEventType::Down, *this, [this](engine::PointerEventData&) { Play(); }, "Play");
    }
}

void AudioHelper::OnEnable() {
    if (isPlayEnable) Play();
}

void AudioHelper::OnDisable() {
    if (isDisable) Play();
}

void AudioHelper::Play() {
    if (zamoko::AudioManager::Exists()) zamoko::AudioManager::Instance()->Play(audioStageEnums, audioIndex);
}

#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "roomstages/framework/AudioManager.h"

// The small moves the template scripts are made of, each a no-op on a reference the template left
// empty: show or hide a prop (or the object of an animator), play one of its states, play a sound.
namespace TemplateProps {

inline void Show(const engine::Ref<engine::GameObject>& prop, bool shown) {
    if (prop) prop->SetActive(shown);
}

inline void Show(const engine::Ref<engine::Animator>& prop, bool shown) {
    if (prop) prop->gameObject().SetActive(shown);
}

inline void Play(const engine::Ref<engine::Animator>& prop, const std::string& state) {
    if (prop) prop->Play(state);
}

inline bool ActiveInScene(const engine::Ref<engine::GameObject>& prop) {
    return prop && prop->activeInHierarchy();
}

inline void Sound(AudioStageEnums table, int index) {
    if (auto* audio = zamoko::AudioManager::Instance()) audio->Play(table, index);
}

}  // namespace TemplateProps

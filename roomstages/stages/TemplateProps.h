#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "roomstages/framework/AudioManager.h"

// The small moves the template scripts are made of beside SetShown (shell/common/ShowHide.h), each
// a no-op on a reference the template left empty: play one of a prop's states, play a sound.
namespace TemplateProps {

inline void Play(const engine::Ref<engine::Animator>& prop, const std::string& state) {
    if (prop) prop->Play(state);
}

// The same through the object: nothing when it has no animator.
inline void Play(const engine::Ref<engine::GameObject>& prop, const std::string& state) {
    if (auto* animator = prop ? prop->GetComponent<engine::Animator>() : nullptr) animator->Play(state);
}

inline bool ActiveInScene(const engine::Ref<engine::GameObject>& prop) {
    return prop && prop->activeInHierarchy();
}

inline void Sound(AudioStageEnums table, int index) {
    if (auto* audio = zamoko::AudioManager::Instance()) audio->Play(table, index);
}

}  // namespace TemplateProps

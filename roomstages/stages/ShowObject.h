#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

// Shows or hides a template object; an unset reference is left alone.
inline void ShowObject(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Plays a state of a template object's animator; an unset reference or an object without an
// animator is left alone.
inline void PlayObjectState(const engine::Ref<engine::GameObject>& object, const std::string& state) {
    if (auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr) animator->Play(state);
}

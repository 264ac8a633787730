#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

// Shows or hides a template object; an unset reference is left alone.
inline void ShowObject(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

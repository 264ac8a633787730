#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

// Shows or hides a scene object of the book's screens; an unset or destroyed one is skipped, so a
// scene that leaves a field empty still opens.
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

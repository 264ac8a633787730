#pragma once

#include <type_traits>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

// The three moves every screen and stage script is made of: show or hide an object, show one in
// place of another, put one at a spot. An unset or destroyed object is skipped, so a scene or
// template that leaves a field empty still plays.

inline void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    SetShown(object.Get(), shown);
}

// A component's object (an animator, an image), for fields that name the component.
template <class C, class = std::enable_if_t<std::is_base_of_v<engine::Component, C>>>
void SetShown(const engine::Ref<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// from hides, to shows.
inline void Swap(engine::GameObject* from, engine::GameObject* to) {
    SetShown(from, false);
    SetShown(to, true);
}
inline void Swap(const engine::Ref<engine::GameObject>& from, const engine::Ref<engine::GameObject>& to) {
    Swap(from.Get(), to.Get());
}

// Local position (x, y, 0).
inline void PlaceAt(engine::GameObject* object, float x, float y) {
    if (object) object->transform.localPosition = {x, y, 0};
}
inline void PlaceAt(const engine::Ref<engine::GameObject>& object, float x, float y) {
    PlaceAt(object.Get(), x, y);
}

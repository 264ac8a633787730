/*
 * Implements what a component does through its object or the engine. Enabling changes a flag here
 * and leaves the consequences to the engine's RefreshLiveness; coroutines are passed to the
 * engine's routine runner with this component as owner.
 */
#include "engine/object/Component.h"

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Registry.h"

namespace engine {

Component::~Component() = default;

void Component::FixedUpdate() {
    // An override that calls this base version sets the bit too.
    baseHooksRan_ |= 1u << static_cast<int>(Engine::Hook::FixedUpdate);
}

void Component::Update() {
    baseHooksRan_ |= 1u << static_cast<int>(Engine::Hook::Update);
}

void Component::LateUpdate() {
    baseHooksRan_ |= 1u << static_cast<int>(Engine::Hook::LateUpdate);
}

Transform& Component::transform() const {
    return gameObject_->transform;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake only the flag changes, and no refresh is asked for.
    if (auto* e = Engine::CurrentOrNull(); e && awoken_) e->RefreshLiveness(*gameObject_);
}

bool Component::isActiveAndEnabled() const {
    // A component not yet attached to an object counts as inactive.
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

const TypeInfo& Component::GetType() const {
    static const TypeInfo base{"Component", nullptr, nullptr, {}, {}};
    return base;
}

Coroutine Component::StartCoroutine(Routine routine) {
    return Engine::Current().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& routine) {
    // A handle with no state behind it is ignored.
    if (routine.State()) Engine::Current().routines().Stop(routine.State());
}

void Component::StopAllCoroutines() {
    Engine::Current().routines().StopOwnedBy(this);
}

}  // namespace engine

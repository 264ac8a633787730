/*
 * Ties a collider to the shared Physics2D: Awake enters it, OnDestroy withdraws it and so ends its
 * contacts. A derived class that overrides either must still call it, or overlaps go unreported.
 */
#include "engine/physics/Collider2D.h"

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/ClassBuilder.h"

namespace engine {

void Collider2D::Describe(ClassBuilder<Collider2D>& c) {
    c.Field("isTrigger", &Collider2D::isTrigger).Field("offset", &Collider2D::offset);
}
ENGINE_REGISTER(Collider2D, void, "Collider2D")

const std::string& Collider2D::tag() const {
    return gameObject().tag;
}

void Collider2D::Awake() {
    Engine::Current().Global<Physics2D>().Register(*this);
}

void Collider2D::OnDestroy() {
    Engine::Current().Global<Physics2D>().ColliderGone(*this);
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider2D;

// The 2D colliders of the engine (Engine::Global<Physics2D>()). Trigger overlaps are compared
// with the last pass in the input phase of every frame (before fixed steps and Update) and again
// after every pointer event, so a release sees the areas the last move entered. Changes are told
// to both objects through TriggerHandler2D: exits first, then enters. A pair needs at least one
// trigger; no rigid body is needed. An area hidden or disabled while overlapping reports its exit
// at the next pass; one destroyed reports it as it goes. Tags are read when reported, so a tag
// changed while overlapping shows in the later exit and in later enters, with no exit or enter of
// its own.
class Physics2D {
public:
    Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // Compares overlaps with the last pass and reports the changes.
    void UpdateContacts();
    // Active colliders containing a world point, in the order they came to life.
    std::vector<Collider2D*> OverlapPointAll(Vector2 world) const;
    Collider2D* OverlapPoint(Vector2 world) const;
    // Whether the last pass saw the two overlap.
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    // Whether two colliders overlap now.
    static bool Overlaps(const Collider2D& a, const Collider2D& b);

    // Collider side.
    void Register(Collider2D& collider);
    void ColliderGone(Collider2D& collider);

private:
    struct Contact {
        Ref<Collider2D> a, b;
        const Collider2D* keyA;
        const Collider2D* keyB;
    };
    std::vector<Collider2D*> LiveColliders() const;
    std::vector<Ref<Collider2D>> colliders_;
    std::vector<Contact> contacts_;
    bool updating_ = false;
};

}  // namespace engine

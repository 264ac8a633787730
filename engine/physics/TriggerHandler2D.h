#pragma once

namespace engine {

class Collider2D;

// Implemented by components that want to hear of trigger overlaps of their object's colliders:
// `other` is the collider on the other side. Both sides of a pair are told.
class TriggerHandler2D {
public:
    virtual ~TriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine

#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on `offset`, in the object's own units.
class BoxCollider2D : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)
public:
    Vector2 size{1, 1};

    bool WorldQuad(std::array<Vector2, 4>& quad) const override;
    bool OverlapPoint(Vector2 world) const override;
};

}  // namespace engine

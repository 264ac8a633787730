/*
 * Gives a box's world corners by mapping its local corners through the object's matrix, and tests
 * a point the other way round, in local space, where the box stays axis-aligned under any
 * rotation.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

void BoxCollider2D::Describe(ClassBuilder<BoxCollider2D>& c) {
    c.Field("size", &BoxCollider2D::size);
}
ENGINE_REGISTER(BoxCollider2D, Collider2D, "BoxCollider2D")

bool BoxCollider2D::WorldQuad(std::array<Vector2, 4>& quad) const {
    if (size.x == 0 || size.y == 0) return false;
    Affine2D m = gameObject().LocalToWorld();
    if (IsSingular(m)) return false;
    // Only the magnitude of a size counts: -4 gives a half width of 2.
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    quad = {m.Apply({offset.x - hx, offset.y - hy}), m.Apply({offset.x + hx, offset.y - hy}),
            m.Apply({offset.x + hx, offset.y + hy}), m.Apply({offset.x - hx, offset.y + hy})};
    return true;
}

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    if (size.x == 0 || size.y == 0) return false;
    Vector2 local;
    if (!ScreenPointToLocalPoint(gameObject(), world, local)) return false;
    // The border is inside: size 2 at offset 1 accepts local x from 0 to 2.
    return std::fabs(local.x - offset.x) <= std::fabs(size.x) * 0.5f &&
           std::fabs(local.y - offset.y) <= std::fabs(size.y) * 0.5f;
}

}  // namespace engine

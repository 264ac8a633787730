/*
 * Builds 2D placement matrices and inverts them, so that points can pass between local and world
 * space.
 */
#include "engine/object/Transform.h"

#include <cmath>

namespace engine {

Affine2D Affine2D::Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.0f / det;
    Affine2D r{d * id, -b * id, -c * id, a * id, 0, 0};
    // Undoes the translation through the inverted linear part: scale 2 with tx 10 gives r.a 0.5
    // and r.tx -5, so 14 maps back to 2.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2D Affine2D::Compose(Vector3 position, float rotationDegrees, Vector3 scale) {
    float rad = rotationDegrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

}  // namespace engine

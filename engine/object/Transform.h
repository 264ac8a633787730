#pragma once

#include "engine/core/Math.h"

namespace engine {

// A 2D affine map: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& r) const {
        return {a * r.a + c * r.b, b * r.a + d * r.b,        a * r.c + c * r.d,
                b * r.c + d * r.d, a * r.tx + c * r.ty + tx, b * r.tx + d * r.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // The inverse, or the identity when the map is singular (a scale of 0).
    Affine2D Inverse() const;
    static Affine2D Compose(Vector3 position, float rotationDegrees, Vector3 scale);
};

// Local placement of an object. UI objects also have a size and a pivot for hit tests and drawing.
struct Transform {
    Vector3 localPosition;
    Vector3 localScale = Vector3::One();
    Vector3 localEulerAngles;  // degrees; drawing uses z only
    Vector2 size;              // 0 x 0: no rectangle
    Vector2 pivot{0.5f, 0.5f};

    Affine2D LocalMatrix() const { return Affine2D::Compose(localPosition, localEulerAngles.z, localScale); }
};

}  // namespace engine

/*
 * Turns object transforms into 2D rectangles and answers where a point falls in them. The
 * rectangle is built in the object's own units from pivot and size, then mapped to the screen
 * through LocalToWorld; hit tests go the other way, through the inverse, so rotation and mirroring
 * need no special case. Nothing is cached: each call reads the transform afresh.
 */
#include "engine/ui/UiGeometry.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

namespace engine {

bool IsSingular(const Affine2D& m) {
    // The determinant is the factor by which the map scales area: scales of 0.001 by 0.001 give
    // 1e-6 and pass, while a scale of 0 on either axis gives 0.
    return std::fabs(m.Determinant()) < 1e-10f;
}

bool HasRect(const GameObject& object) {
    // One zero side is enough to have no rectangle, so 100 x 0 counts as none.
    return object.transform.size.x != 0 && object.transform.size.y != 0;
}

Vector2 LocalRectMin(const Transform& t) {
    // With size 100 x 40 and pivot (0.5, 0) the rectangle runs from (-50, 0) to (50, 40). A
    // negative size makes this corner the larger one.
    return {-t.pivot.x * t.size.x, -t.pivot.y * t.size.y};
}

Vector2 LocalRectMax(const Transform& t) {
    return {(1 - t.pivot.x) * t.size.x, (1 - t.pivot.y) * t.size.y};
}

std::array<Vector2, 4> ScreenCorners(const GameObject& object) {
    Affine2D m = object.LocalToWorld();
    Vector2 lo = LocalRectMin(object.transform), hi = LocalRectMax(object.transform);
    return {m.Apply(lo), m.Apply({hi.x, lo.y}), m.Apply(hi), m.Apply({lo.x, hi.y})};
}

Vector2 ScreenPointOf(const GameObject& object) {
    Vector2 local{};
    if (HasRect(object)) {
        Vector2 lo = LocalRectMin(object.transform), hi = LocalRectMax(object.transform);
        local = {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
    } else if (auto* box = object.GetComponent<BoxCollider2D>()) {
        local = box->offset;
    }
    return object.LocalToWorld().Apply(local);
}

bool RectContainsScreenPoint(const GameObject& object, Vector2 screen) {
    if (!HasRect(object)) return false;
    Vector2 local;
    if (!ScreenPointToLocalPoint(object, screen, local)) return false;
    // A mirrored or negative size still spans the same area.
    Vector2 lo = LocalRectMin(object.transform), hi = LocalRectMax(object.transform);
    auto inside = [](float v, float a, float b) { return v >= std::fmin(a, b) && v <= std::fmax(a, b); };
    return inside(local.x, lo.x, hi.x) && inside(local.y, lo.y, hi.y);
}

bool ScreenPointToLocalPoint(const GameObject& rect, Vector2 screen, Vector2& local) {
    Affine2D m = rect.LocalToWorld();
    if (IsSingular(m)) return false;
    local = m.Inverse().Apply(screen);
    return true;
}

}  // namespace engine

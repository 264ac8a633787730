#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/object/Transform.h"

namespace engine {

class GameObject;

// Rectangles and points of UI objects. World space is screen pixels (root canvases are placed so,
// see Canvas), so a world point and a screen point are the same (x, y). Transforms are 2D: z
// positions and z scales play no part, mirroring (a negative scale) and rotation do.

inline Vector2 WorldToScreenPoint(Vector3 world) {
    return {world.x, world.y};
}
inline Vector3 ScreenToWorldPoint(Vector2 screen, float z = 0) {
    return {screen.x, screen.y, z};
}

// A map that flattens its plane (a scale of 0) has no inverse: nothing can hit what it draws.
bool IsSingular(const Affine2D& m);

// An object has a rectangle when its transform has a size; 0 x 0 means none.
bool HasRect(const GameObject& object);
// The rectangle in the object's own units: from -pivot * size to (1 - pivot) * size.
Vector2 LocalRectMin(const Transform& t);
Vector2 LocalRectMax(const Transform& t);
// The four corners on screen (bottom-left, bottom-right, top-right, top-left of the local rect).
std::array<Vector2, 4> ScreenCorners(const GameObject& object);

// The centre of the object's rectangle on screen; without a rectangle, the centre of its 2D box
// collider, else its origin.
Vector2 ScreenPointOf(const GameObject& object);
// Whether a screen point lies in the object's rectangle (never for an object without one).
bool RectContainsScreenPoint(const GameObject& object, Vector2 screen);
// A screen point in the object's own units (origin at its pivot); false, leaving local as it was,
// when the object's transform is flat.
bool ScreenPointToLocalPoint(const GameObject& rect, Vector2 screen, Vector2& local);

}  // namespace engine

#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Graphic;

// What is drawn and what a pointer hits, over every loaded scene (the persistent one first, then
// in load order): by the sorting order of the nearest canvas (higher in front), then hierarchy
// order (later siblings in front of earlier ones, children in front of their parent). Inactive
// objects and the subtree of a disabled canvas are left out.

// Enabled graphics, back to front.
std::vector<Graphic*> GraphicsInDrawOrder();
// Graphics hit at a screen point, front first: enabled, raycastTarget, with a rectangle that holds
// the point, outside any canvas group that does not block raycasts.
std::vector<Graphic*> RaycastAll(Vector2 screen);
// The object of the topmost graphic hit, or none.
GameObject* Raycast(Vector2 screen);
// Whether a press at that point would hit the target or something inside it.
bool PointReaches(Vector2 screen, const GameObject& target);

}  // namespace engine

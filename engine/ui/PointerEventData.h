#pragma once

#include "engine/core/Math.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

// One pointer gesture, from press to release, as the handlers see it. Positions are screen points.
struct PointerEventData {
    Vector2 position;       // where the pointer is now
    Vector2 delta;          // moved since the previous event
    Vector2 pressPosition;  // where the press began
    // The object the topmost raycast hit under the pointer now.
    Ref<GameObject> pointerEnter;
    // The object the press hit, and the one that took the down (or, lacking a down handler, the click).
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerPress;
    // The object being dragged (the drag handler found from the press), for drag, drop and end.
    Ref<GameObject> pointerDrag;
    bool dragging = false;

    // A begin-drag handler that refuses the drag calls this: no drag, drop or end follow.
    void CancelDrag() { pointerDrag = nullptr; }
};

}  // namespace engine

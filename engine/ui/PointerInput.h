#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;

// The object a press at that point would go to (a click, press or drag handler on the topmost
// object hit, or up its parents); none when the press would reach nothing that answers it.
GameObject* PressTarget(Vector2 screen);
// The nearest active object from `object` up its parents that answers a press; none when none does.
GameObject* PressHandlerOf(GameObject* object);

class GameObject;

// The one pointer of the game (Engine::Global<PointerInput>()). The window's mouse and touch and
// the scenario runner queue presses, moves and releases here; they are routed, in order, in the
// input phase of the next frame, to the topmost raycast target (see UiRaycast.h).
//
// Routing, per gesture:
// - press: enter to the hit object and its parents; down to the nearest object up the parents with
//   a down handler; the drag candidate is the nearest with a begin-drag or drag handler.
// - move while pressed: enter and exit follow the pointer; once it is more than dragThreshold
//   pixels from the press, begin-drag goes to the candidate (a press target that is not the
//   candidate gets its up then), and drag on every move from then on. A begin handler may refuse
//   with CancelDrag(): no drag, drop or end follow. One that merely ignores it still gets them.
// - release: up to the object that took the down; a click when no drag began and the nearest click
//   handler under the release is the one under the press; then drop to the nearest drop handler
//   under the pointer (every drop handler on that object), then end-drag to the dragged object;
//   last, exit to everything entered. Up and end-drag reach their object even when it was hidden
//   or destroyed meanwhile (destruction waits for the frame's end).
// Moves while not pressed only update the position: a touch screen has no hover.
// Trigger overlaps are brought up to date after every event (Physics2D).
class PointerInput {
public:
    PointerInput();
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    void Press(Vector2 screen);
    void Move(Vector2 screen);
    void Release(Vector2 screen);
    // A native view over the game (an advert) takes every touch until uncovered; a gesture under
    // way when it comes ends with up, end-drag and exit but no click and no drop. Queued in order
    // with the pointer events.
    void SetCovered(bool covered);

    bool IsPressed() const { return pressed_; }
    bool IsDragging() const { return pressed_ && data_.dragging; }
    bool IsCovered() const { return covered_; }
    Vector2 Position() const { return data_.position; }
    // Pixels the pointer must travel from the press before a drag begins.
    float dragThreshold = 5;

    // Routes everything queued; the input phase calls it every frame.
    void ProcessQueued();

private:
    enum class Kind { Press, Move, Release, Cover, Uncover };
    struct Queued {
        Kind kind;
        Vector2 position;
    };
    void DoPress(Vector2 p);
    void DoMove(Vector2 p);
    void DoRelease(Vector2 p, bool cancelled);
    void UpdateHover(GameObject* hit);

    std::vector<Queued> queue_;
    bool processing_ = false;
    bool pressed_ = false;
    bool covered_ = false;
    bool dragBegan_ = false;
    PointerEventData data_;
    Ref<GameObject> clickTarget_;
    std::vector<Ref<GameObject>> hovered_;
};

}  // namespace engine

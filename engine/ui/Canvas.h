#pragma once

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class GameObject;

// The root of a UI tree. A canvas on a root object drives that object's transform so that
// one canvas unit is ScaleFactor() screen pixels: the canvas width matches the screen width
// (720 units for the shell and scene stages, 1080 for a room), the height follows the screen's
// aspect. Its origin is the screen centre, so world space is screen pixels everywhere; objects
// outside any canvas are placed in screen pixels directly.
// Drawing and hits go by sortingOrder (higher in front), then hierarchy order (later siblings and
// children in front). A canvas below another canvas only gives its subtree its own sortingOrder.
class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    UiRole GetUiRole() const final { return UiRole::Canvas; }
    Vector2 referenceResolution{720, 1280};
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas in its own units (width = reference width).
    Vector2 Size() const;
    bool IsRootCanvas() const;
    // A screen point in the canvas's own units, origin at its centre, and back.
    Vector2 ScreenToCanvasPoint(Vector2 screen) const;
    Vector2 CanvasToScreenPoint(Vector2 canvasPoint) const;
    // Places a root canvas over the screen; done on awake, every frame and on a screen resize.
    void Apply();

    // The nearest canvas up the parents (the object's own included), or none.
    static Canvas* Of(const GameObject& object);

    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace engine

/*
 * Fits a root canvas to the screen and converts between screen and canvas points. The width ratio
 * alone sets the scale, and nested canvases take theirs from the outermost one.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Screen.h"

namespace engine {

void Canvas::Describe(ClassBuilder<Canvas>& c) {
    c.Field("referenceResolution", &Canvas::referenceResolution).Field("sortingOrder", &Canvas::sortingOrder);
}
ENGINE_REGISTER(Canvas, void, "Canvas")

float Canvas::ScaleFactor() const {
    for (const GameObject* g = gameObject().parent(); g; g = g->parent())
        if (auto* outer = g->GetComponent<Canvas>()) return outer->ScaleFactor();
    // A reference width of zero or less would give a useless ratio, so one unit is one pixel.
    if (referenceResolution.x <= 0) return 1.0f;
    return Engine::Current().Global<Screen>().Size().x / referenceResolution.x;
}

// On a 1600 by 900 screen with a reference width of 800, the scale is 2 and the size 800 by 450.
Vector2 Canvas::Size() const {
    Vector2 screen = Engine::Current().Global<Screen>().Size();
    float s = ScaleFactor();
    return {screen.x / s, screen.y / s};
}

bool Canvas::IsRootCanvas() const {
    for (const GameObject* g = gameObject().parent(); g; g = g->parent())
        if (g->GetComponent<Canvas>()) return false;
    return true;
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const {
    return gameObject().WorldToLocalPoint(screen);
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvasPoint) const {
    return gameObject().LocalToWorld().Apply(canvasPoint);
}

void Canvas::Apply() {
    if (!IsRootCanvas()) return;
    if (referenceResolution.x <= 0) {
        Log::Error("Canvas \"" + gameObject().Path() + "\" has a reference width of " +
                   std::to_string(referenceResolution.x) + "; it is drawn at one pixel per unit");
        // Makes the ratio 1 and keeps the error from being logged on each later call.
        referenceResolution.x = Engine::Current().Global<Screen>().Size().x;
    }
    Vector2 screen = Engine::Current().Global<Screen>().Size();
    float s = ScaleFactor();
    Transform& t = transform();
    t.localPosition = {screen.x * 0.5f, screen.y * 0.5f, 0};
    t.localScale = {s, s, 1};
    t.localEulerAngles = {};
    // Size times scale gives back the screen, centred by the position and pivot.
    t.size = {screen.x / s, screen.y / s};
    t.pivot = {0.5f, 0.5f};
}

// The search starts at the object itself, and gives null when no canvas is found.
Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* g = &object; g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace engine

#pragma once

namespace engine {
class GameObject;
}

// The small motions every cutscene repeats: showing one pose in place of another, putting an
// object at a spot, and the endless pulse that draws the eye to a button.
class CutsceneMotion {
public:
    CutsceneMotion() = delete;

    // from hides, to shows; either may be missing.
    static void Swap(engine::GameObject* from, engine::GameObject* to);
    static void Show(engine::GameObject* object, bool show);
    // Local position (x, y, 0).
    static void Place(engine::GameObject* object, float x, float y);
    // Scales to (1.2, 1.2, 1) in 0.5 s and back, forever, with an in-out bounce.
    static void Pulse(engine::GameObject* object);
    // The alpha of the object's own picture, linearly; nothing when it has none.
    static void Fade(engine::GameObject* object, float alpha, float seconds);
};

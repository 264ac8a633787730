#pragma once

namespace engine {
class GameObject;
}

// The motions the cutscenes add to the shared show, swap and place (shell/common/ShowHide.h): the
// endless pulse that draws the eye to a button, and a picture's fade.
class CutsceneMotion {
public:
    CutsceneMotion() = delete;

    // Scales to (1.2, 1.2, 1) in 0.5 s and back, forever, with an in-out bounce.
    static void Pulse(engine::GameObject* object);
    // The alpha of the object's own picture, linearly; nothing when it has none.
    static void Fade(engine::GameObject* object, float alpha, float seconds);
};

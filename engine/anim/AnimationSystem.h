#pragma once

#include <vector>

#include "engine/object/Ref.h"

namespace engine {

class Animator;
class Animation;

// Moves the shown animators and legacy animations once a frame, in the animation phase after the
// tweens, in the order they were shown. One per engine.
class AnimationSystem {
public:
    AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    static AnimationSystem& Get();
    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(Animation* animation);
    void Remove(Animation* animation);
    void Update();

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
};

}  // namespace engine

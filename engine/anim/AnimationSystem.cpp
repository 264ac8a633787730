/*
 * Ticks the shown animators and then the shown animations from one hook in the Animate phase, with
 * lists that Add and Remove may change while a pass walks them.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Empties the slot but keeps it, so the items behind it do not move during a pass; Tick erases
// empty slots at its end.
template <class T>
void Drop(std::vector<Ref<T>>& list, T* item) {
    for (auto& r : list)
        if (r.Get() == item) r.Reset();
}

template <class T>
void Tick(std::vector<Ref<T>>& list, double now) {
    // Shown during this pass: from the next frame on.
    std::size_t n = list.size();
    // Walked by index because an Add may move the storage. If the first of three items hides and
    // shows the second, slot 1 empties and the item returns at index 3, past n.
    for (std::size_t i = 0; i < n; ++i) {
        T* item = list[i].Get();
        if (item) item->Tick(now);
    }
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}
}  // namespace

AnimationSystem::AnimationSystem() {
    // Tweens move first in the animation phase, whichever service was asked for first.
    TweenManager::Get();
    Engine::Current().AddFrameHook(FramePhase::Animate, [this] { Update(); });
}

AnimationSystem& AnimationSystem::Get() {
    return Engine::Current().Global<AnimationSystem>();
}

void AnimationSystem::Add(Animator* animator) {
    Drop(animators_, animator);
    animators_.emplace_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
    Drop(animators_, animator);
}

void AnimationSystem::Add(Animation* animation) {
    Drop(animations_, animation);
    animations_.emplace_back(animation);
}

void AnimationSystem::Remove(Animation* animation) {
    Drop(animations_, animation);
}

void AnimationSystem::Update() {
    double now = Engine::Current().Time();
    Tick(animators_, now);
    Tick(animations_, now);
}

}  // namespace engine

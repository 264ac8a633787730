#pragma once

#include <memory>
#include <vector>

namespace engine {

class Object;
class TweenCore;

// Moves every running tween by the engine clock, once a frame in the animation phase (after
// Update and routines, before LateUpdate). One per engine: Engine::Current().Global<TweenManager>().
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Get();

    // Takes a new root tween; its position 0 is `startTime` on the engine clock.
    void Add(std::shared_ptr<TweenCore> tween);
    void Update();
    // Kills the tweens acting on an object or component (an object: also on its components).
    int KillTweensOf(const Object* target, bool complete);
    // Kills the hashtable tweens of one kind on an object (only those already started when
    // `startedOnly`), all but `keep`.
    void KillGroup(const Object* object, int group, const TweenCore* keep, bool startedOnly);
    // Tweens still running (roots; a sequence counts once).
    std::size_t Count() const;

private:
    std::vector<std::shared_ptr<TweenCore>> roots_;
    unsigned long long sweptEnds_ = 0;  // TweenCore::endsOutsideStep at the last sweep
};

}  // namespace engine

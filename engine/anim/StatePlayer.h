#pragma once

#include <functional>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

class GameObject;
struct AnimationState;

// Plays one animation state on an object by the engine clock: fires its events once per pass (each
// loop again), in time order, and sets its sprite frames and tracks. Shared by Animator and Animation.
class StatePlayer {
public:
    // Starts `state` from its beginning at clock time `startTime`.
    void Start(const AnimationState* state, double startTime);
    void Stop() {
        ++starts_;
        state_ = nullptr;
    }
    const AnimationState* state() const { return state_; }
    double startTime() const { return startTime_; }
    // Seconds into the state at clock time `now` (may exceed the length).
    double Elapsed(double now) const { return now - startTime_; }
    // A state that does not loop has played to its end.
    bool Ended(double now) const;
    // Brings `owner` to clock time `now`. `keepGoing` is asked after each event: false (the
    // state was changed or the object hidden by the event) stops this evaluation.
    void Evaluate(GameObject& owner, double now, const std::function<bool()>& keepGoing);

private:
    bool FireEvents(GameObject& owner, double from, double to, const std::function<bool()>& keepGoing);
    void ApplyPose(GameObject& owner, double local);
    const AnimationState* state_ = nullptr;
    double startTime_ = 0;
    double fired_ = -1;  // seconds into the state up to which events have fired
    int frameShown_ = -1;
    std::vector<Ref<GameObject>> trackTargets_;
    bool targetsResolved_ = false;
    unsigned starts_ = 0;  // changes with every Start, so an event that restarts the state is seen
};

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/StatePlayer.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class AnimatorController;

// Runs an animator controller (field "controller": the name of "Animations/NAME.json") on its
// object. Play starts a state from its beginning, at once and without blending; int parameters
// ("Action") drive the controller's transitions. Each time the object is shown the machine starts
// again in its default state with the parameters at their defaults; a Play or SetInteger asked
// while it is hidden is kept and applied when it is shown. Without a usable controller it does
// nothing.
class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    std::string controller;

    void Play(const std::string& stateName);
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    std::string CurrentStateName() const;
    bool IsInState(const std::string& stateName) const;
    // Seconds into the current state over its length; goes past 1 as a loop plays on.
    float NormalizedTime() const;
    bool HasController();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The frame's step, from the animation system.
    void Tick(double now);

private:
    bool EnsureController();
    void StartState(int index, double at);
    void ShowReset(double at);
    int FindTransition(double now, double& switchAt) const;
    std::shared_ptr<const AnimatorController> ctrl_;
    std::string loadedName_;
    std::vector<int> values_;
    std::vector<bool> setWhileHidden_;
    std::optional<std::string> pendingPlay_;
    int current_ = -1;
    unsigned generation_ = 0;
    bool shown_ = false;
    bool registered_ = false;  // in the animation system's list
    StatePlayer player_;
};

}  // namespace engine

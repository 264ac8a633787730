#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/MethodArg.h"

namespace engine {

// A method called by name on the animated object's components when a state's time passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string method;
    MethodArg arg;
};

// From `time` on, the animated object's Image shows `sprite`.
struct SpriteFrame {
    float time = 0;
    std::string sprite;
};

enum class TrackProperty {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    RotationZ,
    Alpha,
    Active
};

// A value of an object below the animated one (path "" is the object itself), keyed in time:
// numbers between keys are interpolated linearly; "active" switches at each key.
struct AnimationTrack {
    std::string path;
    TrackProperty property = TrackProperty::PositionX;
    std::vector<std::pair<float, float>> keys;  // (time, value), by time
};

struct AnimationState {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;  // by time
    std::vector<SpriteFrame> frames;     // by time
    std::vector<AnimationTrack> tracks;
};

enum class ConditionOp { Equal, NotEqual, Greater, Less };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    ConditionOp op = ConditionOp::Equal;
    int value = 0;
    bool Holds(int current) const;
};

// From a state (or from any state: from = -1) to another, when every condition holds; with an exit
// time, only once the state has played that fraction of its length (1: when it ends).
struct AnimatorTransition {
    int from = -1;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
};

// The state machine of an animated object, as data in "Animations/NAME.json":
// {"parameters": {"Action": 0}, "defaultState": "Idle",
//  "states": [{"name": "Idle", "length": 1, "loop": true,
//              "events": [{"time": 0.5, "method": "Step", "arg": 1}],
//              "frames": [{"time": 0, "sprite": "fan_1"}],
//              "tracks": [{"path": "Arm", "property": "rotation.z", "keys": [[0, 0], [0.5, 30]]}]}],
//  "transitions": [{"from": "Idle", "to": "Act", "when": "Action == 1"},
//                  {"from": "*", "to": "Fall", "when": ["Action > 4", "Action != 7"]},
//                  {"from": "Act", "to": "Idle", "exitTime": 1}]}
// The int parameter "Action" always exists (default 0). The default state is the first one unless
// "defaultState" names another. Track properties: position.x|y|z, scale.x|y|z, rotation.z, alpha, active.
class AnimatorController {
public:
    // The controller of "Animations/NAME.json" under the assets, read once per engine. None when the
    // file is missing or has any error (each logged with the file and its JSON path).
    static std::shared_ptr<const AnimatorController> Load(const std::string& name);
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& doc,
                                                              const std::string& file);

    const std::string& name() const { return name_; }
    const std::vector<AnimationState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::vector<std::pair<std::string, int>>& parameters() const { return parameters_; }
    int defaultState() const { return defaultState_; }
    // Index of a state or parameter by name; -1 when there is none.
    int FindState(const std::string& stateName) const;
    int FindParameter(const std::string& parameterName) const;

private:
    std::string name_;
    std::vector<AnimationState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<std::pair<std::string, int>> parameters_;
    int defaultState_ = 0;
};

}  // namespace engine

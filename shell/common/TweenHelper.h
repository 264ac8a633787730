#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {
class GameObject;
}

// Moves and rotations of the hashtable tween, started at once.
class TweenHelper {
public:
    // onComplete, when not empty, is the method called by name on onCompleteTarget (none: the
    // moved object) when the move ends.
    static void MoveTo(engine::GameObject* target, engine::Vector3 to, float time,
                       const std::string& onComplete, engine::GameObject* onCompleteTarget, bool isLocal,
                       float delay);
    static void RotateTo(engine::GameObject* target, engine::Vector3 to, float time, bool isLocal,
                         engine::Ease easeType, float delay);
};

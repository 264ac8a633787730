#pragma once

#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/reflect/MethodArg.h"

namespace engine {

class GameObject;

// A method call set in a scene file: a button's click, a pointer trigger, a callback list.
// In a file: {"target": "Path/To/Object", "method": "Tap_Fan", "arg": 2}; the target defaults to
// the object that carries the component. {"method": "SetActive", "arg": false} shows or hides the
// target object itself.
struct PersistentCall {
    Ref<GameObject> target;
    std::string method;
    MethodArg arg;

    // Calls the method on the first component of the target that has it; an error is logged when none has.
    void Invoke() const;
};

using CallList = std::vector<PersistentCall>;

void InvokeAll(const CallList& calls);

}  // namespace engine

#pragma once

#include <string>

#include "engine/platform/CallResult.h"
#include "engine/platform/JavaValue.h"

namespace engine {

// The Android side as the game reaches it: classes looked up by name, static and instance
// methods called by name, like a JNI bridge. On a device the calls go through JNI; on the desktop
// StandInSdk answers them. Called on the main thread only.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    // Empty when the class is not there; nothing is remembered, so a later lookup tries again.
    virtual JavaClass FindClass(const std::string& name) = 0;
    virtual CallResult CallStatic(const JavaClass& cls, const std::string& method, const JavaArgs& args) = 0;
    virtual CallResult Call(const JavaObject& target, const std::string& method, const JavaArgs& args) = 0;
    // The activity the engine's player keeps; empty when there is none.
    virtual JavaObject CurrentActivity() = 0;
    virtual std::string PackageName() = 0;
    virtual std::string SystemLanguage() = 0;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/platform/AndroidBridge.h"

namespace engine {

// Where the game meets the device, one per engine (Engine::Global). With a bridge installed the
// game runs as on Android (a device, or the desktop stand-in); without one every call fails with
// "not on Android" and the game goes on without the publisher's services.
class Platform {
public:
    static Platform& Current();
    // Not owned; the bridge removes itself before it goes.
    void SetBridge(AndroidBridge* bridge) { bridge_ = bridge; }
    AndroidBridge* bridge() const { return bridge_; }

    static bool IsAndroid();
    static JavaClass FindClass(const std::string& name);
    static CallResult CallStatic(const JavaClass& cls, const std::string& method, const JavaArgs& args = {});
    // Looks the class up first: fails with "class not found: NAME" when it is not there.
    static CallResult CallStatic(const std::string& className, const std::string& method,
                                 const JavaArgs& args = {});
    static CallResult Call(const JavaObject& target, const std::string& method, const JavaArgs& args = {});
    static JavaObject CurrentActivity();
    // The application's package id ("market://details?id=" links), also off Android; empty
    // without a bridge.
    static std::string PackageName();
    static std::string SystemLanguage();

private:
    AndroidBridge* bridge_ = nullptr;
};

}  // namespace engine

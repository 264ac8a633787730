#pragma once

#include <memory>
#include <string>

#include "engine/platform/SdkListenerProxy.h"
#include "shell/common/Singleton.h"
#include "shell/sdk/AndroidClassHandle.h"

// The publisher's advertising SDK ("com.calvenor.sdk.Sdk"). The SDK object is fetched with get() at
// every call; off Android, without the class or without the object every call does nothing and
// IsLoaded answers false.
class AdSdk : public Singleton<AdSdk> {
public:
    static constexpr const char* ClassName = "com.calvenor.sdk.Sdk";

    // What the SDK calls back, on the main thread; every callback does nothing unless overridden.
    class AdListener : public engine::SdkListenerProxy {};
    using Listener = std::shared_ptr<AdListener>;

    bool IsLoaded(const std::string& pidName);
    void LoadInterstitial(const std::string& pidName, Listener adListener);
    void LoadRewardedVideo(const std::string& pidName, Listener listener);
    void ShowInterstitial(const std::string& pidName);
    void ShowRewardedVideo(const std::string& pidName, Listener listener);
    void LoadBanner(const std::string& pidName, int width, int height, Listener listener);
    void ShowBanner(const std::string& pidName);

private:
    // The SDK object, or empty (logged when the class is missing).
    engine::JavaObject SdkObject();
    // Calls the SDK; a failure the SDK raises is logged and otherwise ignored.
    void CallSdk(const engine::JavaObject& sdk, const char* method, const engine::JavaArgs& args);
    AndroidClassHandle _adClass{ClassName};
};

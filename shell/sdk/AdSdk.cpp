/*
 * Carries ad requests from C++ to the Java ad SDK over the platform's call bridge. A request first
 * needs the object from SdkObject and stops quietly when that is empty; load and show calls then
 * go through CallSdk, which turns a failure into a warning, so callers get no error back. What
 * happens to an ad afterwards is reported through the listener, handed over as a Java proxy.
 */
#include "shell/sdk/AdSdk.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

using engine::JavaArgs;
using engine::JavaObject;
using engine::Platform;

namespace {
// The cast to the base proxy type shares ownership with the caller's pointer, and a null listener
// stays null.
engine::JavaValue Proxy(const AdSdk::Listener& listener) {
    return std::static_pointer_cast<engine::JavaProxy>(listener);
}
}  // namespace

// The class is kept by _adClass once found, but the object is asked for again on every call and
// never stored here.
JavaObject AdSdk::SdkObject() {
    const engine::JavaClass& cls = _adClass.Get("Can't Find com.calvenor.sdk.Sdk");
    if (!cls) return {};
    return Platform::CallStatic(cls, "get").Object();
}

void AdSdk::CallSdk(const JavaObject& sdk, const char* method, const JavaArgs& args) {
    engine::CallResult r = Platform::Call(sdk, method, args);
    if (!r.ok) engine::Log::Warning(std::string("Sdk.") + method + " failed: " + r.error);
}

bool AdSdk::IsLoaded(const std::string& pidName) {
    JavaObject sdk = SdkObject();
    // An empty object short-circuits to false, so the SDK is not called at all.
    return sdk && Platform::Call(sdk, "isLoaded", {pidName}).Bool();
}

void AdSdk::LoadInterstitial(const std::string& pidName, Listener adListener) {
    if (JavaObject sdk = SdkObject())
        CallSdk(sdk, "loadInterstitial", {Platform::CurrentActivity(), pidName, Proxy(adListener)});
}

void AdSdk::LoadRewardedVideo(const std::string& pidName, Listener listener) {
    if (JavaObject sdk = SdkObject())
        CallSdk(sdk, "loadRewardedVideo", {Platform::CurrentActivity(), pidName, Proxy(listener)});
}

void AdSdk::ShowInterstitial(const std::string& pidName) {
    if (JavaObject sdk = SdkObject()) CallSdk(sdk, "showInterstitial", {pidName});
}

void AdSdk::ShowRewardedVideo(const std::string& pidName, Listener listener) {
    if (JavaObject sdk = SdkObject()) CallSdk(sdk, "showRewardedVideo", {pidName, Proxy(listener)});
}

void AdSdk::LoadBanner(const std::string& pidName, int width, int height, Listener listener) {
    // Tested ahead of the activity call, so without Android or the class no view is requested.
    if (!Platform::IsAndroid() || !_adClass.Get("Can't Find com.calvenor.sdk.Sdk")) return;
    // The banner's view is asked of the activity before the SDK object is fetched.
    JavaObject activity = Platform::CurrentActivity();
    JavaObject view = Platform::Call(activity, "getViewB").Object();
    if (JavaObject sdk = SdkObject())
        CallSdk(sdk, "loadBanner", {activity, pidName, Proxy(listener), view, width, height});
}

void AdSdk::ShowBanner(const std::string& pidName) {
    if (JavaObject sdk = SdkObject()) CallSdk(sdk, "showBanner", {pidName, 1});
}

/*
 * Forwards device calls to the installed bridge and supplies a fallback when there is none. The
 * static methods reach the bridge through the Platform held by the current Engine and ask for it
 * afresh on each call, so installing or removing a bridge takes effect at the next call. Calls
 * into Java report trouble as a failed CallResult, whereas the queries return empty or default
 * values.
 */
#include "engine/platform/Platform.h"

#include "engine/Engine.h"

namespace engine {

namespace {
AndroidBridge* Bridge() {
    return Platform::Current().bridge();
}
CallResult NotAndroid() {
    return CallResult::Failure("not on Android");
}
}  // namespace

Platform& Platform::Current() {
    return Engine::Current().Global<Platform>();
}

bool Platform::IsAndroid() {
    return Bridge() != nullptr;
}

JavaClass Platform::FindClass(const std::string& name) {
    auto* b = Bridge();
    return b ? b->FindClass(name) : JavaClass{};
}

CallResult Platform::CallStatic(const JavaClass& cls, const std::string& method, const JavaArgs& args) {
    auto* b = Bridge();
    // Tested before the class, so without a bridge even an empty class gets "not on Android".
    if (!b) return NotAndroid();
    if (!cls) return CallResult::Failure("class not found: " + cls.name);
    return b->CallStatic(cls, method, args);
}

CallResult Platform::CallStatic(const std::string& className, const std::string& method,
                                const JavaArgs& args) {
    auto* b = Bridge();
    if (!b) return NotAndroid();
    // Looked up anew on each call; a caller that keeps a JavaClass can use the other overload and
    // skip this.
    JavaClass cls = b->FindClass(className);
    if (!cls) return CallResult::Failure("class not found: " + className);
    return b->CallStatic(cls, method, args);
}

CallResult Platform::Call(const JavaObject& target, const std::string& method, const JavaArgs& args) {
    auto* b = Bridge();
    if (!b) return NotAndroid();
    if (!target) return CallResult::Failure("call of " + method + " on a null object");
    return b->Call(target, method, args);
}

JavaObject Platform::CurrentActivity() {
    auto* b = Bridge();
    return b ? b->CurrentActivity() : JavaObject{};
}

std::string Platform::PackageName() {
    auto* b = Bridge();
    return b ? b->PackageName() : std::string();
}

std::string Platform::SystemLanguage() {
    auto* b = Bridge();
    return b ? b->SystemLanguage() : "ChineseSimplified";
}

}  // namespace engine

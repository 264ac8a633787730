#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "engine/platform/AndroidBridge.h"

namespace engine {

class MainThreadQueue;
class Platform;
class JniListeners;

// Where the current activity is read: a static field of the engine's Android player class.
// From the "activityClass" and "activityField" entries of sdk-settings.json.
struct JniSettings {
    std::string activityClass = "org.veru.engine.GameActivity";
    std::string activityField = "currentActivity";
    // Used when no activity answers getPackageName().
    std::string packageName;

    // A missing file keeps the defaults; a bad one is logged and keeps them too.
    static JniSettings Read(const std::string& file);
};

// The Android side reached through JNI, installed as the platform bridge while it exists. Classes
// are looked up by their dotted names through the app's class loader; methods are found by name
// among the class's public methods, by the number and kinds of the arguments. A Java exception is
// cleared, logged and answered as a failure. Listener proxies become java.lang.reflect.Proxy
// objects whose calls come back through org.veru.engine.NativeProxyHandler, from any Java thread,
// and reach the proxy on the main thread. Made and called on the main thread while an engine runs,
// and gone before that engine; on a device it is given the app's VM.
class JniBridge : public AndroidBridge {
public:
    // `classLoader` finds the app's classes; null takes the calling thread's context class loader.
    JniBridge(JavaVM* vm, JniSettings settings = {}, jobject classLoader = nullptr);
    ~JniBridge() override;
    JniBridge(const JniBridge&) = delete;
    JniBridge& operator=(const JniBridge&) = delete;

    // False when the VM or the classes the bridge needs were not there; every call then fails.
    bool ready() const { return ready_; }

    JavaClass FindClass(const std::string& name) override;
    CallResult CallStatic(const JavaClass& cls, const std::string& method, const JavaArgs& args) override;
    CallResult Call(const JavaObject& target, const std::string& method, const JavaArgs& args) override;
    JavaObject CurrentActivity() override;
    std::string PackageName() override;
    std::string SystemLanguage() override;

    // How many listener proxies the Java side may still call.
    std::size_t LiveListeners() const;

private:
    struct Jdk;
    CallResult Invoke(JNIEnv* env, jclass cls, jobject target, const std::string& owner,
                      const std::string& method, const JavaArgs& args);
    jclass LoadClass(JNIEnv* env, const std::string& name, std::string* failure);

    JavaVM* vm_;
    JniSettings settings_;
    Platform* platform_ = nullptr;
    std::unique_ptr<Jdk> jdk_;
    std::unique_ptr<JniListeners> listeners_;
    bool ready_ = false;
    bool activityWarned_ = false;
};

}  // namespace engine

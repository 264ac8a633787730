#pragma once

#include <jni.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/platform/JavaValue.h"

namespace engine {

class JavaProxy;
class MainThreadQueue;

// The listener proxies a bridge has handed to Java. Each C++ proxy gets one Java proxy object
// (java.lang.reflect.Proxy over org.veru.engine.NativeProxyHandler), and is kept alive while the
// Java side may still call it: until the VM has collected that object, or until the bridge goes.
// A call that comes after that is dropped with a warning.
class JniListeners {
public:
    static constexpr const char* HandlerClass = "org.veru.engine.NativeProxyHandler";

    JniListeners(JavaVM* vm, MainThreadQueue& queue);
    ~JniListeners();
    JniListeners(const JniListeners&) = delete;
    JniListeners& operator=(const JniListeners&) = delete;

    // Binds the handler's native method. False (logged) when the handler class is unusable.
    bool Bind(JNIEnv* env, jclass handlerClass, jobject classLoader);
    // A local reference to the Java object standing for `proxy`, implementing `interfaceClass`;
    // null with `failure` set when it could not be made.
    jobject JavaSide(JNIEnv* env, const std::shared_ptr<JavaProxy>& proxy, jclass interfaceClass,
                     std::string* failure);
    std::size_t Live() const;

private:
    struct Entry {
        std::shared_ptr<JavaProxy> proxy;
        jweak javaSide;
    };
    static void JNICALL NativeCall(JNIEnv* env, jclass, jlong bridge, jlong listener, jstring method,
                                   jobjectArray args);
    void Deliver(std::uint64_t listener, std::string method, JavaArgs args);
    // Lets go of the proxies whose Java objects the VM has collected.
    void Prune(JNIEnv* env);

    JavaVM* vm_;
    MainThreadQueue& queue_;
    std::uint64_t id_;
    jclass handlerClass_ = nullptr;
    jmethodID handlerInit_ = nullptr;
    jclass proxyClass_ = nullptr;
    jmethodID newProxyInstance_ = nullptr;
    jobject classLoader_ = nullptr;
    mutable std::mutex mutex_;
    std::map<std::uint64_t, Entry> entries_;
    std::uint64_t nextListener_ = 1;
};

}  // namespace engine

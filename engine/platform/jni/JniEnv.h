#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "engine/platform/JavaValue.h"

namespace engine::jni {

// The calling thread's JNI environment. A thread the VM does not know yet is attached, and
// detached again when it ends.
JNIEnv* Env(JavaVM* vm);

// Every local reference made while it lives is released when it goes: native code that never
// returns to Java (the game's main thread) would otherwise pile them up.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env, int capacity = 32);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool pushed_;
};

// Clears a pending exception and describes it ("java.lang.IllegalStateException: text"); empty
// when none is pending. `thrown`, when given, receives a local reference to the throwable.
std::string TakeException(JNIEnv* env, jthrowable* thrown = nullptr);

// After a call into Java: whether it threw. The exception is cleared; for the reflection calls
// this is used on, a throw only means the answer is not there.
inline bool Threw(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// A global reference shared by C++ copies; the last copy releases it, on whichever thread.
std::shared_ptr<const void> Share(JavaVM* vm, JNIEnv* env, jobject local);
inline jobject Get(const std::shared_ptr<const void>& shared) {
    return static_cast<jobject>(const_cast<void*>(shared.get()));
}

// Java strings are UTF-16; the game's are UTF-8. Unpaired surrogates become U+FFFD.
std::string ToUtf8(JNIEnv* env, jstring text);
jstring NewString(JNIEnv* env, const std::string& utf8);

// A value the Java side gave as an Object: null, a String, a boxed boolean, int or float, or any
// other object (kept by a global reference, with its class name).
JavaValue Unbox(JavaVM* vm, JNIEnv* env, jobject value);
// The name of the object's class ("java.lang.String").
std::string ClassName(JNIEnv* env, jobject object);

}  // namespace engine::jni

/*
 * Starts a Java VM inside the test process and binds three native methods of the Timeline class to
 * C++ functions. TestJniEnv goes through TestJvm, so either may be called first. Trace and Now ask
 * for the current engine at each call instead of keeping one, so a single VM can serve one engine
 * after another.
 */
#include "tests/engine/platform/jni/TestJvm.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/jni/JniEnv.h"

namespace {

void JNICALL Trace(JNIEnv* env, jclass, jstring kind, jstring details) {
    engine::Engine::Current().trace().Add(engine::jni::ToUtf8(env, kind), engine::jni::ToUtf8(env, details));
}

void JNICALL Info(JNIEnv* env, jclass, jstring text) {
    engine::Log::Info(engine::jni::ToUtf8(env, text));
}

jdouble JNICALL Now(JNIEnv*, jclass) {
    return engine::Engine::Current().Time();
}

JavaVM* Create() {
    // The option array holds only a raw pointer into this string, so it must live until
    // JNI_CreateJavaVM has returned.
    std::string classPath = std::string("-Djava.class.path=") + VERU_JNI_CLASSPATH;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        // No handlers for the signals the sanitizers and the test runner use.
        {const_cast<char*>("-Xrs"), nullptr},
        // Every JNI call checked: a pending exception or a pile of local references is reported.
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-Duser.language=zh"), nullptr},
        {const_cast<char*>("-Duser.country=CN"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof(options) / sizeof(options[0]);
    args.options = options;
    // An option the VM does not know makes creation fail instead of being dropped unnoticed.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        std::fprintf(stderr, "JNI_CreateJavaVM failed\n");
        std::abort();
    }
    jclass timeline = env->FindClass("org/veru/sdkstandin/Timeline");
    static const JNINativeMethod natives[] = {
        {const_cast<char*>("trace"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Trace)},
        {const_cast<char*>("info"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Info)},
        {const_cast<char*>("now"), const_cast<char*>("()D"), reinterpret_cast<void*>(&Now)},
    };
    // A class that is not found leaves null and a pending exception, so null is tested before
    // RegisterNatives uses it. The 3 must equal the number of entries in natives.
    if (!timeline || env->RegisterNatives(timeline, natives, 3) != 0) {
        env->ExceptionDescribe();
        std::abort();
    }
    env->DeleteLocalRef(timeline);
    return vm;
}

}  // namespace

JavaVM* TestJvm() {
    static JavaVM* vm = Create();
    return vm;
}

JNIEnv* TestJniEnv() {
    return engine::jni::Env(TestJvm());
}

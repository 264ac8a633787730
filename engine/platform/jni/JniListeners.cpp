/*
 * Hands C++ listener proxies to Java and routes the calls Java makes on them back to C++. JavaSide
 * builds a Java object whose handler carries two numbers, the bridge's and the listener's.
 * NativeCall, registered by Bind, gets those numbers back, finds the bridge in the live table and
 * has Deliver look up the C++ proxy. Bind must succeed before JavaSide can make an object.
 * liveMutex guards the table of bridges and mutex_ the entries of one bridge; where both are held,
 * liveMutex is taken first.
 */
#include "engine/platform/jni/JniListeners.h"

#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/JavaProxy.h"
#include "engine/platform/jni/JniEnv.h"

namespace engine {

namespace {

// The bridges alive now, by id: a Java thread's call names its bridge by number, and the bridge
// may be gone by the time it comes.
std::mutex liveMutex;
// Plain pointers, so one found here may be used only while liveMutex is held.
std::map<std::uint64_t, JniListeners*> live;
// Numbers only go up and are not reused: a late call for bridge 1 finds nothing, even if bridge 2
// was built at the same address.
std::uint64_t nextBridge = 1;

}  // namespace

JniListeners::JniListeners(JavaVM* vm, MainThreadQueue& queue) : vm_(vm), queue_(queue) {
    std::lock_guard lock(liveMutex);
    id_ = nextBridge++;
    live[id_] = this;
}

JniListeners::~JniListeners() {
    {
        // Once out of the table no Java thread can reach this object.
        std::lock_guard lock(liveMutex);
        // NativeCall holds liveMutex all through Deliver, so this waits for a delivery in progress
        // to finish. No incoming call can touch entries_ after it.
        live.erase(id_);
    }
    JNIEnv* env = jni::Env(vm_);
    if (!env) return;
    for (auto& [id, entry] : entries_) env->DeleteWeakGlobalRef(entry.javaSide);
    for (jobject ref : {static_cast<jobject>(handlerClass_), static_cast<jobject>(proxyClass_), classLoader_})
        if (ref) env->DeleteGlobalRef(ref);
}

bool JniListeners::Bind(JNIEnv* env, jclass handlerClass, jobject classLoader) {
    jni::LocalFrame frame(env);
    // Two longs, a String, an Object array and no result. The signature has to agree with the Java
    // declaration, or registration fails, and with NativeCall's parameters, which nothing checks.
    static const JNINativeMethod natives[] = {
        {const_cast<char*>("nativeCall"), const_cast<char*>("(JJLjava/lang/String;[Ljava/lang/Object;)V"),
         reinterpret_cast<void*>(&JniListeners::NativeCall)}};
    jclass proxyClass = env->FindClass("java/lang/reflect/Proxy");
    if (!handlerClass || !proxyClass || env->ExceptionCheck() ||
        env->RegisterNatives(handlerClass, natives, 1) != 0) {
        std::string why = jni::TakeException(env);
        Log::Error(std::string(HandlerClass) + " cannot be bound, so no listener reaches the game" +
                   (why.empty() ? "" : ": " + why));
        return false;
    }
    // The references kept past this call must be global, as local ones end with the frame. The
    // global references also keep the classes loaded, and with them the method ids valid.
    handlerClass_ = static_cast<jclass>(env->NewGlobalRef(handlerClass));
    handlerInit_ = env->GetMethodID(handlerClass, "<init>", "(JJ)V");
    proxyClass_ = static_cast<jclass>(env->NewGlobalRef(proxyClass));
    newProxyInstance_ = env->GetStaticMethodID(
        proxyClass, "newProxyInstance",
        "(Ljava/lang/ClassLoader;[Ljava/lang/Class;Ljava/lang/reflect/InvocationHandler;)Ljava/lang/Object;");
    classLoader_ = classLoader ? env->NewGlobalRef(classLoader) : nullptr;
    if (!handlerInit_ || !newProxyInstance_) {
        Log::Error(std::string(HandlerClass) +
                   " is not the handler this build expects: " + jni::TakeException(env));
        // JavaSide takes a null handlerInit_ as "not bound", so a half-finished Bind must not
        // leave it set.
        handlerInit_ = nullptr;
        return false;
    }
    return true;
}

std::size_t JniListeners::Live() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void JniListeners::Prune(JNIEnv* env) {
    // Declared before the lock because locals are destroyed in reverse order: the mutex is free
    // again by the time a proxy's destructor runs.
    std::vector<std::shared_ptr<JavaProxy>> released;  // destroyed outside the lock
    std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A weak reference compares equal to null once its object is collected. The reference
        // itself still has to be deleted.
        if (env->IsSameObject(it->second.javaSide, nullptr)) {
            env->DeleteWeakGlobalRef(it->second.javaSide);
            released.push_back(std::move(it->second.proxy));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

jobject JniListeners::JavaSide(JNIEnv* env, const std::shared_ptr<JavaProxy>& proxy, jclass interfaceClass,
                               std::string* failure) {
    if (!handlerInit_) {
        *failure = std::string(HandlerClass) + " is not bound";
        return nullptr;
    }
    Prune(env);
    {
        // A listener handed over again (the interstitial's reload) keeps its Java object.
        std::lock_guard lock(mutex_);
        for (auto& [id, entry] : entries_) {
            if (entry.proxy != proxy) continue;
            // The object can be collected between Prune and this line. NewLocalRef then gives
            // null, and a fresh Java object is made under a new number.
            if (jobject existing = env->NewLocalRef(entry.javaSide)) return existing;
        }
    }
    std::uint64_t listener;
    {
        // The number is taken under a lock of its own, so that mutex_ is not held while the Java
        // constructor and newProxyInstance run below.
        std::lock_guard lock(mutex_);
        listener = nextListener_++;
    }
    jobject handler =
        env->NewObject(handlerClass_, handlerInit_, static_cast<jlong>(id_), static_cast<jlong>(listener));
    jobjectArray interfaces = nullptr;
    if (!env->ExceptionCheck()) {
        jclass classClass = env->FindClass("java/lang/Class");
        interfaces = env->NewObjectArray(1, classClass, interfaceClass);
        env->DeleteLocalRef(classClass);
    }
    jobject javaSide =
        interfaces && !env->ExceptionCheck()
            ? env->CallStaticObjectMethod(proxyClass_, newProxyInstance_, classLoader_, interfaces, handler)
            : nullptr;
    // Covers a throw from each of the steps above: after a failure the later ones are skipped and
    // javaSide is null.
    std::string thrown = jni::TakeException(env);
    env->DeleteLocalRef(interfaces);
    env->DeleteLocalRef(handler);
    if (!javaSide) {
        *failure = "no Java proxy for " + proxy->interfaceName() + (thrown.empty() ? "" : ": " + thrown);
        return nullptr;
    }
    std::lock_guard lock(mutex_);
    // A strong reference would keep the Java object alive for good, and Prune would never find it
    // collected. The entry is in place before the caller gets the object, so its first call
    // already finds the proxy.
    entries_[listener] = Entry{proxy, env->NewWeakGlobalRef(javaSide)};
    return javaSide;
}

void JNICALL JniListeners::NativeCall(JNIEnv* env, jclass, jlong bridge, jlong listener, jstring method,
                                      jobjectArray args) {
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) != 0) return;
    std::string name = jni::ToUtf8(env, method);
    JavaArgs values;
    // Java passes a null array when the interface method takes no arguments.
    jsize count = args ? env->GetArrayLength(args) : 0;
    for (jsize i = 0; i < count; ++i) {
        jobject arg = env->GetObjectArrayElement(args, i);
        values.push_back(jni::Unbox(vm, env, arg));
        env->DeleteLocalRef(arg);
    }
    // Taken only after the arguments are converted, and held until Deliver returns so the bridge
    // cannot be destroyed meanwhile. The mutex is not recursive: nothing Deliver runs may create
    // or destroy a JniListeners on this thread.
    std::lock_guard lock(liveMutex);
    auto it = live.find(static_cast<std::uint64_t>(bridge));
    if (it != live.end())
        return it->second->Deliver(static_cast<std::uint64_t>(listener), name, std::move(values));
    // The bridge that made this listener is gone with its run; tell whichever bridge runs now.
    std::string warning = "A listener call " + name + " came after its game was gone; dropped";
    if (live.empty()) {
        std::fprintf(stderr, "[warning] %s\n", warning.c_str());
    } else {
        // The highest number belongs to the newest bridge.
        live.rbegin()->second->queue_.Post([warning] { Log::Warning(warning); });
    }
}

// The proxy is copied out under the lock and called without it. The copy keeps it alive if Prune
// drops the entry meanwhile, and the call may itself come back to JavaSide or Live.
void JniListeners::Deliver(std::uint64_t listener, std::string method, JavaArgs args) {
    std::shared_ptr<JavaProxy> proxy;
    {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(listener);
        if (it != entries_.end()) proxy = it->second.proxy;
    }
    if (proxy) return proxy->CallFromPlatform(std::move(method), std::move(args));
    std::string warning = "A listener call " + method + " came for a listener that is gone; dropped";
    queue_.Post([warning] { Log::Warning(warning); });
}

}  // namespace engine

/*
 * Lets engine code call Java by class and method name. The constructor collects the reflection
 * classes and method IDs in Jdk, settles on a class loader, and installs the bridge on the
 * Platform only once that has worked. CallStatic and Call both end in Invoke, which turns the
 * arguments into Java values, picks a matching public method by reflection, calls it and converts
 * the answer. Local references die with a LocalFrame opened on entry, so an object handed out is
 * first made a global reference by jni::Share. While ready_ is false, no lookup or call reaches
 * Java.
 */
#include "engine/platform/jni/JniBridge.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/JavaProxy.h"
#include "engine/platform/Platform.h"
#include "engine/platform/jni/JniEnv.h"
#include "engine/platform/jni/JniListeners.h"

namespace engine {

using jni::Env;
using jni::LocalFrame;
using jni::TakeException;

namespace {

constexpr jint StaticModifier = 0x0008;  // java.lang.reflect.Modifier.STATIC

// How a Java result is read back.
enum class Result { Void, Boolean, Int, Float, String, Object, Unsupported };

CallResult NoMethod(const std::string& owner, const std::string& method, const JavaArgs& args) {
    return CallResult::Failure("no such method: " + owner + "." + method + " with " +
                               std::to_string(args.size()) + " argument(s)");
}

}  // namespace

// The JDK's own classes and members the bridge works with, found once.
struct JniBridge::Jdk {
    // Global references made by Init and deleted by Release. They start as null so that Release
    // can tell which ones a failed Init never reached.
    jclass classClass = nullptr, stringClass = nullptr, notFound = nullptr, noDefinition = nullptr;
    // Method IDs are not references: they need no release and stay valid while their class is
    // loaded, which for these core classes is as long as the VM runs.
    jmethodID forName = nullptr, getName = nullptr, getMethods = nullptr, getDeclaredField = nullptr,
              isPrimitive = nullptr;
    jmethodID methodName = nullptr, parameterTypes = nullptr, returnType = nullptr, methodModifiers = nullptr;
    jmethodID fieldModifiers = nullptr, fieldType = nullptr;
    // Global reference to the loader that LoadClass hands to Class.forName. FindClass on a
    // natively attached thread would search only the system loader and miss the app's classes.
    jobject loader = nullptr;

    // Returns false as soon as a needed piece is missing, possibly with a Java exception still
    // pending, which the constructor then clears. References already made stay in their fields for
    // Release.
    bool Init(JNIEnv* env, jobject classLoader) {
        LocalFrame frame(env);
        // FindClass gives a local reference that ends with the frame above, so the classes kept in
        // fields are promoted to global ones. Names here use slashes, unlike the dotted names
        // LoadClass takes.
        auto global = [&](const char* name) {
            jclass local = env->FindClass(name);
            return local ? static_cast<jclass>(env->NewGlobalRef(local)) : nullptr;
        };
        classClass = global("java/lang/Class");
        stringClass = global("java/lang/String");
        notFound = global("java/lang/ClassNotFoundException");
        noDefinition = global("java/lang/NoClassDefFoundError");
        // Method and Field are needed only to look up the IDs below, so their local references may
        // end with the frame.
        jclass method = env->FindClass("java/lang/reflect/Method");
        jclass field = env->FindClass("java/lang/reflect/Field");
        if (!classClass || !stringClass || !notFound || !noDefinition || !method || !field) return false;
        forName = env->GetStaticMethodID(classClass, "forName",
                                         "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
        getName = env->GetMethodID(classClass, "getName", "()Ljava/lang/String;");
        getMethods = env->GetMethodID(classClass, "getMethods", "()[Ljava/lang/reflect/Method;");
        getDeclaredField =
            env->GetMethodID(classClass, "getDeclaredField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
        isPrimitive = env->GetMethodID(classClass, "isPrimitive", "()Z");
        methodName = env->GetMethodID(method, "getName", "()Ljava/lang/String;");
        parameterTypes = env->GetMethodID(method, "getParameterTypes", "()[Ljava/lang/Class;");
        returnType = env->GetMethodID(method, "getReturnType", "()Ljava/lang/Class;");
        methodModifiers = env->GetMethodID(method, "getModifiers", "()I");
        fieldModifiers = env->GetMethodID(field, "getModifiers", "()I");
        fieldType = env->GetMethodID(field, "getType", "()Ljava/lang/Class;");
        if (!classClass || !forName || !getName || !getMethods || !getDeclaredField || !isPrimitive ||
            !methodName || !parameterTypes || !returnType || !methodModifiers || !fieldModifiers ||
            !fieldType)
            return false;
        if (!classLoader) {
            // The app's loader: on a device the game's thread carries it; a plain VM gives the system one.
            jclass thread = env->FindClass("java/lang/Thread");
            jobject current = env->CallStaticObjectMethod(
                thread, env->GetStaticMethodID(thread, "currentThread", "()Ljava/lang/Thread;"));
            if (jni::Threw(env)) return false;
            classLoader = env->CallObjectMethod(
                current, env->GetMethodID(thread, "getContextClassLoader", "()Ljava/lang/ClassLoader;"));
            if (jni::Threw(env)) return false;
            // A thread may have no context class loader. The system loader is then the last
            // resort, and without that one too Init fails.
            if (!classLoader) {
                jclass loaderClass = env->FindClass("java/lang/ClassLoader");
                classLoader = env->CallStaticObjectMethod(
                    loaderClass,
                    env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;"));
                if (jni::Threw(env)) return false;
            }
        }
        if (!classLoader) return false;
        // The loader may be a local reference, of the caller or of this frame, so the bridge keeps
        // a global one of its own.
        loader = env->NewGlobalRef(classLoader);
        return true;
    }

    // Also runs after a failed Init, hence the null check on each reference.
    void Release(JNIEnv* env) {
        for (jobject ref : {static_cast<jobject>(classClass), static_cast<jobject>(stringClass),
                            static_cast<jobject>(notFound), static_cast<jobject>(noDefinition), loader})
            if (ref) env->DeleteGlobalRef(ref);
    }

    bool Primitive(JNIEnv* env, jclass cls) const {
        bool primitive = env->CallBooleanMethod(cls, isPrimitive) == JNI_TRUE;
        // The value of a call that threw means nothing, so an exception counts as not primitive.
        return !jni::Threw(env) && primitive;
    }
    // Works for any object whose `nameOf` returns a String: Invoke passes Method.getName for
    // methods, the overload below Class.getName for classes. An exception gives an empty name,
    // which equals none of the type names compared here.
    std::string Name(JNIEnv* env, jobject cls, jmethodID nameOf) const {
        auto name = static_cast<jstring>(env->CallObjectMethod(cls, nameOf));
        if (jni::Threw(env)) return {};
        std::string text = jni::ToUtf8(env, name);
        env->DeleteLocalRef(name);
        return text;
    }
    std::string Name(JNIEnv* env, jclass cls) const { return Name(env, cls, getName); }
};

// Each entry stands alone: a bad one is logged and keeps its default while the others are still
// taken. A file that cannot be opened is no error and logs nothing.
JniSettings JniSettings::Read(const std::string& file) {
    JniSettings settings;
    std::ifstream in(file, std::ios::binary);
    if (!in) return settings;
    std::stringstream text;
    text << in.rdbuf();
    // The false turns parse exceptions off. Bad text comes back as a discarded value, which the
    // next check catches.
    auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error(file + ": not a JSON object; the activity is looked for where it usually is");
        return settings;
    }
    std::pair<const char*, std::string*> entries[] = {{"activityClass", &settings.activityClass},
                                                      {"activityField", &settings.activityField},
                                                      {"packageName", &settings.packageName}};
    for (auto& [key, target] : entries) {
        auto it = doc.find(key);
        if (it == doc.end()) continue;
        // An empty text is accepted only for packageName, where empty already means not set. For
        // example \"activityClass\": \"\" is logged and leaves the default class name, as does a
        // number.
        if (it->is_string() && (!it->get<std::string>().empty() || target == &settings.packageName)) {
            *target = it->get<std::string>();
        } else {
            Log::Error(file + ": /" + key + ": expected a name; ignored");
        }
    }
    return settings;
}

// On failure the object still exists but is never installed: ready_ stays false, listeners_ stays
// null and the Platform keeps the bridge it had.
JniBridge::JniBridge(JavaVM* vm, JniSettings settings, jobject classLoader)
    : vm_(vm),
      settings_(std::move(settings)),
      platform_(&Platform::Current()),
      jdk_(std::make_unique<Jdk>()) {
    JNIEnv* env = vm_ ? Env(vm_) : nullptr;
    if (!env || !jdk_->Init(env, classLoader)) {
        if (env) TakeException(env);
        Log::Error("The Java VM cannot be reached; the game runs without the Android side");
        return;
    }
    listeners_ = std::make_unique<JniListeners>(vm_, Engine::Current().mainThread());
    {
        LocalFrame frame(env);
        std::string failure;
        // Calls LoadClass directly because FindClass refuses to work until ready_ is set. The
        // result may be null, and the bridge becomes ready all the same.
        jclass handler = LoadClass(env, JniListeners::HandlerClass, &failure);
        listeners_->Bind(env, handler, jdk_->loader);
    }
    // Set before the bridge is installed, so that whoever reaches it through the Platform finds it
    // usable.
    ready_ = true;
    platform_->SetBridge(this);
}

JniBridge::~JniBridge() {
    // Another bridge may have been installed since; only this one's own registration is taken
    // back.
    if (platform_->bridge() == this) platform_->SetBridge(nullptr);
    // The listeners were bound with the loader in jdk_, so they go before Release deletes that
    // reference.
    listeners_.reset();
    if (JNIEnv* env = vm_ ? Env(vm_) : nullptr) jdk_->Release(env);
}

std::size_t JniBridge::LiveListeners() const {
    return listeners_ ? listeners_->Live() : 0;
}

// Returns a local reference in the caller's frame, so callers open a LocalFrame first. On failure
// it returns null with no exception pending and writes `failure`, which is otherwise left
// untouched. JNI_TRUE makes forName run the class's static initialisers, so Java code of the app
// may run here.
jclass JniBridge::LoadClass(JNIEnv* env, const std::string& name, std::string* failure) {
    jstring dotted = jni::NewString(env, name);
    auto cls = static_cast<jclass>(
        env->CallStaticObjectMethod(jdk_->classClass, jdk_->forName, dotted, JNI_TRUE, jdk_->loader));
    env->DeleteLocalRef(dotted);
    jthrowable thrown = nullptr;
    std::string error = TakeException(env, &thrown);
    if (thrown) {
        // Not there is an answer, not a fault; a class that is there but fails to load is logged.
        if (!env->IsInstanceOf(thrown, jdk_->notFound) && !env->IsInstanceOf(thrown, jdk_->noDefinition))
            Log::Warning("Loading the class " + name + " failed: " + error);
        // TakeException passed ownership of the local reference through `thrown`, so it is deleted
        // here.
        env->DeleteLocalRef(thrown);
        *failure = "class not found: " + name;
        return nullptr;
    }
    return cls;
}

JavaClass JniBridge::FindClass(const std::string& name) {
    JNIEnv* env = ready_ ? Env(vm_) : nullptr;
    if (!env) return JavaClass{name, nullptr};
    LocalFrame frame(env);
    std::string failure;
    jclass cls = LoadClass(env, name, &failure);
    // Share makes the global reference before the frame drops `cls`. For a class not found, the
    // name is kept with an empty reference, and CallStatic uses that name in its failure text.
    return JavaClass{name, jni::Share(vm_, env, cls)};
}

CallResult JniBridge::CallStatic(const JavaClass& cls, const std::string& method, const JavaArgs& args) {
    JNIEnv* env = ready_ ? Env(vm_) : nullptr;
    if (!env) return CallResult::Failure("no Java VM");
    if (!cls) return CallResult::Failure("class not found: " + cls.name);
    LocalFrame frame(env);
    return Invoke(env, static_cast<jclass>(jni::Get(cls.ref)), nullptr, cls.name, method, args);
}

// Methods are looked up on the object's runtime class, not on the type some Java method declared
// for it. target.className serves only for messages.
CallResult JniBridge::Call(const JavaObject& target, const std::string& method, const JavaArgs& args) {
    JNIEnv* env = ready_ ? Env(vm_) : nullptr;
    if (!env) return CallResult::Failure("no Java VM");
    if (!target) return CallResult::Failure("call of " + method + " on a null object");
    LocalFrame frame(env);
    jobject object = jni::Get(target.ref);
    return Invoke(env, env->GetObjectClass(object), object, target.className, method, args);
}

// Runs in the LocalFrame of CallStatic or Call, which keeps `references` alive until the Java
// method has returned. A null `target` means a static call, so Call must reject null objects
// beforehand.
CallResult JniBridge::Invoke(JNIEnv* env, jclass cls, jobject target, const std::string& owner,
                             const std::string& method, const JavaArgs& args) {
    // The arguments as Java values; references first, so that methods can be matched against them.
    std::vector<jobject> references(args.size(), nullptr);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const JavaValue& a = args[i];
        if (auto* text = std::get_if<std::string>(&a)) {
            references[i] = jni::NewString(env, *text);
        } else if (auto* object = std::get_if<JavaObject>(&a)) {
            references[i] = jni::Get(object->ref);
        } else if (auto* proxy = std::get_if<std::shared_ptr<JavaProxy>>(&a); proxy && *proxy) {
            std::string failure;
            jclass interfaceClass = LoadClass(env, (*proxy)->interfaceName(), &failure);
            if (interfaceClass) references[i] = listeners_->JavaSide(env, *proxy, interfaceClass, &failure);
            if (!references[i]) return CallResult::Failure(failure);
        }
    }

    // The first public method of that name and staticness whose parameters take the arguments.
    bool isStatic = target == nullptr;
    jmethodID chosen = nullptr;
    Result result = Result::Unsupported;
    // getMethods includes inherited public methods and promises no order. If both f(Object) and
    // f(String) exist, a text argument fits either one and the first listed is taken.
    auto methods = static_cast<jobjectArray>(env->CallObjectMethod(cls, jdk_->getMethods));
    if (std::string thrown = TakeException(env); !thrown.empty()) return CallResult::Failure(thrown);
    jsize count = env->GetArrayLength(methods);
    for (jsize m = 0; m < count && !chosen; ++m) {
        // Frees one candidate's references at the end of its turn, so that a class with hundreds
        // of methods does not pile them up. The chosen method ID is not a reference and outlives
        // the frame.
        LocalFrame candidateFrame(env, 16);
        jobject candidate = env->GetObjectArrayElement(methods, m);
        if (jdk_->Name(env, candidate, jdk_->methodName) != method) continue;
        jint modifiers = env->CallIntMethod(candidate, jdk_->methodModifiers);
        if (jni::Threw(env) || ((modifiers & StaticModifier) != 0) != isStatic) continue;
        auto parameters = static_cast<jobjectArray>(env->CallObjectMethod(candidate, jdk_->parameterTypes));
        if (jni::Threw(env) || static_cast<std::size_t>(env->GetArrayLength(parameters)) != args.size())
            continue;
        // Primitives must match exactly: an int argument fits `int`, but neither `long` nor
        // `Integer`. References fit by instance test, so a text also fits `Object` or
        // `CharSequence`, and a null fits any parameter that is not primitive.
        bool fits = true;
        for (std::size_t i = 0; i < args.size() && fits; ++i) {
            auto type = static_cast<jclass>(env->GetObjectArrayElement(parameters, static_cast<jsize>(i)));
            const JavaValue& a = args[i];
            bool primitive = jdk_->Primitive(env, type);
            if (std::holds_alternative<bool>(a)) {
                fits = primitive && jdk_->Name(env, type) == "boolean";
            } else if (std::holds_alternative<int>(a)) {
                fits = primitive && jdk_->Name(env, type) == "int";
            } else if (std::holds_alternative<float>(a)) {
                fits = primitive && jdk_->Name(env, type) == "float";
            } else {
                fits = !primitive && (!references[i] || env->IsInstanceOf(references[i], type));
            }
            // Deleted at once because a long parameter list could outgrow the 16 references this
            // frame reserves.
            env->DeleteLocalRef(type);
        }
        if (!fits) continue;
        auto returned = static_cast<jclass>(env->CallObjectMethod(candidate, jdk_->returnType));
        if (jni::Threw(env)) continue;
        std::string returnName = jdk_->Name(env, returned);
        if (returnName == "void") {
            result = Result::Void;
        } else if (returnName == "boolean") {
            result = Result::Boolean;
        } else if (returnName == "int") {
            result = Result::Int;
        } else if (returnName == "float") {
            // String is tested before the general object case, which would match it too and hand
            // out a reference in place of the text.
            result = Result::Float;
        } else if (env->IsSameObject(returned, jdk_->stringClass)) {
            result = Result::String;
        } else if (!jdk_->Primitive(env, returned)) {
            result = Result::Object;
        }
        // Ends the search even if `result` is still Unsupported. A method returning `long`, for
        // instance, is chosen here and then refused below without being called.
        chosen = env->FromReflectedMethod(candidate);
    }
    if (std::string thrown = TakeException(env); !thrown.empty()) return CallResult::Failure(thrown);
    if (!chosen) return NoMethod(owner, method, args);
    if (result == Result::Unsupported)
        return CallResult::Failure(owner + "." + method + " answers a kind of value the game does not read");

    // Same order as `args`. Each jvalue is a union, so the member written must be the one for the
    // parameter's type, which the matching above has ensured.
    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        const JavaValue& a = args[i];
        if (auto* b = std::get_if<bool>(&a)) {
            values[i].z = *b ? JNI_TRUE : JNI_FALSE;
        } else if (auto* n = std::get_if<int>(&a)) {
            values[i].i = *n;
        } else if (auto* f = std::get_if<float>(&a)) {
            values[i].f = *f;
        } else {
            values[i].l = references[i];
        }
    }
    const jvalue* v = values.data();
    JavaValue answer = std::monostate{};
    jobject object = nullptr;
    // JNI has a separate call function for each return type, static and not, so the kind found by
    // reflection selects it. Objects wait in `object`, since converting them takes further JNI
    // calls, which must not be made while an exception is pending.
    switch (result) {
        case Result::Void:
            isStatic ? env->CallStaticVoidMethodA(cls, chosen, v) : env->CallVoidMethodA(target, chosen, v);
            break;
        case Result::Boolean:
            answer = (isStatic ? env->CallStaticBooleanMethodA(cls, chosen, v)
                               : env->CallBooleanMethodA(target, chosen, v)) == JNI_TRUE;
            break;
        case Result::Int:
            answer = static_cast<int>(isStatic ? env->CallStaticIntMethodA(cls, chosen, v)
                                               : env->CallIntMethodA(target, chosen, v));
            break;
        case Result::Float:
            answer = static_cast<float>(isStatic ? env->CallStaticFloatMethodA(cls, chosen, v)
                                                 : env->CallFloatMethodA(target, chosen, v));
            break;
        case Result::String:
        case Result::Object:
            object = isStatic ? env->CallStaticObjectMethodA(cls, chosen, v)
                              : env->CallObjectMethodA(target, chosen, v);
            break;
        case Result::Unsupported:
            break;
    }
    if (std::string thrown = TakeException(env); !thrown.empty()) {
        Log::Warning(owner + "." + method + " threw " + thrown);
        return CallResult::Failure(thrown);
    }
    if (result == Result::Void) return CallResult::Void();
    if (result == Result::String) {
        // A null String leaves the answer an empty value rather than an empty text. A null object
        // becomes an empty JavaObject.
        if (object) answer = jni::ToUtf8(env, static_cast<jstring>(object));
    } else if (result == Result::Object) {
        // Carries the name of the object's actual class, which may be a subclass of the declared
        // return type, and a global reference that outlives the caller's frame.
        answer =
            object ? JavaObject{jni::ClassName(env, object), jni::Share(vm_, env, object)} : JavaObject{};
    }
    return CallResult::Value(std::move(answer));
}

// Reads the field anew on each call, since the current activity can change. It returns an empty
// object both for a wrong setup, which is logged, and for a field that is still null, which is
// not.
JavaObject JniBridge::CurrentActivity() {
    JNIEnv* env = ready_ ? Env(vm_) : nullptr;
    if (!env) return {};
    LocalFrame frame(env);
    const std::string where = settings_.activityClass + "." + settings_.activityField;
    // Warns once in the bridge's lifetime, so that calling this repeatedly does not flood the log.
    auto missing = [&](const std::string& why) {
        if (!activityWarned_) Log::Warning("No activity: " + why);
        activityWarned_ = true;
        return JavaObject{};
    };
    std::string failure;
    jclass cls = LoadClass(env, settings_.activityClass, &failure);
    if (!cls) return missing(failure);
    jstring name = jni::NewString(env, settings_.activityField);
    // getDeclaredField also finds private fields, but not inherited ones: activityClass must name
    // the very class that declares the field. Reading through JNI below ignores Java access rules.
    jobject field = env->CallObjectMethod(cls, jdk_->getDeclaredField, name);
    if (std::string thrown = TakeException(env); !thrown.empty()) return missing(where + ": " + thrown);
    jint modifiers = env->CallIntMethod(field, jdk_->fieldModifiers);
    bool isStatic = !jni::Threw(env) && (modifiers & StaticModifier) != 0;
    auto type = static_cast<jclass>(env->CallObjectMethod(field, jdk_->fieldType));
    // GetStaticObjectField must not be used on an instance field or a primitive one, so both are
    // ruled out first.
    if (jni::Threw(env) || !isStatic || jdk_->Primitive(env, type))
        return missing(where + " is no static object field");
    jobject activity = env->GetStaticObjectField(cls, env->FromReflectedField(field));
    if (!activity) return {};  // none yet: not a fault
    return JavaObject{jni::ClassName(env, activity), jni::Share(vm_, env, activity)};
}

// Asks the activity first, then takes the configured name, then the desktop default. An empty
// answer from the activity counts as none.
std::string JniBridge::PackageName() {
    if (JavaObject activity = CurrentActivity()) {
        std::string id = Call(activity, "getPackageName", {}).String();
        if (!id.empty()) return id;
    }
    return settings_.packageName.empty() ? Platform::DesktopPackageName : settings_.packageName;
}

std::string JniBridge::SystemLanguage() {
    JavaObject locale = CallStatic(FindClass("java.util.Locale"), "getDefault", {}).Object();
    std::string language = Call(locale, "getLanguage", {}).String();
    if (language == "zh") {
        std::string script = Call(locale, "getScript", {}).String();
        std::string country = Call(locale, "getCountry", {}).String();
        // An explicit script decides over the country: \"zh\" with \"Hans\" and \"TW\" is
        // simplified. Without a script the country decides, so \"TW\" gives traditional and \"SG\"
        // simplified.
        bool traditional =
            script == "Hant" || (script.empty() && (country == "TW" || country == "HK" || country == "MO"));
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    // Compared with the bare language code, so regions make no difference: both en_US and en_GB
    // give \"English\".
    static const std::pair<const char*, const char*> names[] = {
        {"en", "English"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"fr", "French"}, {"de", "German"},
        {"es", "Spanish"}, {"it", "Italian"},  {"pt", "Portuguese"}, {"ru", "Russian"}};
    for (auto& [code, name] : names)
        if (language == code) return name;
    return "Unknown";
}

}  // namespace engine

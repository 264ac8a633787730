/*
 * Helpers for working with JNI from native threads: getting a JNIEnv, bounding local references,
 * clearing exceptions, and converting text and values. Env attaches a detached thread and leaves a
 * thread_local Attachment to detach it at exit. Text goes through UTF-16 code units in both
 * directions, because JNI's own UTF functions use a modified UTF-8 that differs for NUL and for
 * characters above U+FFFF.
 */
#include "engine/platform/jni/JniEnv.h"

#include <vector>

namespace engine::jni {

namespace {

// Detaches, at thread exit, a thread this code attached.
struct Attachment {
    // Null unless Env attached this thread. Threads that Java itself attached are thus never
    // detached here.
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local Attachment attachment;

// Writes one to four bytes by size: U+20AC becomes E2 82 AC. Surrogates are not checked, so ToUtf8
// replaces unpaired ones first.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `i`; a malformed one gives U+FFFD and skips a byte.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    if (b < 0x80) {
        ++i;
        return b;
    }
    // The lead byte's high bits tell how many bytes follow: 0xE2 gives 2. A stray continuation
    // byte such as 0x80 gives -1.
    int extra = (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits. With two bytes to follow the mask is 0x0F, so 0xE2 gives
    // 2.
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        // Only the lead byte is skipped, so a valid character that interrupts a sequence is still
        // decoded on the next call.
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    // A well-formed sequence for a surrogate or a value beyond Unicode is consumed whole: ED A0 80
    // gives a single U+FFFD.
    return c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c;
}

}  // namespace

// Returns null if the thread cannot be attached. The result belongs to the calling thread and must
// not be passed to another.
JNIEnv* Env(JavaVM* vm) {
    JNIEnv* env = nullptr;
    jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_OK) return env;
    if (got != JNI_EDETACHED || vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
        return nullptr;
    attachment.vm = vm;
    return env;
}

LocalFrame::LocalFrame(JNIEnv* env, int capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == 0) {
    if (!pushed_) env_->ExceptionClear();  // out of memory: work on in the caller's frame
}

LocalFrame::~LocalFrame() {
    // Frees every local reference made since the push. Passing null carries none of them over to
    // the caller's frame.
    if (pushed_) env_->PopLocalFrame(nullptr);
}

// Returns an empty text if nothing was pending. With `thrown`, the caller receives the local
// reference and must delete it; otherwise it is deleted here.
std::string TakeException(JNIEnv* env, jthrowable* thrown) {
    jthrowable error = env->ExceptionOccurred();
    if (!error) return {};
    // Must come before the lookups below, as most JNI functions may not be called with an
    // exception pending.
    env->ExceptionClear();
    if (thrown) *thrown = error;
    std::string text = "a Java exception";
    jclass throwable = env->FindClass("java/lang/Throwable");
    jmethodID toString =
        throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        auto described = static_cast<jstring>(env->CallObjectMethod(error, toString));
        if (env->ExceptionCheck()) {
            env->ExceptionClear();  // its own toString failed: the generic text stays
        } else if (described) {
            text = ToUtf8(env, described);
            env->DeleteLocalRef(described);
        }
    } else {
        env->ExceptionClear();
    }
    if (throwable) env->DeleteLocalRef(throwable);
    if (!thrown) env->DeleteLocalRef(error);
    return text;
}

// The last owner may let go on any thread, so the deleter gets its own JNIEnv through Env instead
// of keeping this one. The VM must outlive the result.
std::shared_ptr<const void> Share(JavaVM* vm, JNIEnv* env, jobject local) {
    if (!local) return {};
    jobject global = env->NewGlobalRef(local);
    if (!global) return {};
    return std::shared_ptr<const void>(global, [vm](const void* ref) {
        if (JNIEnv* e = Env(vm)) e->DeleteGlobalRef(static_cast<jobject>(const_cast<void*>(ref)));
    });
}

std::string ToUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<std::size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair and steps over its second half: D83D DE00 gives 0x10000 +
            // 0xF400 + 0x200 = U+1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

// Returns a local reference. Malformed bytes become U+FFFD rather than failing.
jstring NewString(JNIEnv* env, const std::string& utf8) {
    std::vector<jchar> units;
    units.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = NextCodePoint(utf8, i);
        if (c >= 0x10000) {
            // The reverse of the joining in ToUtf8: U+1F600 leaves 0xF600, which splits into D83D
            // and DE00.
            c -= 0x10000;
            units.push_back(static_cast<jchar>(0xD800 + (c >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + (c & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(c));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string ClassName(JNIEnv* env, jobject object) {
    LocalFrame frame(env, 8);
    jclass cls = env->GetObjectClass(object);
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID getName = env->GetMethodID(classClass, "getName", "()Ljava/lang/String;");
    auto name = static_cast<jstring>(env->CallObjectMethod(cls, getName));
    return Threw(env) ? std::string() : ToUtf8(env, name);
}

// Strings, Booleans, Integers and Floats become plain values. Any other object, a Long for
// example, is handed on as a JavaObject with a global reference that survives this frame. An
// unboxing call that throws gives false or zero.
JavaValue Unbox(JavaVM* vm, JNIEnv* env, jobject value) {
    if (!value) return std::monostate{};
    LocalFrame frame(env, 8);
    auto is = [&](const char* cls) {
        jclass c = env->FindClass(cls);
        return c && env->IsInstanceOf(value, c);
    };
    auto unboxed = [&](const char* cls, const char* method, const char* signature) {
        return env->GetMethodID(env->FindClass(cls), method, signature);
    };
    if (is("java/lang/String")) return ToUtf8(env, static_cast<jstring>(value));
    if (is("java/lang/Boolean")) {
        bool b =
            env->CallBooleanMethod(value, unboxed("java/lang/Boolean", "booleanValue", "()Z")) == JNI_TRUE;
        return !Threw(env) && b;
    }
    if (is("java/lang/Integer")) {
        jint n = env->CallIntMethod(value, unboxed("java/lang/Integer", "intValue", "()I"));
        return Threw(env) ? 0 : static_cast<int>(n);
    }
    if (is("java/lang/Float")) {
        jfloat f = env->CallFloatMethod(value, unboxed("java/lang/Float", "floatValue", "()F"));
        return Threw(env) ? 0.0f : static_cast<float>(f);
    }
    return JavaObject{ClassName(env, value), Share(vm, env, value)};
}

}  // namespace engine::jni

#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class JavaProxy;

// A reference to an object on the Android side (the SDK object, the activity, a view). What the
// reference holds is the bridge's business; an empty one is Java's null.
struct JavaObject {
    std::string className;
    std::shared_ptr<const void> ref;

    explicit operator bool() const { return static_cast<bool>(ref); }
    friend bool operator==(const JavaObject& a, const JavaObject& b) { return a.ref == b.ref; }
};

// A class found by name; empty while the class could not be found.
struct JavaClass {
    std::string name;
    std::shared_ptr<const void> ref;

    explicit operator bool() const { return static_cast<bool>(ref); }
};

// An argument or result of a bridge call: nothing (void, null), boolean, int, float, String,
// object, or one of our proxies standing for an Android interface (a listener).
using JavaValue =
    std::variant<std::monostate, bool, int, float, std::string, JavaObject, std::shared_ptr<JavaProxy>>;
using JavaArgs = std::vector<JavaValue>;

}  // namespace engine

#pragma once

#include <string>
#include <utility>

#include "engine/platform/JavaValue.h"

namespace engine {

// What a bridge call gave back: a value, or the failure the Android side raised ("class not
// found", "no such method", an exception's text). The readers answer false or empty on failure.
struct CallResult {
    bool ok = false;
    std::string error;
    JavaValue value;

    static CallResult Value(JavaValue v) { return CallResult{true, "", std::move(v)}; }
    static CallResult Void() { return CallResult{true, "", std::monostate{}}; }
    static CallResult Failure(std::string why) { return CallResult{false, std::move(why), std::monostate{}}; }

    bool Bool() const {
        auto* b = ok ? std::get_if<bool>(&value) : nullptr;
        return b && *b;
    }
    std::string String() const {
        auto* s = ok ? std::get_if<std::string>(&value) : nullptr;
        return s ? *s : std::string();
    }
    JavaObject Object() const {
        auto* o = ok ? std::get_if<JavaObject>(&value) : nullptr;
        return o ? *o : JavaObject{};
    }
};

}  // namespace engine

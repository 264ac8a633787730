#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Ref.h"
#include "engine/reflect/MethodArg.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

// One named argument of a hashtable tween: a number, a flag, a text, a vector, an ease or an object.
class HashValue {
public:
    HashValue() = default;
    HashValue(float v) : value_(v) {}
    HashValue(double v) : value_(static_cast<float>(v)) {}
    HashValue(int v) : value_(v) {}
    HashValue(bool v) : value_(v) {}
    HashValue(const char* v) : value_(std::string(v ? v : "")) {}
    HashValue(std::string v) : value_(std::move(v)) {}
    HashValue(Vector3 v) : value_(v) {}
    HashValue(Ease v) : value_(v) {}
    HashValue(GameObject* v) : value_(Ref<GameObject>(v)) {}

    bool IsNumber() const {
        return std::holds_alternative<float>(value_) || std::holds_alternative<int>(value_);
    }
    float Number() const;
    const bool* Flag() const { return std::get_if<bool>(&value_); }
    const std::string* Text() const { return std::get_if<std::string>(&value_); }
    const Vector3* Vector() const { return std::get_if<Vector3>(&value_); }
    const Ease* EaseValue() const { return std::get_if<Ease>(&value_); }
    const Ref<GameObject>* ObjectRef() const { return std::get_if<Ref<GameObject>>(&value_); }
    bool IsObject() const { return std::holds_alternative<Ref<GameObject>>(value_); }
    // The value as the argument of a method called by name (number, text or flag).
    bool ToMethodArg(MethodArg& out) const;

private:
    std::variant<std::monostate, float, int, bool, std::string, Vector3, Ease, Ref<GameObject>> value_;
};

using HashArgs = std::vector<std::pair<std::string, HashValue>>;

// The hashtable-style tween: MoveTo and RotateTo with named arguments, case-insensitive:
//   "time" (s, default 1), "delay" (s), "x", "y", "z" (only the axes given move), "position"
//   (a vector, all axes), "islocal" (default false: world), "easetype" (an Ease or its name;
//   default linear), "oncomplete" (a method name), "oncompletetarget" (an object; default the
//   tweened one), "oncompleteparams" (its argument).
// The completion is called by name with SendMessage; an unknown method is a logged error. A newer
// tween of the same kind on the same object replaces the older one when it starts (the older
// ends where it stands, without its completion); a move and a rotation run side by side.
class HashTween {
public:
    static Tween MoveTo(GameObject* target, const HashArgs& args);
    static Tween RotateTo(GameObject* target, const HashArgs& args);
    // Ends every hashtable tween on the object, without completions.
    static void Stop(GameObject* target);
};

}  // namespace engine

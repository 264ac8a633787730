#pragma once

#include <simdjson.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Scene and template files are read straight from simdjson's document: no second tree is built.
using JsonValue = simdjson::dom::element;

// Where a reader stands in a file ("/objects/0/components/1/color"). Each step refers to the one
// it was taken from, so the path costs nothing until an error needs it as text.
class JsonPath {
public:
    JsonPath() = default;
    // A child step; it refers to `this` and must not outlive it.
    JsonPath operator/(std::string_view key) const { return JsonPath(this, key, 0); }
    JsonPath operator/(std::size_t index) const { return JsonPath(this, {}, index + 1); }
    std::string Text() const;

private:
    JsonPath(const JsonPath* parent, std::string_view key, std::size_t indexPlusOne)
        : parent_(parent), key_(key), indexPlusOne_(indexPlusOne) {}
    const JsonPath* parent_ = nullptr;
    std::string_view key_;
    std::size_t indexPlusOne_ = 0;  // 0 for a key step
};

// An object's members as the engine has always read them: in key order, a repeated key counting
// once, with its last value.
class JsonMembers {
public:
    struct Member {
        std::string_view key;
        JsonValue value;
    };
    explicit JsonMembers(simdjson::dom::object object);
    JsonMembers(const JsonMembers&) = delete;  // refers to its own storage
    JsonMembers& operator=(const JsonMembers&) = delete;
    const Member* begin() const { return data_; }
    const Member* end() const { return data_ + size_; }
    // The member's value, or null when the object has no such key.
    const JsonValue* Find(std::string_view key) const;

private:
    // Most objects of a scene have a handful of keys. The slots are left unmade: a reader makes
    // as many as the object has members, each written once where its key sorts.
    static constexpr std::size_t InlineSlots = 12;
    union Slots {
        Slots() {}
        Member items[InlineSlots];
    } inline_;
    std::vector<Member> spill_;
    Member* data_ = nullptr;
    std::size_t size_ = 0;
};

namespace jsonread {

using Type = simdjson::dom::element_type;

inline bool IsObject(JsonValue j) { return j.type() == Type::OBJECT; }
inline bool IsArray(JsonValue j) { return j.type() == Type::ARRAY; }
inline bool IsString(JsonValue j) { return j.type() == Type::STRING; }
inline bool IsBool(JsonValue j) { return j.type() == Type::BOOL; }
inline bool IsNull(JsonValue j) { return j.type() == Type::NULL_VALUE; }
inline bool IsInteger(JsonValue j) { return j.type() == Type::INT64 || j.type() == Type::UINT64; }
inline bool IsNumber(JsonValue j) { return IsInteger(j) || j.type() == Type::DOUBLE; }

inline simdjson::dom::object Object(JsonValue j) { return j.get_object().value_unsafe(); }
inline simdjson::dom::array Array(JsonValue j) { return j.get_array().value_unsafe(); }
inline std::string_view StringView(JsonValue j) { return j.get_string().value_unsafe(); }
inline std::string String(JsonValue j) { return std::string(StringView(j)); }
inline bool Bool(JsonValue j) { return j.get_bool().value_unsafe(); }

// The number converted as a C++ cast from its stored kind converts it.
template <class T>
T Number(JsonValue j) {
    switch (j.type()) {
        case Type::INT64: return static_cast<T>(j.get_int64().value_unsafe());
        case Type::UINT64: return static_cast<T>(j.get_uint64().value_unsafe());
        default: return static_cast<T>(j.get_double().value_unsafe());
    }
}

// Whether the number converts to T without overflow (an out-of-range conversion is undefined).
template <class T>
bool NumberFits(JsonValue j) {
    using Limits = std::numeric_limits<T>;
    if (j.type() == Type::DOUBLE) {
        double d = j.get_double().value_unsafe();
        if constexpr (std::is_floating_point_v<T>) {
            return d >= static_cast<double>(Limits::lowest()) && d <= static_cast<double>(Limits::max());
        } else {
            return d >= static_cast<double>(Limits::lowest()) && d < static_cast<double>(Limits::max()) + 1.0;
        }
    }
    if constexpr (std::is_floating_point_v<T>) return true;
    if (j.type() == Type::UINT64)
        return j.get_uint64().value_unsafe() <= static_cast<std::uint64_t>(Limits::max());
    auto n = j.get_int64().value_unsafe();
    if constexpr (std::is_signed_v<T>) {
        return n >= static_cast<std::int64_t>(Limits::min()) &&
               (sizeof(T) >= sizeof(std::int64_t) || n <= static_cast<std::int64_t>(Limits::max()));
    } else {
        return n >= 0 && static_cast<std::uint64_t>(n) <= static_cast<std::uint64_t>(Limits::max());
    }
}

// Whether two keys are the same; keys are short, and a plain loop beats a call into the C library.
inline bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// "null", "boolean", "number", "string", "array" or "object", for error messages.
std::string TypeName(JsonValue j);
// The number as JSON text, as error messages quote it.
std::string NumberText(JsonValue j);
// A list of `minCount` to `maxCount` numbers that fit a float, into `out`; false for anything else.
bool ReadFloats(JsonValue j, float* out, int minCount, int maxCount);

}  // namespace jsonread

}  // namespace engine

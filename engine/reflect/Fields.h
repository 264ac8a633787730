#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/PersistentCall.h"

namespace engine {

// How a field of a given type is read from a file and copied into a clone.
// Specialise it for a struct of your own when a component needs one.
template <class T, class Enable = void>
struct FieldCodec;

namespace detail {
std::string TypeNameOf(const nlohmann::json& j);
bool ReadFloats(const nlohmann::json& j, float* out, int minCount, int maxCount);

// Whether the number converts to T without overflow (an out-of-range conversion is undefined).
template <class T>
bool NumberFits(const nlohmann::json& j) {
    using Limits = std::numeric_limits<T>;
    if (j.is_number_float()) {
        double d = j.get<double>();
        if constexpr (std::is_floating_point_v<T>) {
            return d >= static_cast<double>(Limits::lowest()) && d <= static_cast<double>(Limits::max());
        } else {
            return d >= static_cast<double>(Limits::lowest()) && d < static_cast<double>(Limits::max()) + 1.0;
        }
    }
    if constexpr (std::is_floating_point_v<T>) return true;
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    auto n = j.get<std::int64_t>();
    if constexpr (std::is_signed_v<T>) {
        return n >= static_cast<std::int64_t>(Limits::min()) &&
               (sizeof(T) >= sizeof(std::int64_t) || n <= static_cast<std::int64_t>(Limits::max()));
    } else {
        return n >= 0 && static_cast<std::uint64_t>(n) <= static_cast<std::uint64_t>(Limits::max());
    }
}
}  // namespace detail

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Load(T& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (!j.is_number()) return ctx.Error(path, "expected a number, found " + detail::TypeNameOf(j));
        if (!detail::NumberFits<T>(j)) return ctx.Error(path, "number out of range: " + j.dump());
        v = j.get<T>();
    }
    static void Copy(T& d, const T& s, const CloneMap&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Load(T& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (!j.is_number_integer())
            return ctx.Error(path, "expected an integer, found " + detail::TypeNameOf(j));
        v = static_cast<T>(j.get<int>());
    }
    static void Copy(T& d, const T& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<bool> {
    static void Load(bool& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (!j.is_boolean()) return ctx.Error(path, "expected true or false, found " + detail::TypeNameOf(j));
        v = j.get<bool>();
    }
    static void Copy(bool& d, const bool& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
    static void Load(std::string& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (!j.is_string()) return ctx.Error(path, "expected a string, found " + detail::TypeNameOf(j));
        v = j.get<std::string>();
    }
    static void Copy(std::string& d, const std::string& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<Vector2> {
    static void Load(Vector2& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        float f[2] = {0, 0};
        if (!detail::ReadFloats(j, f, 2, 2)) return ctx.Error(path, "expected [x, y]");
        v = {f[0], f[1]};
    }
    static void Copy(Vector2& d, const Vector2& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<Vector3> {
    static void Load(Vector3& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        float f[3] = {0, 0, 0};
        if (!detail::ReadFloats(j, f, 2, 3)) return ctx.Error(path, "expected [x, y] or [x, y, z]");
        v = {f[0], f[1], f[2]};
    }
    static void Copy(Vector3& d, const Vector3& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<Color> {
    static void Load(Color& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        float f[4] = {1, 1, 1, 1};
        if (!detail::ReadFloats(j, f, 3, 4)) return ctx.Error(path, "expected [r, g, b] or [r, g, b, a]");
        v = {f[0], f[1], f[2], f[3]};
    }
    static void Copy(Color& d, const Color& s, const CloneMap&) { d = s; }
};

// An object reference: a path from a root object of the same file.
template <>
struct FieldCodec<Ref<GameObject>> {
    static void Load(Ref<GameObject>& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (j.is_null()) return;
        if (!j.is_string()) return ctx.Error(path, "expected an object path, found " + detail::TypeNameOf(j));
        std::string target = j.get<std::string>();
        ctx.deferred.push_back([&v, target, &ctx, path] {
            GameObject* g = ctx.resolve(target);
            if (!g) return ctx.Error(path, "no object at \"" + target + "\"");
            v = g;
        });
    }
    static void Copy(Ref<GameObject>& d, const Ref<GameObject>& s, const CloneMap& m) {
        d = m.Remap(s.Get());
    }
};

// A component reference: the path of the object that carries it.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void Load(Ref<C>& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (j.is_null()) return;
        if (!j.is_string()) return ctx.Error(path, "expected an object path, found " + detail::TypeNameOf(j));
        std::string target = j.get<std::string>();
        ctx.deferred.push_back([&v, target, &ctx, path] {
            GameObject* g = ctx.resolve(target);
            if (!g) return ctx.Error(path, "no object at \"" + target + "\"");
            C* c = g->GetComponent<C>();
            if (!c) return ctx.Error(path, "the object at \"" + target + "\" has no such component");
            v = c;
        });
    }
    static void Copy(Ref<C>& d, const Ref<C>& s, const CloneMap& m) { d = m.Remap(s.Get()); }
};

template <class X>
struct FieldCodec<std::vector<X>> {
    static void Load(std::vector<X>& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (!j.is_array()) return ctx.Error(path, "expected a list, found " + detail::TypeNameOf(j));
        v.clear();
        v.resize(j.size());  // sized once: deferred reference loads keep element addresses
        for (std::size_t i = 0; i < j.size(); ++i)
            FieldCodec<X>::Load(v[i], j[i], ctx, path + "/" + std::to_string(i));
    }
    static void Copy(std::vector<X>& d, const std::vector<X>& s, const CloneMap& m) {
        d.clear();
        d.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) FieldCodec<X>::Copy(d[i], s[i], m);
    }
};

template <>
struct FieldCodec<PersistentCall> {
    static void Load(PersistentCall& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path);
    static void Copy(PersistentCall& d, const PersistentCall& s, const CloneMap& m) {
        d.method = s.method;
        d.arg = s.arg;
        d.target = m.Remap(s.target.Get());
    }
};

}  // namespace engine

/*
 * Defines, type by type, how a component's field is read from JSON and copied into a clone.
 * ClassBuilder picks the codec from the member's type. Load reports a value of the wrong kind
 * through the LoadContext and leaves a single value as it was, so the component's own default
 * stands. References cannot be settled while the file is still being read: their Load queues a
 * step in ctx.deferred, and their Copy goes through the CloneMap.
 */
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/JsonRead.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/PersistentCall.h"

namespace engine {

// How a field of a given type is read from a file and copied into a clone.
// Specialise it for a struct of your own when a component needs one.
template <class T, class Enable = void>
struct FieldCodec;


// bool is left out because it counts as arithmetic in C++ but has a codec of its own.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Load(T& v, JsonValue j, LoadContext& ctx, const JsonPath& path) {
        if (!jsonread::IsNumber(j)) return ctx.Error(path, "expected a number, found " + jsonread::TypeName(j));
        // Checked before converting, as an out-of-range cast is undefined. For an 8-bit unsigned
        // field 300 is refused, while 2.7 fits and is cut to 2.
        if (!jsonread::NumberFits<T>(j)) return ctx.Error(path, "number out of range: " + jsonread::NumberText(j));
        v = jsonread::Number<T>(j);
    }
    static void Copy(T& d, const T& s, const CloneMap&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Load(T& v, JsonValue j, LoadContext& ctx, const JsonPath& path) {
        if (!jsonread::IsInteger(j)) return ctx.Error(path, "expected an integer, found " + jsonread::TypeName(j));
        v = static_cast<T>(jsonread::Number<int>(j));
    }
    static void Copy(T& d, const T& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<bool> {
    // Strict: 0 and 1 are not taken for false and true.
    static void Load(bool& v, JsonValue j, LoadContext& ctx, const JsonPath& path) {
        if (!jsonread::IsBool(j)) return ctx.Error(path, "expected true or false, found " + jsonread::TypeName(j));
        v = jsonread::Bool(j);
    }
    static void Copy(bool& d, const bool& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
    static void Load(std::string& v, JsonValue j, LoadContext& ctx, const JsonPath& path) {
        if (!jsonread::IsString(j)) return ctx.Error(path, "expected a string, found " + jsonread::TypeName(j));
        v = jsonread::String(j);
    }
    static void Copy(std::string& d, const std::string& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<Vector2> {
    static void Load(Vector2& v, JsonValue j, LoadContext& ctx, const JsonPath& path) {
        // Read into a local array first: ReadFloats may have written some numbers before it meets
        // a bad one, and v must not end up half changed.
        float f[2] = {0, 0};
        if (!jsonread::ReadFloats(j, f, 2, 2)) return ctx.Error(path, "expected [x, y]");
        v = {f[0], f[1]};
    }
    static void Copy(Vector2& d, const Vector2& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<Vector3> {
    static void Load(Vector3& v, JsonValue j, LoadContext& ctx, const JsonPath& path) {
        // The third number may be left out and stays 0: [3, 4] gives (3, 4, 0).
        float f[3] = {0, 0, 0};
        if (!jsonread::ReadFloats(j, f, 2, 3)) return ctx.Error(path, "expected [x, y] or [x, y, z]");
        v = {f[0], f[1], f[2]};
    }
    static void Copy(Vector3& d, const Vector3& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<Color> {
    static void Load(Color& v, JsonValue j, LoadContext& ctx, const JsonPath& path) {
        // Alpha starts at 1, so [1, 0, 0] gives (1, 0, 0, 1).
        float f[4] = {1, 1, 1, 1};
        if (!jsonread::ReadFloats(j, f, 3, 4)) return ctx.Error(path, "expected [r, g, b] or [r, g, b, a]");
        v = {f[0], f[1], f[2], f[3]};
    }
    static void Copy(Color& d, const Color& s, const CloneMap&) { d = s; }
};

// An object reference: a path from a root object of the same file.
template <>
struct FieldCodec<Ref<GameObject>> {
    static void Load(Ref<GameObject>& v, JsonValue j, LoadContext& ctx, const JsonPath& path) {
        // null is accepted without an error and leaves the reference as it was.
        if (jsonread::IsNull(j)) return;
        if (!jsonread::IsString(j)) return ctx.Error(path, "expected an object path, found " + jsonread::TypeName(j));
        std::string target = jsonread::String(j);
        // Resolved later, as the path may name an object further on in the file. The closure
        // writes through &v, so the field must not move before then; the path is stored as text
        // because its steps are gone by that time.
        ctx.deferred.push_back([&v, target, &ctx, path = path.Text()] {
            GameObject* g = ctx.resolve(target);
            if (!g) return ctx.Error(path, "no object at \"" + target + "\"");
            v = g;
        });
    }
    static void Copy(Ref<GameObject>& d, const Ref<GameObject>& s, const CloneMap& m) {
        // Not a plain assignment: the clone map decides which object the clone refers to.
        d = m.Remap(s.Get());
    }
};

// A component reference: the path of the object that carries it.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void Load(Ref<C>& v, JsonValue j, LoadContext& ctx, const JsonPath& path) {
        if (jsonread::IsNull(j)) return;
        if (!jsonread::IsString(j)) return ctx.Error(path, "expected an object path, found " + jsonread::TypeName(j));
        std::string target = jsonread::String(j);
        ctx.deferred.push_back([&v, target, &ctx, path = path.Text()] {
            GameObject* g = ctx.resolve(target);
            if (!g) return ctx.Error(path, "no object at \"" + target + "\"");
            // The path names only the object; which component is meant follows from the field's
            // type. A wrong path and a missing component are reported apart.
            C* c = g->GetComponent<C>();
            if (!c) return ctx.Error(path, "the object at \"" + target + "\" has no such component");
            v = c;
        });
    }
    static void Copy(Ref<C>& d, const Ref<C>& s, const CloneMap& m) { d = m.Remap(s.Get()); }
};

// The element type needs a codec too, and lists of lists work the same way. bool elements do not
// build, as std::vector<bool> has no real bool to pass by reference.
template <class X>
struct FieldCodec<std::vector<X>> {
    static void Load(std::vector<X>& v, JsonValue j, LoadContext& ctx, const JsonPath& path) {
        if (!jsonread::IsArray(j)) return ctx.Error(path, "expected a list, found " + jsonread::TypeName(j));
        simdjson::dom::array items = jsonread::Array(j);
        // Emptied first so that every element starts from its default. For a list of ints, [1,
        // "a", 3] reports an error at index 1 and gives 1, 0, 3.
        v.clear();
        v.resize(items.size());  // sized once: deferred reference loads keep element addresses
        std::size_t i = 0;
        for (JsonValue item : items) {
            // The child path is a temporary that lives only until this call returns, enough for an
            // error reported at once.
            FieldCodec<X>::Load(v[i], item, ctx, path / i);
            ++i;
        }
    }
    static void Copy(std::vector<X>& d, const std::vector<X>& s, const CloneMap& m) {
        d.clear();
        d.resize(s.size());
        // Copied one by one through the codec, so that references inside the elements go through
        // the clone map too; assigning the whole list would bypass it.
        for (std::size_t i = 0; i < s.size(); ++i) FieldCodec<X>::Copy(d[i], s[i], m);
    }
};

template <>
struct FieldCodec<PersistentCall> {
    static void Load(PersistentCall& v, JsonValue j, LoadContext& ctx, const JsonPath& path);
    static void Copy(PersistentCall& d, const PersistentCall& s, const CloneMap& m) {
        d.method = s.method;
        d.arg = s.arg;
        // Remapped like an object reference, while the method name and argument are copied as they
        // are.
        d.target = m.Remap(s.target.Get());
    }
};

}  // namespace engine

/*
 * Builds the run-time description of a component class: its name, base, factory, fields and
 * methods. TypeRegistrar fills in the TypeInfo and passes a ClassBuilder to the class's own
 * Describe, whose Field and Method calls append closures to it, and then adds the result to the
 * registry. The closures take a plain Component and cast it to T without a check, so they may be
 * run only on objects that really are of type T.
 */
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/reflect/Fields.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Registry.h"

namespace engine {

namespace detail {
void LogArgMismatch(const std::string& type, const std::string& method, const MethodArg& arg);

// A binding without an argument passes the parameter type's default, as an unset argument field would.
template <class P>
bool ArgAs(const MethodArg& arg, P& out) {
    using D = std::decay_t<P>;
    // The comma form assigns and then returns true; an int parameter gets 0 here, a bool false.
    if (std::holds_alternative<std::monostate>(arg)) return out = D{}, true;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) return out = *b, true;
        // A number stands for a bool as in C++: 0 is false, 2 is true.
        if (auto* i = std::get_if<int>(&arg)) return out = *i != 0, true;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        // Only an int is taken. A float such as 1.5 is refused instead of being cut to 1.
        if (auto* i = std::get_if<int>(&arg)) return out = static_cast<D>(*i), true;
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto* f = std::get_if<float>(&arg)) return out = *f, true;
        // A whole number in a file arrives as an int, so 3 must be accepted for a float parameter
        // and becomes 3.0.
        if (auto* i = std::get_if<int>(&arg)) return out = static_cast<D>(*i), true;
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return out = *s, true;
    }
    return false;
}
}  // namespace detail

// Declares a component class's fields (read from scene files, copied into clones) and its methods
// callable by name (bindings, animation events, messages). One per class, next to the class.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(TypeInfo& info) : info_(info) {}

    template <class M, class B>
    ClassBuilder& Field(const std::string& name, M B::*member) {
        static_assert(std::is_base_of_v<B, T>);
        // A member inherited from B is turned into a member of T, so that both closures can work
        // from a T. The codec is picked by the member's type at compile time; a type without a
        // FieldCodec does not build.
        M T::*p = member;
        info_.fields.push_back(
            FieldInfo{name,
                      [p](Component& c, JsonValue j, LoadContext& ctx, const JsonPath& path) {
                          FieldCodec<M>::Load(static_cast<T&>(c).*p, j, ctx, path);
                      },
                      [p](Component& d, const Component& s, const CloneMap& m) {
                          FieldCodec<M>::Copy(static_cast<T&>(d).*p, static_cast<const T&>(s).*p, m);
                      }});
        return *this;
    }

    // Methods without a parameter, or with one int, float, bool or string parameter. A method that
    // returns a Routine is started on the component.
    template <class R, class B>
    ClassBuilder& Method(const std::string& name, R (B::*fn)()) {
        // The number of parameters selects the overload. A const method matches neither, since its
        // pointer type differs.
        static_assert(std::is_base_of_v<B, T>);
        info_.methods.push_back(MethodInfo{name, [fn](Component& c, const MethodArg&) {
                                               Call(static_cast<T&>(c), [&](T& t) { return (t.*fn)(); });
                                           }});
        return *this;
    }
    template <class R, class B, class P>
    ClassBuilder& Method(const std::string& name, R (B::*fn)(P)) {
        static_assert(std::is_base_of_v<B, T>);
        std::string typeName = info_.name;
        info_.methods.push_back(MethodInfo{name, [fn, typeName, name](Component& c, const MethodArg& arg) {
                                               // Decayed so that a const std::string& parameter has
                                               // a real string to refer to during the call. On a
                                               // mismatch the method is not called at all.
                                               std::decay_t<P> value{};
                                               if (!detail::ArgAs(arg, value))
                                                   return detail::LogArgMismatch(typeName, name, arg);
                                               Call(static_cast<T&>(c), [&](T& t) { return (t.*fn)(value); });
                                           }});
        return *this;
    }

private:
    template <class F>
    static void Call(T& t, F&& f) {
        using R = decltype(f(t));
        // A Routine has to be handed to the component to be run; other results are dropped.
        if constexpr (std::is_same_v<R, Routine>) {
            t.StartCoroutine(f(t));
        } else {
            f(t);
        }
    }
    TypeInfo& info_;
};


// Construct it once per class: Describe appends to the shared TypeInfo, so a second run would list
// the fields and methods twice.
template <class T, class Base>
struct TypeRegistrar {
    explicit TypeRegistrar(const char* name) {
        TypeInfo& info = TypeOf<T>();
        // Set before Describe, because Method copies the name into its closures for the mismatch
        // message.
        info.name = name;
        // Only the address is taken, so nothing of Base's description needs to be filled in yet. A
        // Base of void means there is none.
        if constexpr (!std::is_same_v<Base, void>) info.base = &TypeOf<Base>();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.factory = [] { return std::unique_ptr<Component>(new T()); };
        ClassBuilder<T> builder(info);
        T::Describe(builder);
        TypeRegistry::Get().Add(&info);
    }
};

}  // namespace engine

#pragma once

// What a component class header needs to declare itself; the .cpp includes ClassBuilder.h.

#include "engine/reflect/Registry.h"

namespace engine {

template <class T>
class ClassBuilder;
// The TypeInfo of a class, one per class for the whole process. Defined here so that every file
// that names a component's type can make it, whether or not it describes the class.
template <class T>
TypeInfo& TypeOf() {
    static TypeInfo info;
    return info;
}

}  // namespace engine

// In the class body: the type's run-time identity and its description.
#define ENGINE_COMPONENT(Type)                             \
public:                                                    \
    const ::engine::TypeInfo& GetType() const override {   \
        return ::engine::TypeOf<Type>();                   \
    }                                                      \
    static void Describe(::engine::ClassBuilder<Type>& c); \
                                                           \
private:

// In one source file: registers the class under its name with its base (a registered class or void).
#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
#define ENGINE_REGISTER(Type, Base, Name) \
    static const ::engine::TypeRegistrar<Type, Base> ENGINE_CONCAT(engineRegistrar_, __LINE__){Name};

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/JsonRead.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/MethodArg.h"

namespace engine {

class Component;

struct FieldInfo {
    std::string name;
    std::function<void(Component&, JsonValue, LoadContext&, const JsonPath&)> load;
    std::function<void(Component&, const Component&, const CloneMap&)> copy;
};

struct MethodInfo {
    std::string name;
    std::function<void(Component&, const MethodArg&)> invoke;
};

// What the engine knows of a component class: its name, base, factory, fields and callable methods.
struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> factory;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(std::string_view n) const;
    const MethodInfo* FindMethod(const std::string& n) const;
    bool IsA(const TypeInfo& other) const;
};

// Component classes by name. Filled by static registration before main; read-only afterwards.
class TypeRegistry {
public:
    static TypeRegistry& Get();
    void Add(TypeInfo* type);
    const TypeInfo* Find(std::string_view name) const;
    const std::vector<TypeInfo*>& All() const { return types_; }

private:
    std::vector<TypeInfo*> types_;
};

// Calls a method by name on a component; an unknown name logs an error and returns false.
bool InvokeMethod(Component& target, const std::string& method, const MethodArg& arg);

}  // namespace engine

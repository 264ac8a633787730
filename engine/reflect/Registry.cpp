#include "engine/reflect/Registry.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == n) return &m;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(TypeInfo* type) {
    if (Find(type->name)) {
        std::fprintf(stderr, "component type \"%s\" registered twice\n", type->name.c_str());
        return;
    }
    types_.push_back(type);
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    for (auto* t : types_)
        if (t->name == name) return t;
    return nullptr;
}

bool InvokeMethod(Component& target, const std::string& method, const MethodArg& arg) {
    const MethodInfo* m = target.GetType().FindMethod(method);
    if (!m) {
        Log::Error("Method \"" + method + "\" not found on " + target.GetType().name + " of \"" +
                   target.gameObject().Path() + "\"");
        return false;
    }
    m->invoke(target, arg);
    return true;
}

std::string MethodArgText(const MethodArg& arg) {
    struct V {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return std::to_string(f); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
    };
    return std::visit(V{}, arg);
}

namespace detail {
void LogArgMismatch(const std::string& type, const std::string& method, const MethodArg& arg) {
    Log::Error("Method \"" + method + "\" of " + type + " cannot take the argument \"" + MethodArgText(arg) +
               "\"");
}
}  // namespace detail

}  // namespace engine

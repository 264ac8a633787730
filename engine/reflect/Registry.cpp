/*
 * Keeps the component types by name and finds their fields and methods. TypeRegistry::Add puts a
 * TypeInfo in both a list and a name index, and Find reads the index. Member lookups climb from a
 * type through its base pointers, which is how InvokeMethod reaches inherited methods. A type's
 * name must be set before Add and stay unchanged, since the index keys are views into it.
 */
#include "engine/reflect/Registry.h"

#include <cstdio>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {

// The type's own fields are searched before its base's, so a derived field hides a base field of
// the same name.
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

// Compares addresses, which works because TypeOf keeps one TypeInfo per class; a type is also its
// own kind.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

namespace {
// The registry's types by name: every component a scene or template makes is looked up here.
// There is one registry (Get), so its index lives beside it. The keys are the types' own names,
// which live as long as the process.
std::unordered_map<std::string_view, TypeInfo*>& TypesByName() {
    // Made on first use, so static registrars can fill it in whatever order their source files are
    // initialised.
    static std::unordered_map<std::string_view, TypeInfo*> index;
    return index;
}
}  // namespace

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(TypeInfo* type) {
    // The first type under a name stays; a later one enters neither the list nor the index.
    if (Find(type->name)) {
        std::fprintf(stderr, "component type \"%s\" registered twice\n", type->name.c_str());
        return;
    }
    types_.push_back(type);
    TypesByName().emplace(type->name, type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto& index = TypesByName();
    auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

bool InvokeMethod(Component& target, const std::string& method, const MethodArg& arg) {
    const MethodInfo* m = target.GetType().FindMethod(method);
    if (!m) {
        Log::Error("Method \"" + method + "\" not found on " + target.GetType().name + " of \"" +
                   target.gameObject().Path() + "\"");
        return false;
    }
    // The call hands back no result, so true means only that the name was found.
    m->invoke(target, arg);
    return true;
}

std::string MethodArgText(const MethodArg& arg) {
    struct V {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(int i) const { return std::to_string(i); }
        // Writes six decimals: 1.5 gives "1.500000".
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

/*
 * Reads the calls a scene file wires up by name, and carries them out later. Load takes the method
 * and argument at once but defers the target, which may be an object not read yet; the deferred
 * step also checks that something there answers to the method. Invoke sends the call to that
 * target, and load errors are counted in the LoadContext as well as logged.
 */
#include "engine/reflect/Fields.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"

namespace engine {

void LoadContext::Error(const std::string& jsonPath, const std::string& what) {
    ++errors;
    Log::Error(file + ": " + jsonPath + ": " + what);
}

void LoadContext::Error(const JsonPath& jsonPath, const std::string& what) {
    Error(jsonPath.Text(), what);
}

namespace {
// A file can show or hide an object itself, as a dialog's close button does: "SetActive" with true
// or false, answered by the object rather than one of its components.
bool IsSetActiveCall(const PersistentCall& call) {
    return call.method == "SetActive" && std::holds_alternative<bool>(call.arg);
}
}  // namespace

void FieldCodec<PersistentCall>::Load(PersistentCall& v, JsonValue j, LoadContext& ctx, const JsonPath& path) {
    const JsonValue* method = nullptr;
    std::optional<JsonMembers> members;
    if (jsonread::IsObject(j)) members.emplace(jsonread::Object(j));
    if (members) method = members->Find("method");
    if (!method || !jsonread::IsString(*method))
        return ctx.Error(path, "expected {\"method\": NAME, \"target\": PATH, \"arg\": VALUE}");
    v.method = jsonread::String(*method);
    if (const JsonValue* arg = members->Find("arg")) {
        JsonValue a = *arg;
        if (jsonread::IsBool(a)) {
            // Integers are tested before numbers, as IsNumber accepts both: 3 is kept as an int,
            // 3.5 as a float.
            v.arg = jsonread::Bool(a);
        } else if (jsonread::IsInteger(a)) {
            v.arg = jsonread::Number<int>(a);
        } else if (jsonread::IsNumber(a)) {
            v.arg = jsonread::Number<float>(a);
        } else if (jsonread::IsString(a)) {
            v.arg = jsonread::String(a);
        } else {
            ctx.Error(path / "arg", "expected a number, a string or true or false");
        }
    }
    GameObject* self = ctx.self;
    const JsonValue* targetPath = members->Find("target");
    std::string target = targetPath && jsonread::IsString(*targetPath) ? jsonread::String(*targetPath) : "";
    // The path is turned to text now, since a JsonPath points at steps on the callers' stack. v
    // and ctx are held by reference: both must stay where they are until the deferred steps have
    // run.
    ctx.deferred.push_back([&v, self, target, &ctx, path = path.Text()] {
        GameObject* g = target.empty() ? self : ctx.resolve(target);
        if (!g) return ctx.Error(path + "/target", "no object at \"" + target + "\"");
        v.target = g;
        // The object answers this one itself, so no component needs the method. SetActive with the
        // number 1 is not such a call and is looked up among the components.
        if (IsSetActiveCall(v)) return;
        for (auto& c : g->components())
            if (c->GetType().FindMethod(v.method)) return;
        ctx.Error(path + "/method",
                  "no component of \"" + g->Path() + "\" has a method \"" + v.method + "\"");
    });
}

void PersistentCall::Invoke() const {
    GameObject* g = target.Get();
    if (!g) {
        Log::Error("The call of \"" + method + "\" has lost its target");
        return;
    }
    if (IsSetActiveCall(*this)) {
        g->SetActive(std::get<bool>(arg));
        return;
    }
    if (!g->SendMessage(method, arg))
        Log::Error("No component of \"" + g->Path() + "\" has a method \"" + method + "\"");
}

// Calls run in list order, and one that fails is logged without stopping the rest. A call must not
// change the list it is run from.
void InvokeAll(const CallList& calls) {
    for (auto& c : calls) c.Invoke();
}

}  // namespace engine

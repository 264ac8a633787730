#include "engine/reflect/Fields.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"

namespace engine {

void LoadContext::Error(const std::string& jsonPath, const std::string& what) {
    ++errors;
    Log::Error(file + ": " + jsonPath + ": " + what);
}

namespace detail {

std::string TypeNameOf(const nlohmann::json& j) {
    return j.type_name();
}

bool ReadFloats(const nlohmann::json& j, float* out, int minCount, int maxCount) {
    if (!j.is_array() || static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > maxCount)
        return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number() || !NumberFits<float>(j[i])) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

}  // namespace detail

namespace {
// A file can show or hide an object itself, as a dialog's close button does: "SetActive" with true
// or false, answered by the object rather than one of its components.
bool IsSetActiveCall(const PersistentCall& call) {
    return call.method == "SetActive" && std::holds_alternative<bool>(call.arg);
}
}  // namespace

void FieldCodec<PersistentCall>::Load(PersistentCall& v, const nlohmann::json& j, LoadContext& ctx,
                                      const std::string& path) {
    if (!j.is_object() || !j.contains("method") || !j["method"].is_string())
        return ctx.Error(path, "expected {\"method\": NAME, \"target\": PATH, \"arg\": VALUE}");
    v.method = j["method"].get<std::string>();
    if (j.contains("arg")) {
        const auto& a = j["arg"];
        if (a.is_boolean()) {
            v.arg = a.get<bool>();
        } else if (a.is_number_integer()) {
            v.arg = a.get<int>();
        } else if (a.is_number()) {
            v.arg = a.get<float>();
        } else if (a.is_string()) {
            v.arg = a.get<std::string>();
        } else {
            ctx.Error(path + "/arg", "expected a number, a string or true or false");
        }
    }
    GameObject* self = ctx.self;
    std::string target =
        j.contains("target") && j["target"].is_string() ? j["target"].get<std::string>() : "";
    ctx.deferred.push_back([&v, self, target, &ctx, path] {
        GameObject* g = target.empty() ? self : ctx.resolve(target);
        if (!g) return ctx.Error(path + "/target", "no object at \"" + target + "\"");
        v.target = g;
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

void InvokeAll(const CallList& calls) {
    for (auto& c : calls) c.Invoke();
}

}  // namespace engine

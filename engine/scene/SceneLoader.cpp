#include "engine/scene/SceneLoader.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/reflect/Fields.h"
#include "engine/reflect/Registry.h"

namespace engine {

namespace {

using nlohmann::json;

void ReadTransform(GameObject& g, const json& j, LoadContext& ctx, const std::string& path) {
    float f[3];
    auto vec = [&](const char* key, int minCount, int maxCount, auto apply) {
        if (!j.contains(key)) return;
        f[0] = f[1] = 0;
        f[2] = 0;
        if (!detail::ReadFloats(j[key], f, minCount, maxCount))
            return ctx.Error(path + "/" + key, "expected a list of " + std::to_string(minCount) + " to " +
                                                   std::to_string(maxCount) + " numbers");
        apply(static_cast<int>(j[key].size()));
    };
    vec("pos", 2, 3, [&](int) { g.transform.localPosition = {f[0], f[1], f[2]}; });
    vec("scale", 2, 3, [&](int n) { g.transform.localScale = {f[0], f[1], n == 3 ? f[2] : 1.0f}; });
    vec("size", 2, 2, [&](int) { g.transform.size = {f[0], f[1]}; });
    vec("pivot", 2, 2, [&](int) { g.transform.pivot = {f[0], f[1]}; });
    if (j.contains("rot")) {
        if (j["rot"].is_number()) {
            if (detail::NumberFits<float>(j["rot"])) {
                g.transform.localEulerAngles.z = j["rot"].get<float>();
            } else {
                ctx.Error(path + "/rot", "number out of range");
            }
        } else {
            vec("rot", 3, 3, [&](int) { g.transform.localEulerAngles = {f[0], f[1], f[2]}; });
        }
    }
}

void ReadComponent(GameObject& g, const json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_object()) return ctx.Error(path, "expected a component object");
    if (!j.contains("type") || !j["type"].is_string()) return ctx.Error(path, "a component needs a \"type\"");
    std::string typeName = j["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type) return ctx.Error(path + "/type", "unknown component type \"" + typeName + "\"");
    if (!type->factory)
        return ctx.Error(path + "/type", "component type \"" + typeName + "\" cannot be made");
    Component* c = g.AddComponent(type->factory());
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        std::string fieldPath = path + "/" + key;
        if (key == "type") continue;
        if (key == "enabled") {
            if (!it->is_boolean()) {
                ctx.Error(fieldPath, "expected true or false");
            } else {
                c->SetEnabled(it->get<bool>());
            }
            continue;
        }
        const FieldInfo* field = type->FindField(key);
        if (!field) {
            ctx.Error(fieldPath, "unknown field \"" + key + "\" of " + typeName);
            continue;
        }
        ctx.self = &g;
        field->load(*c, *it, ctx, fieldPath);
    }
}

std::unique_ptr<GameObject> ReadObject(const json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_object()) {
        ctx.Error(path, "expected an object");
        return nullptr;
    }
    static const char* known[] = {"name", "tag",  "active", "pos",        "scale",
                                  "rot",  "size", "pivot",  "components", "children"};
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (auto* k : known) ok = ok || it.key() == k;
        if (!ok) ctx.Error(path + "/" + it.key(), "unknown key \"" + it.key() + "\"");
    }
    std::string name = "GameObject";
    if (j.contains("name")) {
        if (j["name"].is_string()) {
            name = j["name"].get<std::string>();
        } else {
            ctx.Error(path + "/name", "expected a string");
        }
    }
    auto g = std::make_unique<GameObject>(name);
    if (j.contains("tag")) {
        if (j["tag"].is_string()) {
            g->tag = j["tag"].get<std::string>();
        } else {
            ctx.Error(path + "/tag", "expected a string");
        }
    }
    if (j.contains("active")) {
        if (j["active"].is_boolean()) {
            g->SetActive(j["active"].get<bool>());
        } else {
            ctx.Error(path + "/active", "expected true or false");
        }
    }
    ReadTransform(*g, j, ctx, path);
    if (j.contains("components")) {
        const auto& comps = j["components"];
        if (!comps.is_array()) {
            ctx.Error(path + "/components", "expected a list");
        } else {
            for (std::size_t i = 0; i < comps.size(); ++i)
                ReadComponent(*g, comps[i], ctx, path + "/components/" + std::to_string(i));
        }
    }
    if (j.contains("children")) {
        const auto& kids = j["children"];
        if (!kids.is_array()) {
            ctx.Error(path + "/children", "expected a list");
        } else {
            for (std::size_t i = 0; i < kids.size(); ++i) {
                auto child = ReadObject(kids[i], ctx, path + "/children/" + std::to_string(i));
                if (child) g->AddChild(std::move(child));
            }
        }
    }
    return g;
}

}  // namespace

LoadResult LoadObjectsFromJson(const json& doc, const std::string& fileLabel) {
    LoadResult result;
    result.fileFound = true;
    LoadContext ctx;
    ctx.file = fileLabel;
    if (doc.is_object() && doc.contains("objects") && doc["objects"].is_array()) {
        const auto& objs = doc["objects"];
        for (std::size_t i = 0; i < objs.size(); ++i)
            if (auto g = ReadObject(objs[i], ctx, "/objects/" + std::to_string(i)))
                result.roots.push_back(std::move(g));
    } else if (doc.is_object() && doc.contains("object")) {
        if (auto g = ReadObject(doc["object"], ctx, "/object")) result.roots.push_back(std::move(g));
    } else {
        ctx.Error("", "expected {\"objects\": [...]} or {\"object\": {...}}");
    }
    auto& roots = result.roots;
    ctx.resolve = [&roots](const std::string& path) -> GameObject* {
        auto slash = path.find('/');
        std::string first = path.substr(0, slash);
        for (auto& r : roots) {
            if (r->name != first) continue;
            if (slash == std::string::npos) return r.get();
            if (auto* g = r->Find(path.substr(slash + 1))) return g;
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < ctx.deferred.size(); ++i) ctx.deferred[i]();
    result.errors = ctx.errors;
    return result;
}

LoadResult LoadObjectsFromFile(const std::string& relativePath) {
    LoadResult result;
    auto* engine = Engine::CurrentOrNull();
    // Scene and template names come from data: a name that climbs out of the asset folder is refused.
    if (engine && !AssetCatalog::Current().CheckAddress(relativePath)) {
        result.errors = 1;
        return result;
    }
    JsonFile file = JsonFile::Read(engine ? engine->AssetPath(relativePath) : relativePath);
    if (!file.found) return result;
    if (!file.doc) {
        Log::Error(relativePath + ": not valid JSON");
        result.fileFound = true;
        result.errors = 1;
        return result;
    }
    return LoadObjectsFromJson(*file.doc, relativePath);
}

}  // namespace engine

/*
 * Turns JSON into trees of objects that belong to no scene yet. A file or a JSON tree becomes a
 * parsed document, whose objects ReadObject builds recursively: first the object's own members,
 * then its components, then its children. One LoadContext goes through the whole read and gathers
 * the errors and the work put off until the trees are complete. A bad value is reported and
 * skipped while the rest is still built, so callers have to look at the error count as well as the
 * roots.
 */
#include "engine/scene/SceneLoader.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Engine.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/reflect/Fields.h"
#include "engine/reflect/Registry.h"

namespace engine {

namespace {

// The keys an object may have, each with its slot.
enum ObjectKey { Name, Tag, Active, Pos, Scale, Rot, Size, Pivot, Components, Children, ObjectKeyCount };
// The names stand in the order of ObjectKey, because the position found here is used as the slot;
// a new key needs its entry at the same place in both.
constexpr std::string_view ObjectKeyNames[ObjectKeyCount] = {"name", "tag",  "active", "pos",        "scale",
                                                            "rot",  "size", "pivot",  "components", "children"};
// The known keys of one object, each with its value when the file has it.
class ObjectMembers {
public:
    // The shift binds tighter than the &, so this tests the key's own bit: with only Pos (3) set,
    // present_ is 8, and 8 >> 3 & 1 gives 1. The pointer leads into this object and must not
    // outlive it.
    const JsonValue* operator[](int key) const { return present_ >> key & 1u ? &values_[key] : nullptr; }
    void Set(int key, JsonValue value) {
        values_[key] = value;
        present_ |= 1u << key;
    }

private:
    std::array<JsonValue, ObjectKeyCount> values_;
    unsigned present_ = 0;
};

// Gives ObjectKeyCount for a name that is not in the table; callers must test for that before
// using the result as a slot.
int ObjectKeyOf(std::string_view key) {
    int k = 0;
    while (k < ObjectKeyCount && !jsonread::SameKey(key, ObjectKeyNames[k])) ++k;
    return k;
}

// Reads the known keys in file order, so of a repeated key the last counts. The keys an object may
// not have are reported in key order, each once, as the engine has always listed them; only then
// are the members sorted.
ObjectMembers ReadObjectMembers(simdjson::dom::object object, LoadContext& ctx, const JsonPath& path) {
    ObjectMembers j;
    bool unknown = false;
    for (auto field : object) {
        int key = ObjectKeyOf(field.key);
        if (key < ObjectKeyCount) {
            j.Set(key, field.value);
        } else {
            unknown = true;
        }
    }
    if (unknown)
        for (const auto& member : JsonMembers(object))
            if (ObjectKeyOf(member.key) == ObjectKeyCount)
                ctx.Error(path / member.key, "unknown key \"" + std::string(member.key) + "\"");
    return j;
}

void ReadTransform(GameObject& g, const ObjectMembers& j, LoadContext& ctx, const JsonPath& path) {
    float f[3];
    // A missing key leaves the transform's default alone, and so does a bad one after its error.
    // Otherwise apply runs with the numbers in f and is told how many the file gave.
    auto vec = [&](ObjectKey key, int minCount, int maxCount, auto apply) {
        const JsonValue* v = j[key];
        if (!v) return;
        // The buffer is shared by the calls below, so it is cleared each time: a "pos" of [3, 4]
        // must give z 0, not a z left by an earlier key.
        f[0] = f[1] = 0;
        f[2] = 0;
        if (!jsonread::ReadFloats(*v, f, minCount, maxCount))
            return ctx.Error(path / ObjectKeyNames[key], "expected a list of " + std::to_string(minCount) +
                                                             " to " + std::to_string(maxCount) + " numbers");
        apply(static_cast<int>(jsonread::Array(*v).size()));
    };
    vec(Pos, 2, 3, [&](int) { g.transform.localPosition = {f[0], f[1], f[2]}; });
    // A scale of [2, 2] gets z 1 rather than the 0 in the buffer, which would flatten the object
    // along z.
    vec(Scale, 2, 3, [&](int n) { g.transform.localScale = {f[0], f[1], n == 3 ? f[2] : 1.0f}; });
    vec(Size, 2, 2, [&](int) { g.transform.size = {f[0], f[1]}; });
    vec(Pivot, 2, 2, [&](int) { g.transform.pivot = {f[0], f[1]}; });
    // A single number turns the object about z and leaves the x and y angles alone; a list has to
    // give all three.
    if (const JsonValue* rot = j[Rot]) {
        if (jsonread::IsNumber(*rot)) {
            if (jsonread::NumberFits<float>(*rot)) {
                g.transform.localEulerAngles.z = jsonread::Number<float>(*rot);
            } else {
                ctx.Error(path / "rot", "number out of range");
            }
        } else {
            vec(Rot, 3, 3, [&](int) { g.transform.localEulerAngles = {f[0], f[1], f[2]}; });
        }
    }
}

// Checks the type before anything is made, so a component of an unknown type adds nothing. Once
// the component is attached it stays: a bad field costs only that field.
void ReadComponent(GameObject& g, JsonValue value, LoadContext& ctx, const JsonPath& path) {
    if (!jsonread::IsObject(value)) return ctx.Error(path, "expected a component object");
    JsonMembers j(jsonread::Object(value));
    const JsonValue* typeValue = j.Find("type");
    if (!typeValue || !jsonread::IsString(*typeValue)) return ctx.Error(path, "a component needs a \"type\"");
    std::string_view typeName = jsonread::StringView(*typeValue);
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type) return ctx.Error(path / "type", "unknown component type \"" + std::string(typeName) + "\"");
    if (!type->factory)
        return ctx.Error(path / "type", "component type \"" + type->name + "\" cannot be made");
    Component* c = g.AddComponent(type->factory());
    for (const auto& [key, field] : j) {
        JsonPath fieldPath = path / key;
        if (key == "type") continue;
        if (key == "enabled") {
            if (!jsonread::IsBool(field)) {
                ctx.Error(fieldPath, "expected true or false");
            } else {
                c->SetEnabled(jsonread::Bool(field));
            }
            continue;
        }
        const FieldInfo* info = type->FindField(key);
        if (!info) {
            ctx.Error(fieldPath, "unknown field \"" + std::string(key) + "\" of " + type->name);
            continue;
        }
        // The context is shared by the whole document and may still name the object of an earlier
        // component, so it is set again before the field's loader runs.
        ctx.self = &g;
        info->load(*c, field, ctx, fieldPath);
    }
}

// A string member; an error when it is there and not a string.
const JsonValue* StringMember(const ObjectMembers& j, ObjectKey key, LoadContext& ctx, const JsonPath& path) {
    const JsonValue* v = j[key];
    if (v && !jsonread::IsString(*v)) {
        ctx.Error(path / ObjectKeyNames[key], "expected a string");
        return nullptr;
    }
    return v;
}

// Gives null only when the value is not a JSON object. Errors further in are counted in ctx and
// still leave an object, with the default name "GameObject" when "name" is missing or not a
// string.
std::unique_ptr<GameObject> ReadObject(JsonValue value, LoadContext& ctx, const JsonPath& path) {
    if (!jsonread::IsObject(value)) {
        ctx.Error(path, "expected an object");
        return nullptr;
    }
    ObjectMembers j = ReadObjectMembers(jsonread::Object(value), ctx, path);
    const JsonValue* name = StringMember(j, Name, ctx, path);
    auto g = std::make_unique<GameObject>(name ? jsonread::String(*name) : std::string("GameObject"));
    if (const JsonValue* tag = StringMember(j, Tag, ctx, path)) g->tag = jsonread::String(*tag);
    if (const JsonValue* active = j[Active]) {
        if (jsonread::IsBool(*active)) {
            g->SetActive(jsonread::Bool(*active));
        } else {
            ctx.Error(path / "active", "expected true or false");
        }
    }
    ReadTransform(*g, j, ctx, path);
    const JsonValue* comps = j[Components];
    const JsonValue* kids = j[Children];
    // The counts come from the file and include entries that may turn out bad; a member that is
    // missing or not a list counts as 0.
    g->Reserve(kids && jsonread::IsArray(*kids) ? jsonread::Array(*kids).size() : 0,
               comps && jsonread::IsArray(*comps) ? jsonread::Array(*comps).size() : 0);
    if (comps) {
        if (!jsonread::IsArray(*comps)) {
            ctx.Error(path / "components", "expected a list");
        } else {
            JsonPath list = path / "components";
            std::size_t i = 0;
            for (JsonValue comp : jsonread::Array(*comps)) ReadComponent(*g, comp, ctx, list / i++);
        }
    }
    if (kids) {
        if (!jsonread::IsArray(*kids)) {
            ctx.Error(path / "children", "expected a list");
        } else {
            JsonPath list = path / "children";
            std::size_t i = 0;
            for (JsonValue kid : jsonread::Array(*kids)) {
                // The index moves on for a failed child too, so error paths keep matching the
                // file: with a bad second entry of three, the third is still reported under index
                // 2, though it is the second child added.
                auto child = ReadObject(kid, ctx, list / i++);
                if (child) g->AddChild(std::move(child));
            }
        }
    }
    return g;
}

}  // namespace

// Builds all the roots first and runs the deferred work afterwards, so the result is complete when
// it is returned. The document has to stay alive during the call, since the values read are views
// into it.
LoadResult LoadObjectsFromDocument(const simdjson::dom::document& dom, const std::string& fileLabel) {
    LoadResult result;
    result.fileFound = true;
    LoadContext ctx;
    ctx.file = fileLabel;
    JsonValue doc = dom.root();
    std::optional<JsonMembers> top;
    if (jsonread::IsObject(doc)) top.emplace(jsonread::Object(doc));
    const JsonValue* objects = top ? top->Find("objects") : nullptr;
    const JsonValue* object = top ? top->Find("object") : nullptr;
    JsonPath root;
    // A list under "objects" wins over "object", which is used only when the former is missing or
    // not a list. An empty list is valid and gives no roots and no error.
    if (objects && jsonread::IsArray(*objects)) {
        JsonPath list = root / "objects";
        std::size_t i = 0;
        for (JsonValue o : jsonread::Array(*objects))
            if (auto g = ReadObject(o, ctx, list / i++)) result.roots.push_back(std::move(g));
    } else if (object) {
        if (auto g = ReadObject(*object, ctx, root / "object")) result.roots.push_back(std::move(g));
    } else {
        ctx.Error("", "expected {\"objects\": [...]} or {\"object\": {...}}");
    }
    auto& roots = result.roots;
    // Looks among this document's roots, since they are in no scene yet, by the same rule as
    // Scene::Find: the first full match wins. It refers to the local result, so it can be used
    // only until this function returns.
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
    // This waits until the last root is built, so that a path can lead to an object standing later
    // in the file than the one that names it.
    for (std::size_t i = 0; i < ctx.deferred.size(); ++i) ctx.deferred[i]();
    result.errors = ctx.errors;
    return result;
}

LoadResult LoadObjectsFromJson(const nlohmann::json& doc, const std::string& fileLabel) {
    auto dom = JsonDocument::FromJson(doc);
    if (!dom) {
        Log::Error(fileLabel + ": not valid JSON");
        LoadResult result;
        // The content is at fault, not its absence; with this flag set, callers do not report a
        // missing file.
        result.fileFound = true;
        result.errors = 1;
        return result;
    }
    return LoadObjectsFromDocument(*dom, fileLabel);
}

// The outcomes differ in the result: a missing file has fileFound false and no errors, a refused
// name has fileFound false and one error, and a file that does not parse has fileFound true and
// one error.
LoadResult LoadObjectsFromFile(const std::string& relativePath) {
    LoadResult result;
    auto* engine = Engine::CurrentOrNull();
    // Scene and template names come from data: a name that climbs out of the asset folder is refused.
    if (engine && !AssetCatalog::Current().CheckAddress(relativePath)) {
        result.errors = 1;
        return result;
    }
    // Without an engine there is no asset folder to resolve against, so the path is opened as
    // given.
    JsonDocument file = JsonFile::ReadDocument(engine ? engine->AssetPath(relativePath) : relativePath);
    if (!file.found) return result;
    if (!file.dom) {
        Log::Error(relativePath + ": not valid JSON");
        result.fileFound = true;
        result.errors = 1;
        return result;
    }
    return LoadObjectsFromDocument(*file.dom, relativePath);
}

}  // namespace engine

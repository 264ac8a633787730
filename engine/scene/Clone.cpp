/*
 * Copies a GameObject tree in two passes. CloneStructure first builds the objects and components,
 * recording each original with its copy in the CloneMap. CloneTree then copies the reflected
 * fields, when the map already covers the whole tree, including parts that come later in the walk.
 * Instantiate places the result under a parent or at the root of a scene.
 */
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

void CloneStructure(const GameObject& src, GameObject& dst, CloneMap& map,
                    std::vector<std::pair<const Component*, Component*>>& pairs) {
    map.map[&src] = &dst;
    dst.tag = src.tag;
    dst.transform = src.transform;
    for (auto& c : src.components()) {
        const TypeInfo& type = c->GetType();
        if (!type.factory) {
            Log::Error("Cannot copy component " + type.name + " of \"" + src.Path() + "\"");
            // A component without a factory is left out of both the map and the pairs; the rest of
            // the tree is still cloned.
            continue;
        }
        auto copy = type.factory();
        Component* raw = dst.AddComponent(std::move(copy));
        raw->SetEnabled(c->enabled());
        map.map[c.get()] = raw;
        pairs.emplace_back(c.get(), raw);
    }
    for (auto& ch : src.children()) {
        auto child = std::make_unique<GameObject>(ch->name);
        child->SetActive(ch->activeSelf());
        GameObject* raw = dst.AddChild(std::move(child));
        CloneStructure(*ch, *raw, map, pairs);
    }
}

}  // namespace

std::unique_ptr<GameObject> CloneTree(const GameObject& original, CloneMap& map) {
    auto root = std::make_unique<GameObject>(original.name);
    root->SetActive(original.activeSelf());
    std::vector<std::pair<const Component*, Component*>> pairs;
    CloneStructure(original, *root, map, pairs);
    for (auto& [src, dst] : pairs) {
        std::vector<const TypeInfo*> chain;
        // Inserting at the front puts the root base first: for C derived from B derived from A,
        // fields are copied in the order A, B, C.
        for (const TypeInfo* t = &src->GetType(); t; t = t->base) chain.insert(chain.begin(), t);
        for (const TypeInfo* t : chain)
            for (auto& f : t->fields) f.copy(*dst, *src, map);
    }
    return root;
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    auto copy = CloneTree(original, map);
    if (parent) return parent->AddChild(std::move(copy));
    auto& scenes = Engine::Current().scenes();
    Scene* scene = scenes.ActiveScene() ? scenes.ActiveScene() : &scenes.Persistent();
    GameObject* raw = scene->AddRoot(std::move(copy));
    if (scene->isLoaded()) Engine::Current().RefreshLiveness(*raw);
    return raw;
}

}  // namespace engine

/*
 * Keeps a scene's root objects in an ordered list that owns them, sets their scene link as they
 * enter and clears it as they leave; the plain pointers handed out own nothing.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::CreateRoot(const std::string& name) {
    return AddRoot(std::make_unique<GameObject>(name));
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> object, int index) {
    GameObject* raw = object.get();
    raw->scene_ = this;
    raw->parent_ = nullptr;
    // With three roots, -1 and 3 both append, while 1 inserts before the second root.
    if (index < 0 || index >= static_cast<int>(roots_.size())) {
        roots_.push_back(std::move(object));
    } else {
        roots_.insert(roots_.begin() + index, std::move(object));
    }
    return raw;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == object; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    owned->scene_ = nullptr;
    return owned;
}

GameObject* Scene::Find(const std::string& path) const {
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name != first) continue;
        if (slash == std::string::npos) return r.get();
        // A root lacking the rest of the path does not end the search: a later one may share its
        // name.
        if (auto* g = r->Find(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

}  // namespace engine

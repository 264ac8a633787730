#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine {

// A loaded (or loading) scene: its root objects in file order.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();

    const std::string& name() const { return name_; }
    // False while a requested load has not been applied yet (the scene has no objects then).
    bool isLoaded() const { return loaded_; }
    bool isPersistent() const { return persistent_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* CreateRoot(const std::string& name);
    GameObject* AddRoot(std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> DetachRoot(GameObject* object);
    // "A/B/C" from a root; the first match in order.
    GameObject* Find(const std::string& path) const;

private:
    friend class SceneManager;
    std::string name_;
    bool loaded_ = false;
    bool persistent_ = false;
    bool unloadRequested_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine

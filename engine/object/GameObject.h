#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/reflect/MethodArg.h"

namespace engine {

class Scene;
class GameObject;
struct CloneMap;

GameObject* CreateGameObject(const std::string& name, GameObject* parent);
GameObject* Instantiate(const GameObject& original, GameObject* parent);

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag;
    Transform transform;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    Scene* scene() const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const;
    // A direct child by name, or a path of names ("A/B/C") below this object.
    GameObject* Find(const std::string& path) const;
    // Moves this object under another (none: to the root of its scene), keeping its local values.
    void SetParent(GameObject* newParent);
    // Adopts an object that belongs to nothing yet as the last child.
    GameObject* AddChild(std::unique_ptr<GameObject> child);
    // Makes room for that many children and components in all (a loader knows them beforehand).
    void Reserve(std::size_t children, std::size_t components);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // "A/B/C" from the root object.
    std::string Path() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* AddComponent(const TypeInfo& type);
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->DestroyPending()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    Affine2D LocalToWorld() const;
    Vector3 WorldPosition() const;
    void SetWorldPosition(Vector3 world);
    Vector2 WorldToLocalPoint(Vector2 world) const;

    // Calls the method of that name on the first component that has it; false when none has.
    bool SendMessage(const std::string& method, const MethodArg& arg = {});

private:
    friend class Scene;
    friend class Engine;
    friend GameObject* CreateGameObject(const std::string& name, GameObject* parent);
    friend GameObject* Instantiate(const GameObject& original, GameObject* parent);
    friend std::unique_ptr<GameObject> CloneTree(const GameObject& original, struct CloneMap& map);
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    bool activeSelf_ = true;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // the scene of a root object
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Destroys at the end of the frame; asking twice is harmless.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Copies an object and its subtree under a parent (none: the active scene's root), keeping its
// local placement; references inside the copy point into the copy.
inline GameObject* Instantiate(const GameObject& original) {
    return Instantiate(original, nullptr);
}
// A new empty object under a parent, or at the root of the active scene.
inline GameObject* CreateGameObject(const std::string& name) {
    return CreateGameObject(name, nullptr);
}
// A copy of a tree that belongs to nothing yet; map gets source-to-copy pairs.
std::unique_ptr<GameObject> CloneTree(const GameObject& original, CloneMap& map);
// Keeps a root object (and its subtree) across single scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine

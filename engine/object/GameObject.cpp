/*
 * Maintains the tree of game objects: each parent owns its children and components, and a scene
 * owns the roots. Changes to activity, parent or components end in the engine's RefreshLiveness,
 * which is skipped when no engine exists. The scene is found by climbing to the root, so moving a
 * subtree needs no update below its top. World positions are likewise computed on demand from the
 * chain of local matrices, with nothing cached.
 */
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
    // Children go first, while this object's components still exist. The engine is then told of
    // every component before the first is freed, so it never gets a reference to a dead one.
    children_.clear();
    for (auto& c : components_) {
        if (auto* e = Engine::CurrentOrNull()) e->ComponentGone(*c);
    }
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (auto* e = Engine::CurrentOrNull()) e->RefreshLiveness(*this);
}

// Reads scene_ on the root alone; AddChild clears it on the object it adds.
Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->scene_;
}

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Follows names one level at a time, inactive children included: "Panel/Title" takes the first
// child named Panel, then its first child named Title. It does not go back to try a second Panel,
// and an empty path matches only a child with an empty name.
GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* cur = this;
    std::size_t start = 0;
    while (cur && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name == part) {
                next = ch.get();
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

// Passes ownership to the caller, who destroys the child by dropping the result. Returns null if
// it is not a direct child.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void GameObject::SetParent(GameObject* newParent) {
    // With no new parent, an object that is already a scene root stays where it is.
    if (newParent == parent_ && (newParent || scene_)) return;
    for (GameObject* g = newParent; g; g = g->parent_)
        if (g == this) return;  // would make a cycle
    // Read before detaching, which cuts the link that scene() climbs.
    Scene* homeScene = scene();
    std::unique_ptr<GameObject> self;
    if (parent_) {
        self = parent_->DetachChild(this);
    } else if (scene_) {
        self = scene_->DetachRoot(this);
    }
    // An object with neither parent nor scene has no owner here to take it from, so it is left
    // alone.
    if (!self) return;
    if (newParent) {
        self->parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else if (homeScene) {
        homeScene->AddRoot(std::move(self));
    }
    if (auto* e = Engine::CurrentOrNull()) e->RefreshLiveness(*this);
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    raw->scene_ = nullptr;
    children_.push_back(std::move(child));
    // No refresh is asked for outside a loaded scene, so a subtree can be assembled first.
    if (auto* e = Engine::CurrentOrNull(); e && scene() && scene()->isLoaded()) e->RefreshLiveness(*raw);
    return raw;
}

void GameObject::Reserve(std::size_t children, std::size_t components) {
    children_.reserve(children);
    components_.reserve(components);
}

int GameObject::GetSiblingIndex() const {
    // Roots are ordered by their scene's list. An object with neither parent nor scene is not
    // found in its own children and gets 0.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots() : children_);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

// Does nothing for roots. The index counts places after the object is taken out: in A, B, C,
// moving A to 1 gives B, A, C.
void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    int from = GetSiblingIndex();
    // Moved out before the erase, which would otherwise destroy the object.
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
    // The size is one past the last place once the object is out, and the clamp brings it back: 3
    // becomes 2.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Starts with the root's name, whereas Find expects a path without the name of the object it is
// called on.
std::string GameObject::Path() const {
    std::string p = name;
    for (const GameObject* g = parent_; g; g = g->parent_) p = g->name + "/" + p;
    return p;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.factory) {
        Log::Error("Cannot add component \"" + type.name + "\": it has no factory");
        return nullptr;
    }
    return AddComponent(type.factory());
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before the refresh, since the component's own methods reach the object through this
    // pointer.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (auto* e = Engine::CurrentOrNull()) {
        if (scene() && scene()->isLoaded()) e->RefreshLiveness(*this);
    }
    return raw;
}

Affine2D GameObject::LocalToWorld() const {
    Affine2D m = transform.LocalMatrix();
    // Each ancestor multiplies from the left, nearest first, so a point passes through the
    // object's own matrix first and the root's last.
    for (const GameObject* g = parent_; g; g = g->parent_) m = g->transform.LocalMatrix() * m;
    return m;
}

// Uses the parent's matrix, as localPosition is given in the parent's space. z is passed through
// unchanged here and in SetWorldPosition, so the two agree.
Vector3 GameObject::WorldPosition() const {
    Vector2 p = parent_
                    ? parent_->LocalToWorld().Apply({transform.localPosition.x, transform.localPosition.y})
                    : Vector2{transform.localPosition.x, transform.localPosition.y};
    return {p.x, p.y, transform.localPosition.z};
}

void GameObject::SetWorldPosition(Vector3 world) {
    Vector2 local =
        parent_ ? parent_->LocalToWorld().Inverse().Apply({world.x, world.y}) : Vector2{world.x, world.y};
    transform.localPosition = {local.x, local.y, world.z};
}

Vector2 GameObject::WorldToLocalPoint(Vector2 world) const {
    return LocalToWorld().Inverse().Apply(world);
}

// Only the first component, in the order they were added, whose type has the method receives the
// call.
bool GameObject::SendMessage(const std::string& method, const MethodArg& arg) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (auto* m = c->GetType().FindMethod(method)) {
            m->invoke(*c, arg);
            return true;
        }
    }
    return false;
}

void Destroy(GameObject* object) {
    if (object) Engine::Current().QueueDestroy(object);
}

void Destroy(Component* component) {
    if (component) Engine::Current().QueueDestroy(component);
}

GameObject* CreateGameObject(const std::string& name, GameObject* parent) {
    auto& engine = Engine::Current();
    if (parent) return parent->AddChild(std::make_unique<GameObject>(name));
    // Without a parent the object becomes a root of the active scene, or of the persistent one if
    // none is active.
    Scene* scene = engine.scenes().ActiveScene();
    if (!scene) scene = &engine.scenes().Persistent();
    return scene->CreateRoot(name);
}

// Moves the whole tree the object belongs to, ancestors and siblings included, because scenes own
// only roots. A tree in no scene, or already in the persistent one, is left as it is.
void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    Scene& persistent = Engine::Current().scenes().Persistent();
    Scene* home = root->scene();
    if (!home || home == &persistent) return;
    persistent.AddRoot(home->DetachRoot(root));
}

}  // namespace engine

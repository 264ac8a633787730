/*
 * Owns the open scenes and changes them through a queue of requests. LoadScene and UnloadScene
 * only record what is wanted, and ApplyPending carries it out through Populate and Teardown,
 * whereas LoadNow and CreateEmpty act at once. Requests hold plain pointers into scenes_, so each
 * is checked against that list before use. The persistent scene stays at the front until
 * DestroyAll.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

SceneManager::SceneManager() {
    auto persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    persistent->loaded_ = true;
    persistent->persistent_ = true;
    scenes_.push_back(std::move(persistent));
}

SceneManager::~SceneManager() = default;

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto placeholder = std::make_unique<Scene>(name);
    Scene* raw = placeholder.get();
    scenes_.push_back(std::move(placeholder));
    requests_.push_back({Request::Load, name, mode, raw});
}

void SceneManager::UnloadScene(const std::string& name) {
    for (auto& s : scenes_) {
        // Flagged scenes are passed over, so a second unload of the same name takes the next scene
        // of that name. A scene still waiting for its load can be chosen too; its load comes first
        // in the queue.
        if (s->name_ == name && !s->persistent_ && !s->unloadRequested_) {
            s->unloadRequested_ = true;
            requests_.push_back({Request::Unload, name, LoadSceneMode::Additive, s.get()});
            return;
        }
    }
    Log::Warning("Unload of scene \"" + name + "\", which is not loaded");
}

bool SceneManager::IsLoaded(const std::string& name) const {
    return GetScene(name) != nullptr;
}

Scene* SceneManager::GetScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name_ == name && !s->unloadRequested_ && !s->persistent_) return s.get();
    return nullptr;
}

Scene* SceneManager::ActiveScene() const {
    return active_;
}

std::string SceneManager::ActiveSceneName() const {
    return active_ ? active_->name_ : std::string();
}

void SceneManager::ApplyPending() {
    // The queue is taken out first, so requests made by code running during this pass wait for the
    // next one and do not disturb the loop.
    auto requests = std::move(requests_);
    requests_.clear();
    auto listed = [this](Scene* s) {
        return std::any_of(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == s; });
    };
    for (auto& r : requests) {
        // An earlier request may have removed the scene: after a single load of B and then an
        // unload of A, the load has already torn A down.
        if (!listed(r.scene)) continue;
        if (r.kind == Request::Load) {
            std::string leaving;
            if (r.mode == LoadSceneMode::Single) {
                leaving = ActiveSceneName();
                std::vector<Scene*> old;
                // Scenes not yet loaded are spared, as later requests still point to them. The
                // list is gathered first because Teardown erases from scenes_.
                for (auto& s : scenes_)
                    if (!s->persistent_ && s->loaded_ && s.get() != r.scene) old.push_back(s.get());
                for (Scene* s : old) Teardown(s);
                active_ = r.scene;
            }
            Engine::Current().trace().Add(
                "scene", "load " + r.name + (r.mode == LoadSceneMode::Single ? " single" : " additive"));
            if (r.mode == LoadSceneMode::Single) sceneReplaced_.Raise(leaving, r.name);
            Populate(*r.scene);
        } else {
            Engine::Current().trace().Add("scene", "unload " + r.name);
            Teardown(r.scene);
        }
    }
}

void SceneManager::Populate(Scene& scene) {
    LoadResult result = LoadObjectsFromFile("Scenes/" + scene.name_ + ".json");
    if (!result.fileFound)
        Log::Error("Scene \"" + scene.name_ + "\" not found (Scenes/" + scene.name_ + ".json)");
    // Set even when the file was missing: the scene then counts as loaded and is empty.
    scene.loaded_ = true;
    // All roots join the scene before the first one wakes, so each can find the others. The
    // separate list keeps the walk steady if an Awake changes the scene's own.
    std::vector<GameObject*> roots;
    for (auto& r : result.roots) roots.push_back(scene.AddRoot(std::move(r)));
    // Roots are awoken in file order; a root made by an earlier one's Awake is already live.
    for (GameObject* r : roots) Engine::Current().RefreshLiveness(*r);
}

void SceneManager::Teardown(Scene* scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == scene; });
    if (it == scenes_.end()) return;
    auto owned = std::move(*it);
    // The scene leaves the list before its objects are destroyed, so lookups made meanwhile no
    // longer find it.
    scenes_.erase(it);
    if (active_ == scene) {
        active_ = nullptr;
        for (auto& s : scenes_)
            if (!s->persistent_ && s->loaded_) active_ = s.get();
    }
    auto& engine = Engine::Current();
    // The front is read afresh each time, so the loop copes with roots added or removed during
    // destruction.
    while (!owned->roots_.empty()) {
        auto root = owned->DetachRoot(owned->roots_.front().get());
        engine.DestroyTree(std::move(root));
    }
}

Scene* SceneManager::LoadNow(const std::string& name, LoadSceneMode mode) {
    LoadScene(name, mode);
    Scene* s = requests_.back().scene;
    auto mine = requests_.back();
    requests_.pop_back();
    auto keep = std::move(requests_);
    requests_ = {mine};
    ApplyPending();
    // Requests made before this call keep their place ahead of those its Awake calls made.
    keep.insert(keep.end(), requests_.begin(), requests_.end());
    requests_ = std::move(keep);
    return s;
}

Scene* SceneManager::CreateEmpty(const std::string& name, LoadSceneMode mode) {
    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    raw->loaded_ = true;
    if (mode == LoadSceneMode::Single) {
        std::vector<Scene*> old;
        for (auto& s : scenes_)
            if (!s->persistent_) old.push_back(s.get());
        for (Scene* s : old) Teardown(s);
        active_ = raw;
    } else if (!active_) {
        active_ = raw;
    }
    scenes_.push_back(std::move(scene));
    return raw;
}

// Drops the requests before the scenes they point to, then removes the newest scene first and the
// persistent one last. The list ends empty, so Persistent() must not be called afterwards.
void SceneManager::DestroyAll() {
    requests_.clear();
    while (scenes_.size() > 1) Teardown(scenes_.back().get());
    Teardown(scenes_.front().get());
    active_ = nullptr;
}

}  // namespace engine

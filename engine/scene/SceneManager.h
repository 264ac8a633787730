#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// The open scenes. Loads and unloads are requests applied at the end of the frame, in the order
// they were made; a requested scene is listed at once, without objects, until it is loaded.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(const std::string& name);
    // True when a scene of that name is loaded or its load is pending.
    bool IsLoaded(const std::string& name) const;
    Scene* GetScene(const std::string& name) const;
    // The scene loaded last in single mode (the first scene counts as such).
    Scene* ActiveScene() const;
    std::string ActiveSceneName() const;
    Scene& Persistent() { return *scenes_.front(); }
    // The persistent scene first, then the others in load order.
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    // Loads at once (boot, tests): no deferral.
    Scene* LoadNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Builds an empty scene at once (tests).
    Scene* CreateEmpty(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
    bool HasPending() const { return !requests_.empty(); }
    // Raised when a single load has removed the scenes before it and before the new one is built,
    // with the name of the active scene that left (empty when none) and of the one arriving.
    // What survives scene loads clears here what belonged to the scene that left.
    Event<const std::string&, const std::string&>& SceneReplaced() { return sceneReplaced_; }

    // Engine side: applies the pending requests in order.
    void ApplyPending();
    void DestroyAll();

private:
    struct Request {
        enum Kind { Load, Unload } kind;
        std::string name;
        LoadSceneMode mode;
        Scene* scene;  // the placeholder of a load, the target of an unload
    };
    void Populate(Scene& scene);
    void Teardown(Scene* scene);
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Request> requests_;
    Scene* active_ = nullptr;
    Event<const std::string&, const std::string&> sceneReplaced_;
};

}  // namespace engine

/*
 * Forwards each call to the current engine's scene manager, keeping no record of its own and
 * passing names on unchecked. Load and LoadSingle differ only in the mode they ask for.
 */
#include "shell/common/LoadSceneHelper.h"

#include "engine/Engine.h"

using engine::Engine;
using engine::LoadSceneMode;

void LoadSceneHelper::Load(const std::string& sceneName) {
    Engine::Current().scenes().LoadScene(sceneName, LoadSceneMode::Additive);
}

void LoadSceneHelper::LoadSingle(const std::string& sceneName) {
    Engine::Current().scenes().LoadScene(sceneName, LoadSceneMode::Single);
}

void LoadSceneHelper::UnLoad(const std::string& sceneName) {
    Engine::Current().scenes().UnloadScene(sceneName);
}

bool LoadSceneHelper::IsLoadedScene(const std::string& sceneName) {
    return Engine::Current().scenes().IsLoaded(sceneName);
}

/*
 * Reads template files on first use and keeps each result by path in a cache held by the engine,
 * which owns the objects; callers get a plain pointer.
 */
#include "engine/scene/Templates.h"

#include <map>
#include <memory>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

namespace {
struct TemplateCache {
    std::map<std::string, std::unique_ptr<GameObject>> loaded;
};
}  // namespace

const GameObject* LoadTemplate(const std::string& resourcePath) {
    auto& cache = Engine::Current().Global<TemplateCache>();
    auto it = cache.loaded.find(resourcePath);
    if (it != cache.loaded.end()) return it->second.get();
    LoadResult result = LoadObjectsFromFile(resourcePath + ".json");
    std::unique_ptr<GameObject> root;
    if (!result.fileFound) {
        Log::Error("Template \"" + resourcePath + "\" not found");
    } else if (result.roots.empty()) {
        Log::Error("Template \"" + resourcePath + "\" holds no object");
    } else {
        root = std::move(result.roots.front());
    }
    auto* raw = root.get();
    // A failure is stored as null too, so a missing template is read and logged once, and later
    // calls return null from the cache.
    cache.loaded[resourcePath] = std::move(root);
    return raw;
}

}  // namespace engine

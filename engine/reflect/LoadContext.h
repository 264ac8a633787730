#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class GameObject;
class JsonPath;

// What a field loader needs while a scene or template file is read.
struct LoadContext {
    std::string file;
    GameObject* self = nullptr;  // the object whose component is being read
    // Resolves "A/B/C" from the roots of the file being read; none when nothing is there.
    std::function<GameObject*(const std::string&)> resolve;
    // Work that needs every object of the file to exist (references), run in order after the build.
    std::vector<std::function<void()>> deferred;
    int errors = 0;

    // Logs "FILE: JSONPATH: WHAT" as an error.
    void Error(const std::string& jsonPath, const std::string& what);
    void Error(const JsonPath& jsonPath, const std::string& what);
};

// Source to copy, filled while an object tree is cloned; references into the source tree are
// pointed at the copy.
struct CloneMap {
    std::unordered_map<const Object*, Object*> map;
    template <class T>
    T* Remap(T* p) const {
        if (!p) return nullptr;
        auto it = map.find(static_cast<const Object*>(p));
        return it == map.end() ? p : static_cast<T*>(it->second);
    }
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/object/GameObject.h"

namespace engine {

// A template ("prefab") read from "<path>.json" under the assets, once per engine. Templates belong to
// no scene and run no lifecycle; Instantiate makes live copies. None (and a logged error) when absent.
const GameObject* LoadTemplate(const std::string& resourcePath);

}  // namespace engine

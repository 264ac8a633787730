#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"

namespace engine {

// Synchronous loads by path under the asset folder, the ending chosen by the kind of asset.
// Anything absent answers none and is logged once per path. Templates ("Prefabs/...") load
// through LoadTemplate.
class Resources {
public:
    // "Data/Stage" reads assets/Data/Stage.json, else assets/Data/Stage.txt.
    static std::optional<std::string> LoadText(const std::string& path);
    // LoadText, parsed; a file that does not parse is a logged error (file and reason) and none.
    static std::optional<nlohmann::json> LoadJson(const std::string& path);
    // "Sprite/ItemImage/item_3": a picture or placeholder of the sprite catalogue.
    static Sprite LoadSprite(const std::string& path);
    // "Sounds/SE/door_gacha": a sound or silent placeholder of the sound catalogue.
    static AudioClip LoadAudioClip(const std::string& path);
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A picture by asset address. The material is "" (normal) or "grey".
class Image : public Graphic {
    ENGINE_COMPONENT(Image)
public:
    std::string sprite;
    std::string material;
};

}  // namespace engine

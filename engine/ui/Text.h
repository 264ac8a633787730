#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A UTF-8 text; "\n" breaks lines.
class Text : public Graphic {
    ENGINE_COMPONENT(Text)
public:
    std::string text;
    int fontSize = 32;
    // "left", "center" or "right".
    std::string alignment = "center";
};

}  // namespace engine

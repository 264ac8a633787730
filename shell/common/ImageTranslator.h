#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

// Replaces its object's picture with the localised one, `translator_name` plus the language's
// suffix, when the scene starts.
class ImageTranslator : public engine::Component {
    ENGINE_COMPONENT(ImageTranslator)
public:
    std::string translator_name;
    void Start() override;
};

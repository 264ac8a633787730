#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

// Sets its object's text to the message of `languageCode` when the scene starts.
class LanguageTranslator : public engine::Component {
    ENGINE_COMPONENT(LanguageTranslator)
public:
    std::string languageCode;
    void Start() override;
};

#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

// Puts a copy of a template into the open scene when its object is created, so that one template
// (the music manager, the HUD) serves the title scene and anything that makes one on demand. The
// copy is created and awoken right away, in the scene file's order, as a root of the active scene.
class TemplateInstance : public engine::Component {
    ENGINE_COMPONENT(TemplateInstance)
public:
    std::string templatePath;

    void Awake() override;
};

#pragma once

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// Something drawn on a canvas with a colour: pictures and texts. Alpha tweens act on one graphic only.
class Graphic : public Component {
    ENGINE_COMPONENT(Graphic)
public:
    UiRole GetUiRole() const final { return UiRole::Graphic; }
    Color color;
    // Whether a pointer over this graphic can hit it.
    bool raycastTarget = true;
};

}  // namespace engine

#pragma once

#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

// Called by an animation at the frame where its object turns away: the object hides.
class Filp : public engine::Component {
    ENGINE_COMPONENT(Filp)
public:
    void Flip();
};

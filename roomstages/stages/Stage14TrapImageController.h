#pragma once

#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

// On the stump trap's picture: laying the trap locks the input; the picture's own animation
// releases it when it ends.
class Stage14TrapImageController : public engine::Component {
    ENGINE_COMPONENT(Stage14TrapImageController)
public:
    void OnEnable() override;
};

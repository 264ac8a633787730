#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

// The ending animation's last event shows the end button and the completion line.
class EndingAnimation : public engine::Component {
    ENGINE_COMPONENT(EndingAnimation)
public:
    engine::Ref<engine::GameObject> endButton;
    engine::Ref<engine::GameObject> completeText;

    void ShowEndButton();
};

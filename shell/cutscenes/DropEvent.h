#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

// Called by an animation at the frame where the brother drops in.
class DropEvent : public engine::Component {
    ENGINE_COMPONENT(DropEvent)
public:
    engine::Ref<engine::GameObject> Brother;

    void OnShowObj();
};

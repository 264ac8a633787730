#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

// Called by the room-stage top menu's intro animation when it ends. The top menu's controller lives
// above the shell, so it is reached through its object and called by name.
class FirstLoad : public engine::Component {
    ENGINE_COMPONENT(FirstLoad)
public:
    // The object that holds the top menu's TopSceneController.
    engine::Ref<engine::GameObject> sceneController;

    void EndAnimation();
};

#pragma once

#include "engine/object/Ref.h"
#include "roomstages/stages/KeyChainItemDropController.h"
#include "roomstages/stages/Stage24PrefabController.h"

// A lock, the onion or the door of template 24 (scene id 89).
class Stage20ItemDropController : public KeyChainItemDropController {
    ENGINE_COMPONENT(Stage20ItemDropController)
public:
    engine::Ref<Stage24PrefabController> stage20PrefabController;

protected:
    KeyChainTemplate* Template() const override { return stage20PrefabController.Get(); }
};

#pragma once

#include "engine/object/Ref.h"
#include "roomstages/stages/KeyChainItemDropController.h"
#include "roomstages/stages/Stage21PrefabController.h"

// A lock, the onion or the door of template 21 (scene id 80).
class Stage21ItemDropController : public KeyChainItemDropController {
    ENGINE_COMPONENT(Stage21ItemDropController)
public:
    engine::Ref<Stage21PrefabController> stage20PrefabController;

protected:
    KeyChainTemplate* Template() const override { return stage20PrefabController.Get(); }
};

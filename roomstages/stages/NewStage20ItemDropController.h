#pragma once

#include "engine/object/Ref.h"
#include "roomstages/stages/KeyChainItemDropController.h"
#include "roomstages/stages/Stage20PrefabController.h"

// A lock, the onion or the door of template 20 (scene id 79); it writes each listed item it takes
// to the info log.
class NewStage20ItemDropController : public KeyChainItemDropController {
    ENGINE_COMPONENT(NewStage20ItemDropController)
public:
    engine::Ref<Stage20PrefabController> stage20PrefabController;

protected:
    void DropItem(int itemId) override;
    KeyChainTemplate* Template() const override { return stage20PrefabController.Get(); }
};

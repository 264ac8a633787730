#pragma once

#include "engine/object/Ref.h"
#include "roomstages/framework/TemplateItemDropController.h"
#include "roomstages/stages/Stage18PrefabController.h"

// A target of template 18 (the food box, the eating cat): starts the sequence of the item dropped
// there on itself.
class Stage18ItemDropController : public TemplateItemDropController {
    ENGINE_COMPONENT(Stage18ItemDropController)
public:
    engine::Ref<Stage18PrefabController> stage18PrefabController;

protected:
    void DropItem(int itemId) override;
};

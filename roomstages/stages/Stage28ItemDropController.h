#pragma once

#include "engine/object/Ref.h"
#include "roomstages/stages/Stage16ItemDropController.h"
#include "roomstages/stages/Stage28PrefabController.h"

// Template 28's target before the door: the same as template 16's, bound to template 28's script.
class Stage28ItemDropController : public Stage16ItemDropController {
    ENGINE_COMPONENT(Stage28ItemDropController)
public:
    // Named as its type, as the template data names it.
    engine::Ref<::Stage28PrefabController> Stage28PrefabController;

protected:
    Stage16PrefabController* Template() const override { return Stage28PrefabController.Get(); }
};

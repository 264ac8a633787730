#pragma once

#include "engine/object/Ref.h"
#include "roomstages/stages/Stage19ItemDropController.h"
#include "roomstages/stages/Stage29PrefabController.h"

// Template 29's targets: the same as template 19's, bound to template 29's script.
class Stage29ItemDropController : public Stage19ItemDropController {
    ENGINE_COMPONENT(Stage29ItemDropController)
public:
    engine::Ref<Stage29PrefabController> stage29PrefabController;

protected:
    Stage19PrefabController* Template() const override { return stage29PrefabController.Get(); }
};

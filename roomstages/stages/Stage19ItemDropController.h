#pragma once

#include "engine/object/Ref.h"
#include "roomstages/framework/TemplateItemDropController.h"
#include "roomstages/stages/Stage19PrefabController.h"

// A target of template 19 (the framed picture, the dresser's mirror, the marked place): starts the
// sequence of the item dropped there on itself.
class Stage19ItemDropController : public TemplateItemDropController {
    ENGINE_COMPONENT(Stage19ItemDropController)
public:
    engine::Ref<Stage19PrefabController> stage19PrefabController;

protected:
    void DropItem(int itemId) override;
    // The template script the drops go to; template 29's targets name their own.
    virtual Stage19PrefabController* Template() const { return stage19PrefabController.Get(); }
};

#pragma once

#include "engine/object/Ref.h"
#include "roomstages/framework/TemplateItemDropController.h"
#include "roomstages/stages/Stage16PrefabController.h"

// Before the door of template 16: shows the sun or the cloud dropped there.
class Stage16ItemDropController : public TemplateItemDropController {
    ENGINE_COMPONENT(Stage16ItemDropController)
public:
    engine::Ref<Stage16PrefabController> stage16PrefabController;

protected:
    void DropItem(int itemId) override;
    // The template script the drops go to; template 28's target names its own.
    virtual Stage16PrefabController* Template() const { return stage16PrefabController.Get(); }
};

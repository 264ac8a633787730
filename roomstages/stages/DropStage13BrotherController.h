#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/framework/StagePrefabController.h"

// The brother of the trap templates as a drop target: the bat (item 68) makes him angry and ends
// the stage, an orange (item 5) calms him for good; any other listed item is simply taken.
class DropStage13BrotherController : public DropController {
    ENGINE_COMPONENT(DropStage13BrotherController)
public:
    static constexpr int angryItemId = 68;
    static constexpr int orangeItemId = 5;

    engine::Ref<StagePrefabController> stagePrefabController;
    engine::Ref<engine::GameObject> brotherOrange;
    engine::Ref<engine::GameObject> moneyAngry;

    void OnDrop(engine::PointerEventData& eventData) override;

private:
    engine::Routine playAngry();
};

#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "roomstages/framework/BaseBehaviour.h"
#include "roomstages/framework/ItemDropTarget.h"
#include "roomstages/stages/Stage11PrefabController.h"

// The bowl of the konnyaku room: takes a listed item, uses its icon up and hands it to the stage
// script by id. Takes no input lock of its own.
class Stage11ItemDropController : public BaseBehaviour,
                                  public ItemDropTarget,
                                  public engine::DropHandler,
                                  public engine::PointerEnterHandler,
                                  public engine::PointerExitHandler {
    ENGINE_COMPONENT(Stage11ItemDropController)
public:
    static constexpr int catFoodItemId = 55;
    static constexpr int dogFoodItemId = 93;

    std::vector<int> dropItemIds;
    engine::Ref<Stage11PrefabController> stage11PrefabController;

    void Init() override;
    void OnDrop(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    bool AcceptsItem(int itemId) const override;

protected:
    // Only template 25's bowl does something with dog food.
    virtual bool TakesDogFood() const { return false; }
};

// Template 25's bowl, which also lets the dog out.
class Stage25ItemDropController : public Stage11ItemDropController {
    ENGINE_COMPONENT(Stage25ItemDropController)

protected:
    bool TakesDogFood() const override { return true; }
};

#pragma once

#include "engine/object/Ref.h"
#include "roomstages/framework/DropController.h"

class Stage08PrefabController;

// Cinderella: the trumpet is taken as any drop target takes it, then the prince comes to her.
class DropStage08CinderellaController : public DropController {
    ENGINE_COMPONENT(DropStage08CinderellaController)
public:
    engine::Ref<Stage08PrefabController> stage08PrefabController;

    void OnDrop(engine::PointerEventData& eventData) override;
};

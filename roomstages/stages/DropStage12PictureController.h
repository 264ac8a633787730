#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/stages/Stage12PrefabController.h"

// A picture frame of the endless rooms: it takes any of the pictures; its right one counts
// towards the five that bring the wrench, a wrong one brings the crow down on the boy.
class DropStage12PictureController : public DropController {
    ENGINE_COMPONENT(DropStage12PictureController)
public:
    engine::Ref<Stage12PrefabController> stage12PrefabController;
    int successItemId = 0;
    engine::Ref<engine::Animator> crowAnimator;
    engine::Ref<engine::GameObject> perchCrowGameObject;
    engine::Ref<engine::GameObject> veruSquatGameObject;
    engine::Ref<engine::GameObject> colliderGameObject;
    engine::Ref<engine::GameObject> wrenchGameObject;

    void OnDrop(engine::PointerEventData& eventData) override;

private:
    engine::Routine ShowAnimation();
};

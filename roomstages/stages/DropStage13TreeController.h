#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/DropController.h"

// The tree of the trap templates: the first item thrown at it shakes out a bat, the second
// brings down the rival hiding in it (its "Zamoko" state ends the stage); later ones are lost.
class DropStage13TreeController : public DropController {
    ENGINE_COMPONENT(DropStage13TreeController)
public:
    int showAnimationNum = 1;
    engine::Ref<engine::GameObject> batGameObject;

    void OnDrop(engine::PointerEventData& eventData) override;

private:
    engine::Routine PlayTree();
};

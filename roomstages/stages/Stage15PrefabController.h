#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/StagePrefabController.h"

// Template 15: oranges from the basket (the last one sets the rival at the table off), and two
// boards before the door whose marks decide where the rival jumps: back cross and front circle
// win, back circle and front cross lose him the boy, anything else is a plain catch.
class Stage15PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage15PrefabController)
public:
    static constexpr int mikanItemId = 5;

    std::vector<engine::Ref<engine::GameObject>> mikanGameObjects;
    engine::Ref<engine::Animator> zamokoTableImageAnimator;
    engine::Ref<engine::GameObject> boardSuccess;
    engine::Ref<engine::GameObject> boardFailure;
    engine::Ref<engine::GameObject> zamokoWrapGameObject;
    engine::Ref<engine::GameObject> backCircle;
    engine::Ref<engine::GameObject> backCross;
    engine::Ref<engine::GameObject> frontCircle;
    engine::Ref<engine::GameObject> frontCross;

    void OnClickLeftBacket();
    void OnClickDoorBad();
    void ActiveZamokoSuccessBoard(bool isActive);

private:
    engine::Routine playZamokoTableAnimator();
    engine::Routine boradResult(bool isSuccess);
    engine::Routine SuccessEnd();
    // The template's own caught ending: the rival's copy and the caught picture are removed.
    engine::Routine BadEndForDoor();
};

#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/framework/StagePrefabController.h"

// The little brother at the door: given the fire extinguisher he sprays the rival and the boy
// slips out; given the cracker he startles the rival, who takes the boy away. Also serves
// template 23 (Stage23PrefabController), which differs only in its template data.
class Stage05PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage05PrefabController)
public:
    engine::Ref<DropController> dropController;  // the brother's drop target; the door does not read it
    engine::Ref<engine::GameObject> brotherCrackerGameobject;
    engine::Ref<engine::GameObject> brotherFireExtinguisherGameobject;
    engine::Ref<engine::GameObject> zamokoWrapGameObject;

    void OnClickDoorButtonForCracker();
    bool isBrotherStatusSuccess() const;

private:
    engine::Routine StageFinishForCracker(bool isSuccess);
};

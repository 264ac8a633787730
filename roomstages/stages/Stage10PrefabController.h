#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/StagePrefabController.h"

// The caltrop room: caltrops laid in the trap zone before the door hurt the rival, and the boy gets
// away only in the boots (item 24); barefoot, or in the straw sandals (item 48), he steps on them
// too. Serves template 22 as well, whose combineItemIds make the glue (item 40) laid in their place.
class Stage10PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage10PrefabController)
public:
    static constexpr int bootsItemId = 24;
    static constexpr int warajiItemId = 48;
    static constexpr int combinedItemId = 40;

    engine::Ref<engine::GameObject> veruMakibishiGameObject;
    engine::Ref<engine::GameObject> veruMakibishiAndWarajiGameObject;
    engine::Ref<engine::GameObject> veruBootsGameObject;
    engine::Ref<engine::GameObject> zamokoParentGamewObject;
    bool isWarajiBad = false;

    void OnClickDoorButtonForMakibishi();

protected:
    // Only template 22 lists items to combine.
    void CallbackCombineItems() override;

private:
    bool isSuccessForMakibishi();
    engine::Routine StageFinishForMakibishi(bool isSuccess);
};

// Template 22: the same room, with the glue made from two items.
class Stage22PrefabController : public Stage10PrefabController {
    ENGINE_COMPONENT(Stage22PrefabController)
};

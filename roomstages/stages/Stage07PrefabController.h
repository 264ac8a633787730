#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/framework/StagePrefabController.h"

// The boy hides in the pond, breathing through the fish cake the window cat brings. The conch
// in its place sounds and gives him away; so does floating on the pond with nothing in hand.
class Stage07PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage07PrefabController)
public:
    engine::Ref<DropController> dropController;  // the pond; the door reads the fish cake instead
    engine::Ref<engine::GameObject> veruWaterInImageGameObject;
    engine::Ref<engine::GameObject> veruFloatGameObject;
    engine::Ref<engine::GameObject> fishCakeGameObject;
    engine::Ref<engine::GameObject> horagaiGameObject;
    engine::Ref<engine::GameObject> zamokoWrapGameObject;
    engine::Ref<engine::GameObject> catAndFishCake;
    engine::Ref<engine::Animator> catMoveAnimator;
    bool isCatchFishCake = false;
    bool isFloatVeru = false;

    void OnClickPond();
    void OnClickRightWindow();
    void OnclickDoorButton() override;
    // The fish cake's own flag: it is drawn inside the boy's picture under water.
    bool IsStageClear() override;

private:
    engine::Routine showWindowCat();
    engine::Routine StageFinishForPond(bool isSuccess);
    // The rival sits down by the pond, finds the boy and takes him away.
    engine::Routine SitDownAndTakeAway(engine::Ref<ZamokoPrefabController> zamoko,
                                       engine::Ref<engine::GameObject> boyInPond, bool stopSounds);
};

#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/framework/StagePrefabController.h"

// The stone light: a light from the window turns whoever it hits to stone. The boy is safe only
// holding the mirror while the gentleman wears his silk hat; the mirror set before the door turns
// the rival to stone instead. The floor calls OnClickLeftButton: here that name is the floor's.
class Stage17PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage17PrefabController)
public:
    static constexpr int mirrorItemId = 63;

    engine::Ref<DropController> dropController;
    engine::Ref<engine::Animator> zamokoStone;
    engine::Ref<engine::Animator> floorAnimator;
    engine::Ref<engine::GameObject> floorChocorate;
    engine::Ref<engine::Animator> lightAnimator;
    engine::Ref<engine::GameObject> veruStanding;
    engine::Ref<engine::GameObject> veruStone;
    engine::Ref<engine::GameObject> veruMirror;
    engine::Ref<engine::GameObject> veruMirrorStone;
    engine::Ref<engine::GameObject> gentlemanSilkHat;
    engine::Ref<engine::GameObject> zamokoWrapGameObject;
    bool isWindowClicked = false;

    void OnClickDoor();
    // No lock of its own: on its way from the door the lock is already held.
    void OnClickDoorBad();
    void OnClickWindow();
    void OnClickLeftButton();

private:
    engine::Routine StageFinishForStone(bool isSuccess);
    engine::Routine BadEnd();
    engine::Routine playLightAnimation();
    // The mirror's icon still exists in either bar; a used-up mirror no longer counts.
    bool hasMirror() const;
};

#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/framework/StagePrefabController.h"
#include "roomstages/stages/KeyChainTemplate.h"

// The key-chain room of scene id 79: the keys open the chest, the kitchen unit, the refrigerator and
// the robot one after another; the shovel from the kitchen digs a hole before the door, into which
// the rival falls while the boy gets away. The rival peeking in at the window ends the stage, and the
// heart key opens the door straight to the set's ending.
class Stage20PrefabController : public StagePrefabController, public KeyChainTemplate {
    ENGINE_COMPONENT(Stage20PrefabController)
public:
    engine::Ref<DropController> dropController;
    engine::Ref<engine::GameObject> zamokoFallGameObject;
    engine::Ref<engine::GameObject> fallUnderGameObject;
    engine::Ref<engine::Animator> zamokoLookinAnimator;
    engine::Ref<engine::GameObject> zamokoWrapGameObject;
    engine::Ref<engine::GameObject> robot;
    engine::Ref<engine::GameObject> robotOpen;
    engine::Ref<engine::GameObject> refrigeratorCloseImage;
    engine::Ref<engine::GameObject> refrigeratorOpenImage;
    engine::Ref<engine::GameObject> chestTopDoorOpen;
    engine::Ref<engine::GameObject> chestTopDoorClose;
    engine::Ref<engine::GameObject> kitchenCloseImage;
    engine::Ref<engine::GameObject> kitchenOpenImage;

    Stage20PrefabController() : KeyChainTemplate(static_cast<StagePrefabController&>(*this)) {}

    void OnClickDoorButtonForDig();
    void OnClickWindowZamoko();

    void OpenKey(int keyNum) override;

protected:
    void UseKey(int keyNum) override;

private:
    engine::Routine StageFinishForDig(bool isSuccess);
    engine::Routine AnimatorPlayZamokoLookin();
};

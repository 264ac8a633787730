#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/framework/StagePrefabController.h"
#include "roomstages/framework/WindowController.h"

// A magician behind the sliding window punishes the boy unless he wears the pendant; then he
// hands over his magic stick, which laid in the magic circle before the door shrinks the rival.
class Stage06PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage06PrefabController)
public:
    static constexpr int pendantItemId = 22;

    engine::Ref<DropController> dropController;
    engine::Ref<engine::GameObject> rightWindowGameObject;  // template data
    engine::Ref<engine::Animator> magicEffectLeftRoomAnimator;
    engine::Ref<engine::GameObject> windowMagicion;
    engine::Ref<engine::GameObject> magicEffectCenterRoomGameObject;
    engine::Ref<engine::GameObject> veruSquat;
    engine::Ref<engine::Animator> veruPendant;
    engine::Ref<WindowController> windowController;
    engine::Ref<engine::GameObject> zamokoWrapGameObject;
    engine::Ref<engine::Image> windowImage;
    bool isOneClickWindow = false;

    void OnClickRightWindow();
    void OnClickWindowMagician(int itemId);
    void OnClickDoorButtonForMagician();

private:
    void HideMagician();
    bool HoldsPendant() const;
    engine::Routine OpenWindow();
    engine::Routine ShowWindowMagician();
    engine::Routine StageFinishForMagician(bool isSuccess);
};

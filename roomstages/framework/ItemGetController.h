#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/BaseBehaviour.h"

class ItemGetHost;

// The pick-up variants that templates put on their buttons: a plain or a conditional pick-up, a
// pick-up that first checks the bar is not full, a tap that ends the stage, and items offered when
// the object is shown or hidden. The dialogs belong to the scene controller.
class ItemGetController : public BaseBehaviour {
    ENGINE_COMPONENT(ItemGetController)
public:
    engine::Ref<engine::Animator> badAnimator;
    int conditionalItemId = 0;
    int activeGetItemId = 0;
    int disableGetItemId = 0;
    engine::Ref<engine::GameObject> stagePrefabController;  // the template's object; nothing reads it
    // The scene controller's component, found by Init.
    engine::Ref<engine::Component> stageSceneController;

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // With conditionalItemId set, the item is given only while that item is held; else the game ends.
    void OnClickGetConditionally(int itemId);
    void OnClickGameOver();
    void OnClickItemGetCheckItemMax(int itemId);

private:
    ItemGetHost* Host() const;
    engine::Routine GameOver();
};

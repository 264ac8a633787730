#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "roomstages/stages/Stage16PrefabController.h"

// Template 16 unchanged, with the moving floor of template 17 that uncovers a chocolate. The floor
// calls OnClickLeftButton: here that name is the floor's, not the room arrow's.
class Stage28PrefabController : public Stage16PrefabController {
    ENGINE_COMPONENT(Stage28PrefabController)
public:
    engine::Ref<engine::Animator> floorAnimator;
    engine::Ref<engine::GameObject> floorChocorate;

    void OnClickLeftButton();
};

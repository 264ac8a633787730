#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/stages/Stage19PrefabController.h"

// Template 19 with a second boy at the dresser: the marker used on him hangs the frame at once, and
// sets no make-up flag, so the drawn-on ending is out of reach. The screwdriver takes down the
// frame's holder with it.
class Stage29PrefabController : public Stage19PrefabController {
    ENGINE_COMPONENT(Stage29PrefabController)
public:
    engine::Ref<engine::Animator> dresserVeru2;

    engine::Routine OnDropMagicToMirrorGizmos();
    engine::Routine OnDropMarker() override { return OnDropMagicToMirrorGizmos(); }

protected:
    engine::GameObject* FrameOnWall() const override;
};

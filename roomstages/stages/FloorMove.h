#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

// The floor that slides aside and uncovers a chocolate (templates 17 and 28). It can be moved
// again; each time the chocolate shows.
engine::Routine FloorMove(engine::Ref<engine::Animator> floorAnimator,
                          engine::Ref<engine::GameObject> floorChocorate);

#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

enum class AnimarionDirection : int { RightTop = 0, RightBottom = 1, LeftBottom = 2, LeftTop = 3 };

// The tutorial's pointing hand: plays the state named after the way it points.
class CursorAnimationController : public engine::Component {
    ENGINE_COMPONENT(CursorAnimationController)
public:
    int direction = 0;  // an AnimarionDirection
    engine::Ref<engine::Animator> cursorAnimator;

    void Start() override;
};

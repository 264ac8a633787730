/*
 * Picks an animator state by using direction as an index into a list of names, once at start, so a
 * later change of direction has no effect.
 */
#include "roomstages/framework/CursorAnimationController.h"

#include "engine/reflect/ClassBuilder.h"

void CursorAnimationController::Describe(engine::ClassBuilder<CursorAnimationController>& c) {
    c.Field("direction", &CursorAnimationController::direction)
        .Field("cursorAnimator", &CursorAnimationController::cursorAnimator);
}
ENGINE_REGISTER(CursorAnimationController, void, "CursorAnimationController")

void CursorAnimationController::Start() {
    // The order must match AnimarionDirection: 2 plays "LeftBottom". Values such as -1 or 4 play
    // nothing.
    static constexpr const char* names[] = {"RightTop", "RightBottom", "LeftBottom", "LeftTop"};
    if (!cursorAnimator || direction < 0 || direction > 3) return;
    cursorAnimator->Play(names[direction]);
}

/*
 * Plays the floor's slide behind the input lock, then shows the chocolate.
 */
#include "roomstages/stages/FloorMove.h"

#include "roomstages/framework/NoTouchColliderManager.h"
#include "roomstages/stages/TemplateProps.h"
#include "shell/common/ShowHide.h"

engine::Routine FloorMove(engine::Ref<engine::Animator> floorAnimator,
                          engine::Ref<engine::GameObject> floorChocorate) {
    auto* lock = NoTouchColliderManager::Instance();
    if (lock) lock->Show(true);
    TemplateProps::Play(floorAnimator, "Move");
    co_await engine::Wait(0.5f);
    SetShown(floorChocorate, true);
    // The manager is looked up again because the one found before the half-second wait may be gone
    // by now.
    lock = NoTouchColliderManager::Instance();
    if (lock) lock->Show(false);
}

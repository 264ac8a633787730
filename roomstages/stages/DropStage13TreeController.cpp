/*
 * Steps a tree through its reactions, one per listed item dropped on it. showAnimationNum holds
 * the number of the next reaction and is the only state kept between drops; the base OnDrop is not
 * called, so the icon is destroyed here.
 */
#include "roomstages/stages/DropStage13TreeController.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/PointerEventData.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "shell/common/ShowHide.h"

void DropStage13TreeController::Describe(engine::ClassBuilder<DropStage13TreeController>& c) {
    c.Field("showAnimationNum", &DropStage13TreeController::showAnimationNum)
        .Field("batGameObject", &DropStage13TreeController::batGameObject);
}
ENGINE_REGISTER(DropStage13TreeController, DropController, "DropStage13TreeController")

void DropStage13TreeController::OnDrop(engine::PointerEventData& eventData) {
    InputLock(true);
    engine::Log::Info("OnDrop");
    ItemPrefabController* icon = ListedIcon(eventData);
    if (!icon) return;
    tmpPointerDragData = &icon->gameObject();
    engine::Destroy(&icon->gameObject());
    if (showAnimationNum == 1) {
        StartCoroutine(PlayTree());
    } else if (showAnimationNum == 2) {
        // The lock stays on: the state's own end event finishes the stage.
        if (animator) animator->Play("Zamoko");
    } else {
        InputLock(false);
    }
    // Counts after the choice above: starting from 1, the first drop plays "Tree" and leaves 2,
    // the second plays "Zamoko" and leaves 3, and from then on drops only lift the lock.
    ++showAnimationNum;
}

engine::Routine DropStage13TreeController::PlayTree() {
    if (animator) animator->Play("Tree");
    co_await engine::Wait(2);
    SetShown(batGameObject, true);
    InputLock(false);
}

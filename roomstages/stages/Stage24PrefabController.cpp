/*
 * Drives a key-chain room in which each key changes a different part of the scene. UseKey is the
 * centre: keys 2 to 4 open furniture, key 5 moves the robot, key 6 runs a timed window and cat
 * scene, and key 7 opens the safe. Clicks enter separately, the robot's after a check of the item
 * bar and the door's by way of the key lock. The key count and the lock handling are inherited
 * from the key chain.
 */
#include "roomstages/stages/Stage24PrefabController.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/WindowController.h"
#include "roomstages/stages/TemplateProps.h"
#include "shell/common/ShowHide.h"

using TemplateProps::Sound;

void Stage24PrefabController::Describe(engine::ClassBuilder<Stage24PrefabController>& c) {
    c.Field("zamokoWrapGameObject", &Stage24PrefabController::zamokoWrapGameObject)
        .Field("onionGameObject", &Stage24PrefabController::onionGameObject)
        .Field("onionCutGameObject", &Stage24PrefabController::onionCutGameObject)
        .Field("onionKey", &Stage24PrefabController::onionKey)
        .Field("windowRightOpenImage", &Stage24PrefabController::windowRightOpenImage)
        .Field("windowRightOpenImage2", &Stage24PrefabController::windowRightOpenImage2)
        .Field("catKeyImage", &Stage24PrefabController::catKeyImage)
        .Field("catImage", &Stage24PrefabController::catImage)
        .Field("safeboxClose", &Stage24PrefabController::safeboxClose)
        .Field("safeboxOpen", &Stage24PrefabController::safeboxOpen)
        .Field("robot", &Stage24PrefabController::robot)
        .Field("robotOpen", &Stage24PrefabController::robotOpen)
        .Field("kitchenCloseImage", &Stage24PrefabController::kitchenCloseImage)
        .Field("kitchenOpenImage", &Stage24PrefabController::kitchenOpenImage)
        .Field("refrigeratorCloseImage", &Stage24PrefabController::refrigeratorCloseImage)
        .Field("refrigeratorOpenImage", &Stage24PrefabController::refrigeratorOpenImage)
        .Field("chestTopDoorOpen", &Stage24PrefabController::chestTopDoorOpen)
        .Field("chestTopDoorClose", &Stage24PrefabController::chestTopDoorClose)
        .Field("openKeyCount", &Stage24PrefabController::openKeyCount)
        .Method("GetKey", &Stage24PrefabController::GetKey)
        .Method("ShowKeyLock", &Stage24PrefabController::ShowKeyLock)
        .Method("OnClickRobot", &Stage24PrefabController::OnClickRobot)
        .Method("OnClickDoor", &Stage24PrefabController::OnClickDoor);
}
ENGINE_REGISTER(Stage24PrefabController, StagePrefabController, "Stage24PrefabController")

// ---- handlers ----

void Stage24PrefabController::OnClickRobot() {
    engine::GameObject* bar = stageSceneController ? stageSceneController->ItemList.Get() : nullptr;
    // With three items in the bar the robot still moves; with four or more the dialog appears and
    // nothing else changes. Without a scene controller or bar there is nothing to count, and the
    // robot moves as well.
    if (bar && bar->childCount() >= 4) {
        stageSceneController->ShowItemFullDialog();
        return;
    }
    StartCoroutine(moveRobot(robot, robotOpen));
}

void Stage24PrefabController::OnClickDoor() {
    // The door has no sequence here: a click neither locks input nor opens it, but hands over to
    // the inherited key lock.
    ShowKeyLock();
}

// ---- drops ----

void Stage24PrefabController::ShowOnion() {
    KeyChainTemplate::ShowOnion();
    // Follows the shared step, passing this room's own whole and cut onion.
    CutOnion(onionGameObject, onionCutGameObject);
}

// The order of the furniture is this room's own: kitchen unit, refrigerator, chest. Numbers
// outside 2 to 7 are ignored.
void Stage24PrefabController::UseKey(int keyNum) {
    switch (keyNum) {
        case 2:
            OpenWithKey(kitchenCloseImage, kitchenOpenImage);
            break;
        case 3:
            OpenWithKey(refrigeratorCloseImage, refrigeratorOpenImage);
            break;
        case 4:
            OpenWithKey(chestTopDoorClose, chestTopDoorOpen);
            break;
        case 5:
            StartCoroutine(moveRobot(robot, robotOpen));
            break;
        case 6:
            Sound(AudioStageEnums::Common, 8);
            // The sound above plays at once, while the scene itself spans several waits and so
            // runs as a coroutine.
            StartCoroutine(OnDropKey6());
            break;
        case 7:
            Sound(AudioStageEnums::Common, 5);
            // Key 7 is a plain call: the safe changes at once, with no wait and no input lock.
            OnDropKey7();
            break;
        default:
            break;
    }
}

// ---- sequences ----

engine::Routine Stage24PrefabController::OnDropKey6() {
    // Input stays locked for about 1.5 s: the window's click handler runs at the start, the window
    // pictures change at 0.5 s together with the cat's move, and the lock is released a second
    // later.
    InputLock(true);
    // The window object and its controller are both optional; if either is missing, the click is
    // skipped but the rest of the scene still plays.
    if (auto* window =
            windowRightOpenImage2 ? windowRightOpenImage2->GetComponent<WindowController>() : nullptr)
        window->OnClickWindow();
    co_await engine::Wait(0.5f);
    SetShown(windowRightOpenImage, false);
    SetShown(windowRightOpenImage2, true);
    // The animator is looked up on the object because catKeyImage is held as a plain game object;
    // without one, the cat stays still and the timing is unchanged.
    if (auto* cat = catKeyImage ? catKeyImage->GetComponent<engine::Animator>() : nullptr) cat->Play("Move");
    co_await engine::Wait(1);
    InputLock(false);
}

void Stage24PrefabController::OnDropKey7() {
    // The open and closed safe are two separate pictures, so both have to be switched to keep
    // exactly one of them in view.
    SetShown(safeboxOpen, true);
    SetShown(safeboxClose, false);
}

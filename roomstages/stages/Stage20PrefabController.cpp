/*
 * Drives the key-chain room with the hole before the door. Keys reach UseKey, which opens the
 * piece of furniture belonging to the number, while the door and window clicks lock input and
 * start an ending. The door's ending depends on the success flag of the drop controller, and the
 * window always leads to a game over.
 */
#include "roomstages/stages/Stage20PrefabController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/stages/TemplateProps.h"
#include "shell/common/ShowHide.h"

using TemplateProps::Sound;

// openKeyCount, GetKey and ShowKeyLock are inherited, yet listed here by hand: the registration
// below names only StagePrefabController as the base, not KeyChainTemplate.
void Stage20PrefabController::Describe(engine::ClassBuilder<Stage20PrefabController>& c) {
    c.Field("dropController", &Stage20PrefabController::dropController)
        .Field("zamokoFallGameObject", &Stage20PrefabController::zamokoFallGameObject)
        .Field("fallUnderGameObject", &Stage20PrefabController::fallUnderGameObject)
        .Field("zamokoLookinAnimator", &Stage20PrefabController::zamokoLookinAnimator)
        .Field("zamokoWrapGameObject", &Stage20PrefabController::zamokoWrapGameObject)
        .Field("robot", &Stage20PrefabController::robot)
        .Field("robotOpen", &Stage20PrefabController::robotOpen)
        .Field("refrigeratorCloseImage", &Stage20PrefabController::refrigeratorCloseImage)
        .Field("refrigeratorOpenImage", &Stage20PrefabController::refrigeratorOpenImage)
        .Field("chestTopDoorOpen", &Stage20PrefabController::chestTopDoorOpen)
        .Field("chestTopDoorClose", &Stage20PrefabController::chestTopDoorClose)
        .Field("kitchenCloseImage", &Stage20PrefabController::kitchenCloseImage)
        .Field("kitchenOpenImage", &Stage20PrefabController::kitchenOpenImage)
        .Field("openKeyCount", &Stage20PrefabController::openKeyCount)
        .Method("GetKey", &Stage20PrefabController::GetKey)
        .Method("ShowKeyLock", &Stage20PrefabController::ShowKeyLock)
        .Method("OnClickDoorButtonForDig", &Stage20PrefabController::OnClickDoorButtonForDig)
        .Method("OnClickWindowZamoko", &Stage20PrefabController::OnClickWindowZamoko);
}
ENGINE_REGISTER(Stage20PrefabController, StagePrefabController, "Stage20PrefabController")

// ---- handlers ----

void Stage20PrefabController::OnClickDoorButtonForDig() {
    InputLock(true);
    // A missing drop controller counts as failure. The result is read once and passed by value, so
    // later changes to the flag do not alter the ending.
    bool flag = dropController && dropController->IsSuccessFlg;
    DoorOpen();
    StartCoroutine(StageFinishForDig(flag));
}

void Stage20PrefabController::OnClickWindowZamoko() {
    InputLock(true);
    TemplateProps::Play(zamokoLookinAnimator, "Lookin");
    // The lock taken above is held through the routine's wait and is given up with the game over.
    StartCoroutine(AnimatorPlayZamokoLookin());
}

// ---- keys ----

void Stage20PrefabController::OpenKey(int keyNum) {
    engine::Log::Info("keyNum: " + std::to_string(keyNum));
    // The override only adds the log line; the opening itself is left to the key chain, so this
    // call has to stay.
    KeyChainTemplate::OpenKey(keyNum);
}

// Maps a key number to its effect in this room. The numbers are particular to the room: key 2
// opens the chest here but the kitchen unit in Stage24PrefabController. A number outside 2 to 7
// does nothing.
void Stage20PrefabController::UseKey(int keyNum) {
    switch (keyNum) {
        case 2:
            OpenWithKey(chestTopDoorClose, chestTopDoorOpen);
            break;
        case 3:
            OpenWithKey(kitchenCloseImage, kitchenOpenImage);
            break;
        case 4:
            OpenWithKey(refrigeratorCloseImage, refrigeratorOpenImage);
            break;
        case 5:
            // moveRobot is a routine, unlike OpenWithKey, and has to be started to run.
            StartCoroutine(moveRobot(robot, robotOpen));
            break;
        case 6:
            // The refrigerator once more: it stays as key 4 left it.
            SetShown(refrigeratorCloseImage, false);
            // Sets the state outright instead of toggling it, so repeating it after key 4 changes
            // nothing, and a key 6 used earlier would still leave the refrigerator open.
            SetShown(refrigeratorOpenImage, true);
            Sound(AudioStageEnums::Common, 5);
            break;
        case 7:
            Sound(AudioStageEnums::Common, 5);
            break;
        default:
            break;
    }
}

// ---- sequences ----

engine::Routine Stage20PrefabController::StageFinishForDig(bool isSuccess) {
    if (!isSuccess) {
        co_await CaughtEnding(zamokoWrapGameObject.Get());
        // Without this return the caught ending would run on into the fall.
        co_return;
    }
    co_await FallIntoHoleEnding(zamokoFallGameObject.Get(), fallUnderGameObject.Get());
}

engine::Routine Stage20PrefabController::AnimatorPlayZamokoLookin() {
    // Gives the peeking animation started by the click 2 s before the game over covers it.
    co_await engine::Wait(2);
    ShowGameOverAndUnlock();
}

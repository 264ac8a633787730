/*
 * Carries the shared key chain from pick-up to ending. GetKey stores the newest key number in
 * openKeyCount, OpenKey compares a dropped key with it and passes accepted ones to the template's
 * UseKey, and OnDropKeyHeart opens the door and leaves through LeaveForEnding.
 */
#include "roomstages/stages/KeyChainTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQueries.h"
#include "roomstages/framework/NoTouchColliderManager.h"
#include "roomstages/framework/SceneConsts.h"
#include "roomstages/stages/TemplateProps.h"
#include "shell/boot/SceneMgr.h"
#include "shell/common/LoadSceneHelper.h"
#include "shell/common/ShowHide.h"

namespace {
void InputLock(bool on) {
    if (auto* lock = NoTouchColliderManager::Instance()) lock->Show(on);
}
}  // namespace

void KeyChainTemplate::GetKey(int keyNum) {
    // Overwritten rather than raised to a maximum, so the latest call decides which keys are still
    // served.
    openKeyCount = keyNum;
    script_.OnClickItem(knifeItemId + keyNum);
}

void KeyChainTemplate::ShowKeyLock() {
    if (script_.stageSceneController) script_.stageSceneController->ShowKeyLock();
}

void KeyChainTemplate::ShowOnion() {
    // The base version gives only the sound; an override can add the picture change with CutOnion.
    TemplateProps::Sound(AudioStageEnums::Stage20, 0);
}

void KeyChainTemplate::OpenWithKey(const engine::Ref<engine::GameObject>& closed,
                                   const engine::Ref<engine::GameObject>& open) {
    TemplateProps::Sound(AudioStageEnums::Common, 5);
    SetShown(closed, false);
    SetShown(open, true);
}

void KeyChainTemplate::CutOnion(const engine::Ref<engine::GameObject>& onion,
                                const engine::Ref<engine::GameObject>& onionCut) {
    SetShown(onion, false);
    SetShown(onionCut, true);
}

void KeyChainTemplate::OpenKey(int keyNum) {
    // After GetKey(3), which hands over item 82, that item arrives as key 4: 3 < 3 is false and it
    // is used. Key 3 gives 2 < 3 and is refused.
    if (keyNum - 1 < openKeyCount) {
        ShowKeyLock();
        return;
    }
    UseKey(keyNum);
}

engine::Routine KeyChainTemplate::OnDropKeyHeart() {
    InputLock(true);
    TemplateProps::Sound(AudioStageEnums::Common, 9);
    // Only the Image is disabled, so the closed door's object itself stays active.
    if (script_.doorCloseGameObject) {
        if (auto* picture = script_.doorCloseGameObject->GetComponent<engine::Image>())
            picture->SetEnabled(false);
    }
    SetShown(script_.doorOpenGameObject, true);
    if (IsLastRoomStage()) {
        script_.stageSceneController = engine::FindObjectOfType<StageSceneController>();
        if (script_.stageSceneController) script_.stageSceneController->StageClear();
    }
    co_await engine::Wait(0.5f);
    LeaveForEnding();
}

void KeyChainTemplate::LeaveForEnding() {
    // The lock belongs to the stage scene, which goes with this frame's scene change.
    InputLock(false);
    if (IsLastRoomStage()) {
        SceneMgr::GoToRyEnding();
        return;
    }
    // The ending is requested before the stage is unloaded.
    LoadSceneHelper::Load(SceneConsts::Ending);
    LoadSceneHelper::UnLoad(SceneConsts::Stage);
}

engine::Routine KeyChainTemplate::moveRobot(engine::Ref<engine::GameObject> robot,
                                            engine::Ref<engine::GameObject> robotOpen) {
    InputLock(true);
    // A robot without an animator skips the animation but still waits and is swapped.
    if (auto* animator = robot ? robot->GetComponent<engine::Animator>() : nullptr) animator->Play("Move");
    co_await engine::Wait(1.2f);
    SetShown(robotOpen, true);
    SetShown(robot, false);
    InputLock(false);
}

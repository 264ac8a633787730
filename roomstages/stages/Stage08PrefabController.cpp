/*
 * Leads the boy into the small room and plays the door ending that depends on it. The prince and
 * Cinderella scene in afterCinderellaAnimation makes the small room's image accept taps; a tap
 * there runs showHideRoomVeru, which sets stageClearFlag once the boy is hidden. The door copies
 * that flag, and StageFinishForHideRoom shows either the rival leaving and the boy slipping away,
 * or the caught ending. The window tap swaps two objects in their parent's order.
 */
#include "roomstages/stages/Stage08PrefabController.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/stages/TemplateProps.h"
#include "shell/common/ShowHide.h"

void Stage08PrefabController::Describe(engine::ClassBuilder<Stage08PrefabController>& c) {
    c.Field("cinderellaAnimator", &Stage08PrefabController::cinderellaAnimator)
        .Field("princeToCinderellaAnimator", &Stage08PrefabController::princeToCinderellaAnimator)
        .Field("cinderellaHeartAnimator", &Stage08PrefabController::cinderellaHeartAnimator)
        .Field("cinderellaHeart2Animator", &Stage08PrefabController::cinderellaHeart2Animator)
        .Field("veruHideRoomAnimator", &Stage08PrefabController::veruHideRoomAnimator)
        .Field("veruGoAwayAnimator", &Stage08PrefabController::veruGoAwayAnimator)
        .Field("smallRoomImage", &Stage08PrefabController::smallRoomImage)
        .Field("cinderellaGameObject", &Stage08PrefabController::cinderellaGameObject)
        .Field("princeAnimationGameObject", &Stage08PrefabController::princeAnimationGameObject)
        .Field("princeGameObject", &Stage08PrefabController::princeGameObject)
        .Field("heart1GameObject", &Stage08PrefabController::heart1GameObject)
        .Field("heart2GameObject", &Stage08PrefabController::heart2GameObject)
        .Field("windowGameObject", &Stage08PrefabController::windowGameObject)
        .Field("zamokoWrapGameObject", &Stage08PrefabController::zamokoWrapGameObject)
        .Field("veruGoAwayGameObject", &Stage08PrefabController::veruGoAwayGameObject)
        .Field("stageClearFlag", &Stage08PrefabController::stageClearFlag)
        .Method("OnClickSmallRoom", &Stage08PrefabController::OnClickSmallRoom)
        .Method("OnClickWindow", &Stage08PrefabController::OnClickWindow);
}
ENGINE_REGISTER(Stage08PrefabController, StagePrefabController, "Stage08PrefabController")

using TemplateProps::Play;

void Stage08PrefabController::OnClickSmallRoom() {
    StartCoroutine(showHideRoomVeru());
}

void Stage08PrefabController::OnClickWindow() {
    StartCoroutine(replaceHierarchy());
}

void Stage08PrefabController::OnclickDoorButton() {
    InputLock(true);
    DoorOpen();
    // Copied at the tap, so a change to stageClearFlag during the entrance does not alter the
    // ending.
    StartCoroutine(StageFinishForHideRoom(stageClearFlag));
}

engine::Routine Stage08PrefabController::afterCinderellaAnimation() {
    InputLock(true);
    co_await engine::Wait(2.5);
    SetShown(princeAnimationGameObject, true);
    Play(princeToCinderellaAnimator, "Move");
    // The hearts come 4.5 seconds after the start: 2.5 before the prince appears and 2 for his
    // move.
    co_await engine::Wait(2);
    Play(cinderellaAnimator, "Smile");
    SetShown(heart1GameObject, true);
    SetShown(heart2GameObject, true);
    Play(cinderellaHeartAnimator, "Scale");
    Play(cinderellaHeart2Animator, "Scale");
    SetShown(princeGameObject, false);
    // The prince no longer stands before it: the small room can be tapped.
    if (smallRoomImage) smallRoomImage->raycastTarget = true;
    InputLock(false);
}

engine::Routine Stage08PrefabController::showHideRoomVeru() {
    InputLock(true);
    Play(veruHideRoomAnimator, "HideRoom");
    co_await engine::Wait(2);
    // Set after the two second animation but before the lock is released, so the flag is already
    // true when input returns.
    stageClearFlag = true;
    InputLock(false);
}

engine::Routine Stage08PrefabController::replaceHierarchy() {
    co_await engine::Wait(0.12);
    if (cinderellaGameObject && windowGameObject) {
        // Both indices are read first, because moving one object shifts those between. With
        // Cinderella at 2 and the window at 5, she goes to 5, the window slips to 4 and is then
        // put at 2, and the rest keep their order.
        int cinderella = cinderellaGameObject->GetSiblingIndex();
        int window = windowGameObject->GetSiblingIndex();
        cinderellaGameObject->SetSiblingIndex(window);
        windowGameObject->SetSiblingIndex(cinderella);
    }
    co_await engine::Wait(1);
}

engine::Routine Stage08PrefabController::StageFinishForHideRoom(bool isSuccess) {
    engine::Ref<ZamokoPrefabController> zamoko;
    // Must finish before zamoko is used, since this call fills the Ref.
    co_await ZamokoEntrance(zamokoWrapGameObject.Get(), zamoko);
    if (!isSuccess) {
        StartCaughtEnding(zamoko);
        co_return;
    }
    co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlayLeave);
    // Two animators have a GoAway state: this one starts first, and veruGoAwayAnimator follows 1.5
    // seconds later on its own object.
    Play(veruHideRoomAnimator, "GoAway");
    co_await engine::Wait(1.5);
    SetShown(veruGoAwayGameObject, true);
    Play(veruGoAwayAnimator, "GoAway");
    co_await engine::Wait(2);
    ShowGameClearAndUnlock();
}

/*
 * Keeps the state of the picture frame puzzle and plays the ending it leads to. The make-up drops
 * set a flag for the boy's face, hanging the frame turns that flag into one of three result flags,
 * and the door click reads the result to choose the ending. Only make-up applied before the frame
 * is hung counts, since the face flags are not looked at again afterwards.
 */
#include "roomstages/stages/Stage19PrefabController.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/stages/TemplateProps.h"
#include "shell/common/ShowHide.h"

using TemplateProps::Play;

void Stage19PrefabController::Describe(engine::ClassBuilder<Stage19PrefabController>& c) {
    c.Field("zamokoWrapGameObject", &Stage19PrefabController::zamokoWrapGameObject)
        .Field("wallBroken", &Stage19PrefabController::wallBroken)
        .Field("wallBrokenAfter", &Stage19PrefabController::wallBrokenAfter)
        .Field("gakuGameObject", &Stage19PrefabController::gakuGameObject)
        .Field("gakuDrop", &Stage19PrefabController::gakuDrop)
        .Field("dresserVeru", &Stage19PrefabController::dresserVeru)
        .Field("veruOshiroi", &Stage19PrefabController::veruOshiroi)
        .Field("veruNiku", &Stage19PrefabController::veruNiku)
        .Field("veruGaku", &Stage19PrefabController::veruGaku)
        .Field("zamokoGaku", &Stage19PrefabController::zamokoGaku)
        .Field("isVeruOshiroi", &Stage19PrefabController::isVeruOshiroi)
        .Field("isVeruMagic", &Stage19PrefabController::isVeruMagic)
        .Field("isSuccess", &Stage19PrefabController::isSuccess)
        .Field("isNikuBadEnd", &Stage19PrefabController::isNikuBadEnd)
        .Field("isGakuBadEnd", &Stage19PrefabController::isGakuBadEnd)
        .Method("OnClickDoor", &Stage19PrefabController::OnClickDoor)
        .Method("OnClickWallBroken", &Stage19PrefabController::OnClickWallBroken);
}
ENGINE_REGISTER(Stage19PrefabController, StagePrefabController, "Stage19PrefabController")

// ---- handlers ----

void Stage19PrefabController::OnClickDoor() {
    InputLock(true);
    DoorOpen();
    // Only the chosen routine is created; every result other than success is sorted out inside
    // BadEnd.
    StartCoroutine(isSuccess ? SuccessEnd() : BadEnd());
}

void Stage19PrefabController::OnClickWallBroken() {
    StartCoroutine(playWallBroken());
}

// ---- drops ----

void Stage19PrefabController::OnDropDriverToPicture() {
    TemplateProps::Sound(AudioStageEnums::Stage19, 0);
    // FrameOnWall is virtual and may return null, in which case only gakuDrop is shown.
    if (engine::GameObject* frame = FrameOnWall()) frame->SetActive(false);
    SetShown(gakuDrop, true);
}

engine::Routine Stage19PrefabController::OnDropOshiroiToMirror() {
    // Not a coroutine itself: it passes on the routine made by MakeUp, which the caller has to
    // start.
    return MakeUp(dresserVeru, "Oshiroi", &Stage19PrefabController::isVeruOshiroi, false);
}

engine::Routine Stage19PrefabController::OnDropMagicToMirror() {
    return MakeUp(dresserVeru, "Magic", &Stage19PrefabController::isVeruMagic, false);
}

// The animator reference and the state name are taken by value because the routine outlives the
// call; a reference to the temporary string built from "Oshiroi" would dangle after the first
// wait.
engine::Routine Stage19PrefabController::MakeUp(engine::Ref<engine::Animator> dresser, std::string state,
                                                bool Stage19PrefabController::*flag, bool hangFrame) {
    InputLock(true);
    SetShown(dresser, true);
    Play(dresser, state);
    co_await engine::Wait(1.5f);
    SetShown(dresser, false);
    // The flag is a pointer to member, so one routine serves both kinds of make-up. It must be set
    // before the frame is hung below, because OnDropGakuToWall reads it to choose the picture.
    if (flag) this->*flag = true;
    InputLock(false);
    if (hangFrame) OnDropGakuToWall();
}

void Stage19PrefabController::OnDropGakuToWall() {
    // The view stays in this room for the rest of the stage.
    if (stageSceneController) {
        SetShown(stageSceneController->LeftButton, false);
        SetShown(stageSceneController->RightButton, false);
    }
    // Powder is tested first and wins: with both isVeruOshiroi and isVeruMagic true, the boy hangs
    // powdered, isSuccess is set and isNikuBadEnd stays untouched. With neither true, the bare
    // face is shown.
    if (isVeruOshiroi) {
        SetShown(dresserVeru, false);
        SetShown(veruOshiroi, true);
        isSuccess = true;
    } else if (isVeruMagic) {
        SetShown(dresserVeru, false);
        SetShown(veruNiku, true);
        isNikuBadEnd = true;
    } else {
        SetShown(veruGaku, true);
        isGakuBadEnd = true;
    }
}

// ---- sequences ----

engine::Routine Stage19PrefabController::playWallBroken() {
    InputLock(true);
    Play(wallBroken, "Move");
    co_await engine::Wait(1);
    // The broken wall is swapped for its final picture only after the animation has had its
    // second, with input locked meanwhile.
    SetShown(wallBroken, false);
    SetShown(wallBrokenAfter, true);
    InputLock(false);
}

engine::Routine Stage19PrefabController::SuccessEnd() {
    engine::Ref<ZamokoPrefabController> zamoko = CloneZamoko(zamokoWrapGameObject.Get());
    // The rival's leaving is awaited before the boy moves. The boy needs no showing here, as
    // OnDropGakuToWall shows veruOshiroi where it sets isSuccess.
    co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlayLeave);
    Play(veruOshiroi, "OtemonyanAway");
    co_await engine::Wait(2.5f);
    ShowGameClearAndUnlock();
}

engine::Routine Stage19PrefabController::BadEnd() {
    if (isGakuBadEnd || isNikuBadEnd) {
        // A frame hangs on the wall: the rival looks at it, then carries it off, boy and all.
        SetShown(zamokoGaku, true);
        Play(zamokoGaku, "Looking");
        co_await engine::Wait(1);
        // One animator serves both faces. If isGakuBadEnd is set it takes precedence; otherwise
        // isNikuBadEnd must have brought us here. The whole scene lasts 3 s.
        Play(zamokoGaku, isGakuBadEnd ? "TakeAway" : "NikuTakeAway");
        co_await engine::Wait(2);
        ShowGameOverAndUnlock();
        // Leaves before the ordinary entrance below, which is for a door opened with no frame
        // hung.
        co_return;
    }
    engine::Ref<ZamokoPrefabController> zamoko;
    co_await ZamokoEntrance(zamokoWrapGameObject.Get(), zamoko);
    co_await TakeAwayEnding(zamoko, &ZamokoPrefabController::PlayCatch);
}

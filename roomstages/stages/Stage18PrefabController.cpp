/*
 * Runs the timed scenes of the cat room, from the door click and the four item drops to their
 * outcomes. Each entry point takes the input lock first and then steps through animations with
 * waits between them. The door, the stick, the light and the bat lead to an ending, while the food
 * box drop releases the lock itself and play goes on. The drops share the catEating animator: the
 * food box drop shows it, and the other three play their states on it.
 */
#include "roomstages/stages/Stage18PrefabController.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/stages/TemplateProps.h"
#include "shell/common/ShowHide.h"
#include "shell/common/TweenHelper.h"

using TemplateProps::Play;

void Stage18PrefabController::Describe(engine::ClassBuilder<Stage18PrefabController>& c) {
    c.Field("zamokoWrapGameObject", &Stage18PrefabController::zamokoWrapGameObject)
        .Field("windowCat", &Stage18PrefabController::windowCat)
        .Field("windowCatClickZone", &Stage18PrefabController::windowCatClickZone)
        .Field("zamokoSurprize", &Stage18PrefabController::zamokoSurprize)
        .Field("zamokoNekoVeru", &Stage18PrefabController::zamokoNekoVeru)
        .Field("catFoodBox", &Stage18PrefabController::catFoodBox)
        .Field("catFoodBoxInCatFood", &Stage18PrefabController::catFoodBoxInCatFood)
        .Field("catEating", &Stage18PrefabController::catEating)
        .Field("veruBat", &Stage18PrefabController::veruBat)
        .Field("veruSitdown", &Stage18PrefabController::veruSitdown)
        .Field("catZoom", &Stage18PrefabController::catZoom)
        .Field("catDropZoom", &Stage18PrefabController::catDropZoom)
        .Method("OnClickDoor", &Stage18PrefabController::OnClickDoor);
}
ENGINE_REGISTER(Stage18PrefabController, StagePrefabController, "Stage18PrefabController")

void Stage18PrefabController::OnClickDoor() {
    // BadEnd takes no lock of its own, so this one has to be held before it starts.
    InputLock(true);
    DoorOpen();
    StartCoroutine(BadEnd());
}

// The door opens 2 s in, the rival appears at 3 s and the game over follows at 5 s.
engine::Routine Stage18PrefabController::OnDropMagicStickToCat() {
    InputLock(true);
    Play(catEating, "ZamokoCat");
    co_await engine::Wait(2);
    TemplateProps::Sound(AudioStageEnums::Common, 9);
    DoorOpen();
    co_await engine::Wait(1);
    SetShown(zamokoNekoVeru, true);
    Play(zamokoNekoVeru, "ZamokoCatTakeAway");
    co_await engine::Wait(2);
    ShowGameOverAndUnlock();
}

engine::Routine Stage18PrefabController::OnDropCatToCatFoodBox() {
    InputLock(true);
    // Read once before the wait, so the walk chosen now and the outcome half a second later agree
    // even if the food's state changes in between.
    bool food = TemplateProps::ActiveInScene(catFoodBoxInCatFood);
    SetShown(catEating, true);
    Play(catEating, food ? "CenterMove02" : "CenterMove03");
    co_await engine::Wait(0.5f);
    if (food) {
        Play(catEating, "Eat");
        SetShown(catDropZoom, true);
    } else {
        // Nothing to eat: the cat is back at the window.
        SetShown(windowCat, true);
        SetShown(windowCatClickZone, true);
        // Clears any rotation left on the cat before hiding it, so the next drop starts with it
        // unrotated.
        if (catEating) catEating->gameObject().transform.localEulerAngles = {};
        SetShown(catEating, false);
    }
    // Both outcomes meet here; without this the room would stay locked after the cat has eaten or
    // gone back.
    InputLock(false);
}

engine::Routine Stage18PrefabController::OnDropLightToZoomCat() {
    InputLock(true);
    Play(catEating, "CatZoom");
    co_await engine::Wait(1.5f);
    DoorOpen();
    SetShown(zamokoSurprize, true);
    Play(zamokoSurprize, "Move");
    co_await engine::Wait(2.5f);
    // Starts about 4 s in, after 1.5 s of swelling and 2.5 s of the frightened rival; the clear
    // screen waits until the walk has ended.
    co_await VeruWalkOff();
    ShowGameClearAndUnlock();
}

engine::Routine Stage18PrefabController::OnDropBatToCat() {
    InputLock(true);
    SetShown(veruBat, true);
    if (veruBat) {
        // The target is relative to where the bat stands now: from x = 300 it goes to -236, with y
        // and z kept.
        engine::Vector3 at = veruBat->transform.localPosition;
        TweenHelper::MoveTo(veruBat.Get(), {at.x - 536, at.y, at.z}, 1, "", nullptr, true, 0);
    }
    co_await engine::Wait(1.5f);
    Play(catEating, "Angry");
    co_await engine::Wait(1);
    SetShown(veruBat, false);
    SetShown(veruSitdown, true);
    co_await engine::Wait(1);
    ShowGameOverAndUnlock();
}

engine::Routine Stage18PrefabController::BadEnd() {
    engine::Ref<ZamokoPrefabController> zamoko;
    // The entrance fills in zamoko and the ending then uses it, so the two cannot be swapped. The
    // variable lives in the coroutine's frame and stays valid across both waits.
    co_await ZamokoEntrance(zamokoWrapGameObject.Get(), zamoko);
    co_await TakeAwayEnding(zamoko, &ZamokoPrefabController::PlayCatch);
}

/*
 * Lets the player fetch the sun and decides the door by what was dropped before it. Drops set
 * isSun and isCloud, and the door handler and endings read those flags rather than the pictures.
 * Catching the sun with mittens is the one sequence that returns control to the player; the others
 * end the stage. The losing ones all go through showGameOver, so the cloud is cleared away in one
 * place.
 */
#include "roomstages/stages/Stage16PrefabController.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/stages/TemplateProps.h"
#include "shell/common/ShowHide.h"

using TemplateProps::Play;

void Stage16PrefabController::Describe(engine::ClassBuilder<Stage16PrefabController>& c) {
    c.Field("zamokoWrapGameObject", &Stage16PrefabController::zamokoWrapGameObject)
        .Field("zamokoMicrowave", &Stage16PrefabController::zamokoMicrowave)
        .Field("veruMiton", &Stage16PrefabController::veruMiton)
        .Field("veruNoMiton", &Stage16PrefabController::veruNoMiton)
        .Field("microwaveClose", &Stage16PrefabController::microwaveClose)
        .Field("microwaveOpen", &Stage16PrefabController::microwaveOpen)
        .Field("sun", &Stage16PrefabController::sun)
        .Field("cloud", &Stage16PrefabController::cloud)
        .Field("windowSun", &Stage16PrefabController::windowSun)
        .Field("centerHanger", &Stage16PrefabController::centerHanger)
        .Field("isSun", &Stage16PrefabController::isSun)
        .Field("isCloud", &Stage16PrefabController::isCloud)
        .Method("OnClickDoor", &Stage16PrefabController::OnClickDoor)
        .Method("OnClickSun", &Stage16PrefabController::OnClickSun)
        .Method("OnClickMicrowave", &Stage16PrefabController::OnClickMicrowave)
        .Method("OnClickMicrowaveInZamoko", &Stage16PrefabController::OnClickMicrowaveInZamoko)
        .Method("OnDropCloud", &Stage16PrefabController::OnDropCloud)
        .Method("OnDropSun", &Stage16PrefabController::OnDropSun);
}
ENGINE_REGISTER(Stage16PrefabController, StagePrefabController, "Stage16PrefabController")

void Stage16PrefabController::Init() {
    // The base set-up runs first; the hanger is then set for the current room, or for the center
    // room when there is no scene controller.
    StagePrefabController::Init();
    CallbackMoveRoom(stageSceneController ? stageSceneController->nowRoom
                                          : StageSceneController::ROOM_CENTER);
}

// Room values other than these three leave the hanger as it was.
void Stage16PrefabController::CallbackMoveRoom(int room) {
    if (room == StageSceneController::ROOM_CENTER) {
        SetShown(centerHanger, true);
    } else if (room == StageSceneController::ROOM_LEFT || room == StageSceneController::ROOM_RIGHT) {
        SetShown(centerHanger, false);
    }
}

// ---- handlers ----

void Stage16PrefabController::OnClickDoor() {
    InputLock(true);
    DoorOpen();
    // The sun alone decides. With both sun and cloud set the door still wins; the cloud only
    // changes how a loss looks.
    StartCoroutine(isSun ? SuccessEnd() : BadEnd());
}

void Stage16PrefabController::OnClickSun() {
    if (engine::GameObject* miton = FindMiton()) {
        // The mittens are used up by the catch, so a later click on the sun finds none unless
        // another pair is held.
        engine::Destroy(miton);
        StartCoroutine(PlaySunMiton());
    } else {
        StartCoroutine(PlaySunNoMiton());
    }
}

// Searches the item bar first, then the worn-item bar, and returns the first match. The pointer
// does not own the object.
engine::GameObject* Stage16PrefabController::FindMiton() const {
    if (!stageSceneController) return nullptr;
    for (engine::GameObject* list :
         {stageSceneController->ItemList.Get(), stageSceneController->wornItemList.Get()}) {
        if (!list) continue;
        for (auto& child : list->children()) {
            // A destroyed icon can stay among the children for a while, and without this test used
            // mittens could be found again.
            if (child->DestroyPending()) continue;
            auto* icon = child->GetComponent<ItemPrefabController>();
            if (icon && icon->itemId == mitonItemId) return child.get();
        }
    }
    return nullptr;
}

void Stage16PrefabController::OnClickMicrowave() {
    StartCoroutine(PlayZamokoBurn());
}

void Stage16PrefabController::OnClickMicrowaveInZamoko() {
    StartCoroutine(PlayZamokoNoBurn());
}

// ---- drops ----

void Stage16PrefabController::OnDropCloud() {
    // The picture is for the player, the flag for the endings, so the two must be set together.
    // Nothing in this class resets the flag.
    SetShown(cloud, true);
    isCloud = true;
}

void Stage16PrefabController::OnDropSun() {
    SetShown(sun, true);
    isSun = true;
}

// ---- sequences ----

engine::Routine Stage16PrefabController::SuccessEnd() {
    // Takes a copy of the rival directly instead of awaiting ZamokoEntrance as BadEnd does, so
    // PlaySun is the first thing awaited.
    engine::Ref<ZamokoPrefabController> zamoko = CloneZamoko(zamokoWrapGameObject.Get());
    co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlaySun);
    co_await engine::Wait(0.5f);
    co_await VeruWalkOff();
    // The cloud may lie there beside the sun, so it is removed before the clear screen.
    if (isCloud && cloud) engine::Destroy(cloud.Get());
    ShowGameClearAndUnlock();
}

engine::Routine Stage16PrefabController::BadEnd() {
    engine::Ref<ZamokoPrefabController> zamoko;
    co_await ZamokoEntrance(zamokoWrapGameObject.Get(), zamoko);
    // A cloud without the sun swaps the usual catch for its own animation; the stage is lost
    // either way.
    if (isCloud) {
        co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlayColudBad);
    } else {
        co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlayCatch);
    }
    // The taken-away picture and the rival's copy are both removed before the game over shows.
    if (badVeruAndZamokoGameObject) engine::Destroy(badVeruAndZamokoGameObject.Get());
    if (zamoko) engine::Destroy(&zamoko->gameObject());
    showGameOver();
}

// Shared by the door, burn and two microwave losses. The cloud is destroyed only if it was
// dropped.
void Stage16PrefabController::showGameOver() {
    if (isCloud && cloud) engine::Destroy(cloud.Get());
    ShowGameOverAndUnlock();
}

engine::Routine Stage16PrefabController::PlaySunMiton() {
    InputLock(true);
    SetShown(veruMiton, true);
    Play(veruMiton, "SunCatch");
    co_await engine::Wait(2);
    // The sun is given while input is still locked, and control returns only after the boy's
    // picture is hidden.
    OnClickItem(sunItemId);
    SetShown(veruMiton, false);
    InputLock(false);
}

engine::Routine Stage16PrefabController::PlaySunNoMiton() {
    InputLock(true);
    SetShown(veruNoMiton, true);
    Play(veruNoMiton, "SunCatchBurn");
    // One second longer than the catch with mittens, and it ends in a game over, so no item is
    // given.
    co_await engine::Wait(3);
    showGameOver();
}

engine::Routine Stage16PrefabController::PlayZamokoBurn() {
    InputLock(true);
    // The microwave stays closed for 1.5 seconds, then opens and burns for 2, so the game over
    // comes after 3.5 seconds.
    co_await engine::Wait(1.5f);
    SetShown(microwaveOpen, true);
    SetShown(microwaveClose, false);
    Play(zamokoMicrowave, "Burn");
    co_await engine::Wait(2);
    showGameOver();
}

// The rival is already visible inside, so there is no opening delay or door swap, and the game
// over comes after 2 seconds.
engine::Routine Stage16PrefabController::PlayZamokoNoBurn() {
    InputLock(true);
    Play(zamokoMicrowave, "NoBurn");
    co_await engine::Wait(2);
    showGameOver();
}

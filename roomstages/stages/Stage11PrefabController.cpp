/*
 * Runs the konnyaku room, with the visibility of scene objects serving as its state: food in the
 * bowl, an open window and a hung konnyaku are each read through IsShown. Cat food and the window
 * together start the cat's walk, in either order. The door click ends the stage, well if the
 * konnyaku hangs and badly otherwise. The kitchen click and, on template 25, the dog food both
 * finish in PlayZamokoBad. Several routines hand over to one another, so the input lock is taken
 * again along the way.
 */
#include "roomstages/stages/Stage11PrefabController.h"

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/VeruPrefabController.h"
#include "shell/common/ShowHide.h"

void Stage11PrefabController::Describe(engine::ClassBuilder<Stage11PrefabController>& c) {
    c.Field("connyakuDoorGameObject", &Stage11PrefabController::connyakuDoorGameObject)
        .Field("doorkonnyakugameobject", &Stage11PrefabController::doorkonnyakugameobject)
        .Field("doorkonnyakuopengameobject", &Stage11PrefabController::doorkonnyakuopengameobject)
        .Field("doorLittleOpenGameObject", &Stage11PrefabController::doorLittleOpenGameObject)
        .Field("catLeftGameObject", &Stage11PrefabController::catLeftGameObject)
        .Field("catCenterGameObject", &Stage11PrefabController::catCenterGameObject)
        .Field("leftCloseWindowGameObject", &Stage11PrefabController::leftCloseWindowGameObject)
        .Field("leftRightOpenWindowGameObject", &Stage11PrefabController::leftRightOpenWindowGameObject)
        .Field("catFoodGameObject", &Stage11PrefabController::catFoodGameObject)
        .Field("zamokoSinkGameObject", &Stage11PrefabController::zamokoSinkGameObject)
        .Field("zamokoOrigGameObject", &Stage11PrefabController::zamokoOrigGameObject)
        .Field("zamokoWrapGameObject", &Stage11PrefabController::zamokoWrapGameObject)
        .Method("OpenWindow", &Stage11PrefabController::OpenWindow)
        .Method("OnClickKitchenButtom", &Stage11PrefabController::OnClickKitchenButtom)
        .Method("OnClickDoorOpenKonnyaku", &Stage11PrefabController::OnClickDoorOpenKonnyaku)
        .Method("OnClickDoorBad", &Stage11PrefabController::OnClickDoorBad);
}
ENGINE_REGISTER(Stage11PrefabController, StagePrefabController, "Stage11PrefabController")

void Stage25PrefabController::Describe(engine::ClassBuilder<Stage25PrefabController>& c) {
    // These fields are declared in the base class and bound here; on template 11 they stay null.
    c.Field("kitchenOpenImage", &Stage25PrefabController::kitchenOpenImage)
        .Field("kitchenCloseImage", &Stage25PrefabController::kitchenCloseImage)
        .Field("dog", &Stage25PrefabController::dog)
        .Field("dogWalk", &Stage25PrefabController::dogWalk);
}
ENGINE_REGISTER(Stage25PrefabController, Stage11PrefabController, "Stage25PrefabController")

namespace {
// Does nothing when the object is unset or has no animator, so callers needn't check.
void PlayState(const engine::Ref<engine::GameObject>& object, const std::string& state) {
    auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (animator) animator->Play(state);
}

// Asks for the state in the hierarchy, so an object under a hidden parent counts as hidden too. An
// unset reference also gives false.
bool IsShown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}
}  // namespace

// Reached from the window itself and from DropCatFood. Without food in the bowl no cat comes, and
// the lock is released so that play goes on.
void Stage11PrefabController::OpenWindow() {
    if (!IsShown(catFoodGameObject)) {
        InputLock(false);
        return;
    }
    InputLock(true);
    SetShown(catLeftGameObject, true);
    StartCoroutine(playCatAnimation());
}

engine::Routine Stage11PrefabController::DropCatFood() {
    // Must come first: OpenWindow starts the cat only if it finds this object shown, now or at a
    // later click on the window.
    SetShown(catFoodGameObject, true);
    // With the window still shut the cat comes once it is opened.
    if (!IsShown(leftRightOpenWindowGameObject)) co_return;
    InputLock(true);
    co_await engine::Wait(0.5f);
    if (stageSceneController) stageSceneController->OnClickLeftButton();
    // Taken again after the room change, so that input is locked through the next wait whatever
    // the scene controller did to the lock.
    InputLock(true);
    co_await engine::Wait(0.5f);
    OpenWindow();
}

// The cat gets 1 second at the window, then the view goes to the centre room, and half a second
// later its second figure takes over there.
engine::Routine Stage11PrefabController::playCatAnimation() {
    PlayState(catLeftGameObject, "Move");
    co_await engine::Wait(1);
    if (stageSceneController) stageSceneController->ToCenterRoom();
    InputLock(true);
    co_await engine::Wait(0.5f);
    // The walk's own animation events open the door a little and release the lock at its end.
    SetShown(catCenterGameObject, true);
    PlayState(catCenterGameObject, "CenterMove");
}

void Stage11PrefabController::OnClickKitchenButtom() {
    StartCoroutine(PlayZamokoBad());
}

// Shared by the kitchen click and the end of Openkitchen. Game over comes 3 seconds after the
// rival shows up.
engine::Routine Stage11PrefabController::PlayZamokoBad() {
    InputLock(true);
    PlayState(zamokoSinkGameObject, "Show");
    co_await engine::Wait(3);
    ShowGameOverAndUnlock();
}

void Stage11PrefabController::OnClickDoorOpenKonnyaku() {
    InputLock(true);
    DoorOpen();
    // The konnyaku is tested now and passed on as a value, because the good ending hides objects
    // at the door before it is through.
    StartCoroutine(StageFinishForKonnyaku(IsShown(connyakuDoorGameObject)));
}

engine::Routine Stage11PrefabController::StageFinishForKonnyaku(bool isSuccess) {
    engine::Ref<ZamokoPrefabController> zamoko = CloneZamoko(zamokoWrapGameObject.Get());
    if (!isSuccess) {
        // The first copy stays where it is; the caught ending brings one of its own.
        OnClickDoorBad();
        co_return;
    }
    // The closed-door konnyaku gives way to the open-door one before the rival's sequence starts,
    // so the two pictures aren't seen together.
    SetShown(doorkonnyakugameobject, false);
    SetShown(doorkonnyakuopengameobject, true);
    // The rival's sequence and a further second must pass before the boy appears, and the boy's
    // own sequence before the clear dialog.
    co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlayKonnyaku);
    co_await engine::Wait(1);
    // The boy stays in sight as the clear dialog opens.
    SetShown(veruGameObject, true);
    engine::Ref<VeruPrefabController> veru =
        veruGameObject ? veruGameObject->GetComponent<VeruPrefabController>() : nullptr;
    if (veru) co_await veru->StartCoroutine(veru->PlaySuccess());
    ShowGameClearAndUnlock();
}

// Serves both as a click handler of its own and as the failing branch of StageFinishForKonnyaku.
// The slightly open door is hidden before DoorOpen so that it doesn't stay in the picture.
void Stage11PrefabController::OnClickDoorBad() {
    InputLock(true);
    SetShown(doorLittleOpenGameObject, false);
    DoorOpen();
    StartCoroutine(BadEndForKonnyaku());
}

engine::Routine Stage11PrefabController::BadEndForKonnyaku() {
    // A rival of his own, beside any copy the door brought in already.
    engine::Ref<ZamokoPrefabController> zamoko;
    // If either object is unset, zamoko stays empty, but the wait and the ending below still run.
    if (zamokoOrigGameObject && zamokoWrapGameObject) {
        engine::GameObject* clone = engine::Instantiate(*zamokoOrigGameObject, zamokoWrapGameObject.Get());
        // Makes the copy active whatever the state of the object it was made from.
        clone->SetActive(true);
        zamoko = clone->GetComponent<ZamokoPrefabController>();
    }
    co_await engine::Wait(kZamokoEntranceSeconds);
    TakeAwayEnding(zamoko, &ZamokoPrefabController::PlayCatch);
}

// Dog food shows the same bowl object as cat food, but leads to the kitchen and a game over
// instead of the cat.
void Stage11PrefabController::DropDogFood() {
    SetShown(catFoodGameObject, true);
    StartCoroutine(Openkitchen());
}

engine::Routine Stage11PrefabController::Openkitchen() {
    InputLock(true);
    if (stageSceneController) stageSceneController->OnClickLeftButton();
    co_await engine::Wait(1);
    SetShown(kitchenOpenImage, true);
    SetShown(kitchenCloseImage, false);
    co_await engine::Wait(1);
    SetShown(dog, false);
    SetShown(dogWalk, true);
    co_await engine::Wait(0.5f);
    StartCoroutine(PlayZamokoBad());
}

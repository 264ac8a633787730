/*
 * Chooses one of three endings at the door by what the brother has been given. The extinguisher
 * picture is tested at the tap and decides success; the cracker picture is looked at later, inside
 * StageFinishForCracker, and only when the extinguisher was not there. With neither, the rival
 * simply catches the boy.
 */
#include "roomstages/stages/Stage05PrefabController.h"

#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/BrotherPrefabController.h"
#include "roomstages/stages/TemplateProps.h"
#include "shell/common/ShowHide.h"

void Stage05PrefabController::Describe(engine::ClassBuilder<Stage05PrefabController>& c) {
    c.Field("dropController", &Stage05PrefabController::dropController)
        .Field("brotherCrackerGameobject", &Stage05PrefabController::brotherCrackerGameobject)
        .Field("brotherFireExtinguisherGameobject",
               &Stage05PrefabController::brotherFireExtinguisherGameobject)
        .Field("zamokoWrapGameObject", &Stage05PrefabController::zamokoWrapGameObject)
        .Method("OnClickDoorButtonForCracker", &Stage05PrefabController::OnClickDoorButtonForCracker);
}
ENGINE_REGISTER(Stage05PrefabController, StagePrefabController, "Stage05PrefabController")

namespace {
// Gives null both for an empty holder and for one without the component, so callers need a single
// test.
engine::Ref<BrotherPrefabController> BrotherOf(const engine::Ref<engine::GameObject>& holder) {
    return holder ? holder->GetComponent<BrotherPrefabController>() : nullptr;
}
}  // namespace

bool Stage05PrefabController::isBrotherStatusSuccess() const {
    return TemplateProps::ActiveInScene(brotherFireExtinguisherGameobject);
}

void Stage05PrefabController::OnClickDoorButtonForCracker() {
    InputLock(true);
    // Tested before the door opens and passed by value, so nothing during the entrance can alter
    // the result.
    bool isSuccess = isBrotherStatusSuccess();
    engine::Log::Info(isSuccess ? "True" : "False");
    DoorOpen();
    StartCoroutine(StageFinishForCracker(isSuccess));
}

engine::Routine Stage05PrefabController::StageFinishForCracker(bool isSuccess) {
    engine::Ref<ZamokoPrefabController> zamoko;
    // Fills zamoko by reference, so it has to finish before the rival is used below.
    co_await ZamokoEntrance(zamokoWrapGameObject.Get(), zamoko);
    if (isSuccess) {
        co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlayLooking);
        co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlayMove);
        engine::Ref<BrotherPrefabController> brother = BrotherOf(brotherFireExtinguisherGameobject);
        if (brother) co_await brother->StartCoroutine(brother->PlayFireExtinguisher());
        SetShown(veruGameObject, true);
        co_await engine::Wait(1);
        co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlayCrouch);
        co_await VeruWalkOff();
        ShowGameClearAndUnlock();
        co_return;
    }
    // Had both pictures been active at the tap, the success branch would already have returned, so
    // the extinguisher wins.
    if (TemplateProps::ActiveInScene(brotherCrackerGameobject)) {
        engine::Ref<BrotherPrefabController> brother = BrotherOf(brotherCrackerGameobject);
        if (brother) co_await brother->StartCoroutine(brother->PlayCracker());
        // The cracker's own bad end: the startled rival takes the boy away.
        TakeAwayEnding(zamoko, &ZamokoPrefabController::PlayTakeAway);
        co_return;
    }
    StartCaughtEnding(zamoko);
}

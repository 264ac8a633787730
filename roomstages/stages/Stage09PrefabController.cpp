/*
 * Runs the cloth room from three click handlers: the angry brother, the laundry pile and the door.
 * The brother, and the pile once its third layer is gone, lead to a timed coroutine that ends in
 * game over. The door has three endings, chosen at the click from IsSuccessFlg and from the sprite
 * that veruStandingImage carries at that moment. Those two values and laundryStep are all the
 * progress the handlers look at.
 */
#include "roomstages/stages/Stage09PrefabController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/VeruPrefabController.h"
#include "shell/common/ShowHide.h"
#include "shell/common/TweenHelper.h"

void Stage09PrefabController::Describe(engine::ClassBuilder<Stage09PrefabController>& c) {
    c.Field("angryBrotherGameObject", &Stage09PrefabController::angryBrotherGameObject)
        .Field("scaredVeruGameObject", &Stage09PrefabController::scaredVeruGameObject)
        .Field("angryBrotherAnimator", &Stage09PrefabController::angryBrotherAnimator)
        .Field("veruPrefabController", &Stage09PrefabController::veruPrefabController)
        .Field("veruEscapeGameObject", &Stage09PrefabController::veruEscapeGameObject)
        .Field("dropController", &Stage09PrefabController::dropController)
        .Field("zamokoWrapGameObject", &Stage09PrefabController::zamokoWrapGameObject)
        .Field("veruStandingImage", &Stage09PrefabController::veruStandingImage)
        .Field("zamokoLaundryAnimator", &Stage09PrefabController::zamokoLaundryAnimator)
        .Field("laundry01GameObject", &Stage09PrefabController::laundry01GameObject)
        .Field("laundry02GameObject", &Stage09PrefabController::laundry02GameObject)
        .Field("laundry03GameObject", &Stage09PrefabController::laundry03GameObject)
        .Field("IsSuccessFlg", &Stage09PrefabController::IsSuccessFlg)
        .Method("OnClickAngryBrother", &Stage09PrefabController::OnClickAngryBrother)
        .Method("OnClickZamokoLaundry", &Stage09PrefabController::OnClickZamokoLaundry)
        .Method("OnClickDoorOpen", &Stage09PrefabController::OnClickDoorOpen);
}
ENGINE_REGISTER(Stage09PrefabController, StagePrefabController, "Stage09PrefabController")

void Stage26PrefabController::Describe(engine::ClassBuilder<Stage26PrefabController>& c) {
    // The field is declared in the base class but bound here, so on template 9 it stays null and
    // OnClickZamokoLaundry has to test it.
    c.Field("item43But", &Stage26PrefabController::item43But);
}
ENGINE_REGISTER(Stage26PrefabController, Stage09PrefabController, "Stage26PrefabController")

void Stage09PrefabController::OnClickAngryBrother() {
    InputLock(true);
    SetShown(scaredVeruGameObject, true);
    SetShown(angryBrotherGameObject, true);
    StartCoroutine(ShowAngryBrother());
}

// The slide is relative to where the brother stands, 400 units towards smaller x: from x 600 he
// ends at 200. Game over follows 3 seconds after the start, 1 before the "Angry" state and 2 for
// it to play.
engine::Routine Stage09PrefabController::ShowAngryBrother() {
    if (angryBrotherGameObject) {
        engine::Vector3 at = angryBrotherGameObject->transform.localPosition;
        TweenHelper::MoveTo(angryBrotherGameObject.Get(), {at.x - 400, at.y, at.z}, 1, "", nullptr, true, 0);
    }
    co_await engine::Wait(1);
    if (angryBrotherAnimator) angryBrotherAnimator->Play("Angry");
    co_await engine::Wait(2);
    ShowGameOverAndUnlock();
}

// Each click takes off one layer, and laundryStep remembers which one is next. Nothing sets it
// back, so the third click always leads to the bad end.
void Stage09PrefabController::OnClickZamokoLaundry() {
    switch (laundryStep) {
        case LaundryStep::Step1:
            SetShown(laundry01GameObject, false);
            laundryStep = LaundryStep::Step2;
            break;
        case LaundryStep::Step2:
            SetShown(laundry02GameObject, false);
            if (item43But) item43But->gameObject().SetActive(true);
            laundryStep = LaundryStep::Step3;
            break;
        case LaundryStep::Step3:
            SetShown(laundry03GameObject, false);
            StartCoroutine(landryBadEnd());
            break;
    }
}

// Standing up gets 1 second and walking off 4.5, so game over comes after 5.5 seconds, whether or
// not an animator is set.
engine::Routine Stage09PrefabController::landryBadEnd() {
    InputLock(true);
    if (zamokoLaundryAnimator) zamokoLaundryAnimator->Play("StandUp");
    co_await engine::Wait(1);
    if (zamokoLaundryAnimator) zamokoLaundryAnimator->Play("Away");
    co_await engine::Wait(4.5f);
    ShowGameOverAndUnlock();
}

void Stage09PrefabController::OnClickDoorOpen() {
    InputLock(true);
    DoorOpen();
    // Both arguments are worked out at the click and passed by value, so a change of cloth during
    // the entrance can't alter the ending.
    StartCoroutine(StageFinishForCloth(IsSuccessFlg, checkClothBad(IsSuccessFlg)));
}

// Tells a wrong cloth from no cloth, and matters only when success is false. The last part of the
// sprite path decides: "a/b/Red" gives "Red" and true, while "a/UIMask" gives "UIMask" and false.
// A path without a slash is compared whole, and an empty name counts as no cloth.
bool Stage09PrefabController::checkClothBad(bool isSuccess) {
    if (isSuccess) return false;
    // A picture without a sprite counts as the bare mask.
    std::string sprite = veruStandingImage ? veruStandingImage->sprite : "";
    auto slash = sprite.rfind('/');
    std::string name = slash == std::string::npos ? sprite : sprite.substr(slash + 1);
    return !name.empty() && name != "UIMask";
}

// isSuccess is tested first, so isClothBad counts only without it. The entrance must be awaited
// before any branch, as it takes the still empty zamoko by reference for the endings to use.
engine::Routine Stage09PrefabController::StageFinishForCloth(bool isSuccess, bool isClothBad) {
    engine::Ref<ZamokoPrefabController> zamoko;
    co_await ZamokoEntrance(zamokoWrapGameObject.Get(), zamoko);
    if (isSuccess) {
        // The rival has to be gone before the boy comes out, so both sequences are awaited in turn
        // and the clear dialog waits for them.
        co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlayLeave);
        if (veruPrefabController)
            co_await veruPrefabController->StartCoroutine(veruPrefabController->PlayShowFromCarpet());
        ShowGameClearAndUnlock();
    } else if (isClothBad) {
        // The boy steps out from under the cloth at the rival's cue.
        engine::Ref<VeruPrefabController> veru = veruPrefabController;
        // Both lambdas hold their own copy of the reference. The ending is not awaited, so the cue
        // may come after this coroutine and its locals are gone.
        ZamokoSequence clothBadEnd = [veru](ZamokoPrefabController& z) {
            return z.PlayClothBadEnd([veru] {
                if (veru) veru->StartCoroutine(veru->PlayShowFromCloth());
            });
        };
        TakeAwayEnding(zamoko, clothBadEnd);
    } else {
        StartCaughtEnding(zamoko);
    }
}
